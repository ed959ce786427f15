/*
 * Connects every model event in the list to one shared Play, which starts all the particle effects
 * whichever event was raised. The connections are made on enable and cleared on disable, when the
 * effects are stopped as well.
 */
#include "Game/Scripts/Runtime/UI/Widgets/MVVMUIParticlesInvoker.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/Presentation/UIParticleImage.h"

namespace Game::Scripts::Runtime::UI {

void MVVMUIParticlesInvoker::Reflect(Engine::TypeBuilder<MVVMUIParticlesInvoker>& type) {
    type.Name("Game.Scripts.Runtime.UI.MVVMUIParticlesInvoker")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_events", &MVVMUIParticlesInvoker::_events)
        .Field("_particleEffects", &MVVMUIParticlesInvoker::_particleEffects);
}
ENGINE_REFLECT_MEMBER(MVVMUIParticlesInvoker);

void MVVMUIParticlesInvoker::SetEffects(const std::vector<Sdk::Presentation::UIParticleImage*>& effects) {
    _particleEffects.assign(effects.begin(), effects.end());
}

void MVVMUIParticlesInvoker::OnEnable() {
    // Starting from an empty set keeps one connection per event; a leftover one would run Play
    // twice for a single raise.
    m_connections.Clear();
    for (Tavrin::MVVM::Runtime::Event<>& e : _events) {
        m_connections += e.Invoked().Connect<&MVVMUIParticlesInvoker::Play>(this);
    }
}

void MVVMUIParticlesInvoker::OnDisable() {
    m_connections.Clear();
    for (const auto& effect : _particleEffects) {
        // References that no longer resolve to an effect are passed over, and the rest are still
        // handled.
        if (Sdk::Presentation::UIParticleImage* e = effect.Get()) {
            e->Stop();
        }
    }
}

void MVVMUIParticlesInvoker::Play() {
    for (const auto& effect : _particleEffects) {
        if (Sdk::Presentation::UIParticleImage* e = effect.Get()) {
            e->Play();
        }
    }
}

} // namespace Game::Scripts::Runtime::UI
