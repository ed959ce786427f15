/*
 * Ties the active state of the component's own object to a boolean model property. The flag is
 * applied once at start and again on every change until the component is destroyed.
 */
#include "Game/Scripts/Integrations/ABTests/Impls/BGBuildingsTest.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Integrations::NEW::Impls {

void BGBuildingsTest::Reflect(Engine::TypeBuilder<BGBuildingsTest>& type) {
    type.Name("Game.Scripts.Integrations.NEW.Impls.BGBuildingsTest")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_enabled", &BGBuildingsTest::_enabled);
}
ENGINE_REFLECT_MEMBER(BGBuildingsTest);

void BGBuildingsTest::OnStart() {
    if (!_enabled.HasReference()) {
        Engine::Log::ErrorF("BGBuildingsTest ({0}): no flag property", Owner().Name());
        return;
    }
    // The subscription lasts until OnDestroy rather than until a disable, because Apply may
    // deactivate this very object and the listener must still be there to activate it again.
    _enabled.ValueChanged().Subscribe<&BGBuildingsTest::OnEnabledChanged>(this);
    _subscribed = true;
    Apply();
}

void BGBuildingsTest::OnDestroy() {
    if (_subscribed && _enabled.HasReference()) {
        _enabled.ValueChanged().Unsubscribe<&BGBuildingsTest::OnEnabledChanged>(this);
    }
    _subscribed = false;
}

void BGBuildingsTest::OnEnabledChanged(const bool& /*oldValue*/, const bool& /*newValue*/) {
    Apply();
}

void BGBuildingsTest::Apply() {
    Owner().SetActive(_enabled.Value());
}

} // namespace Game::Scripts::Integrations::NEW::Impls
