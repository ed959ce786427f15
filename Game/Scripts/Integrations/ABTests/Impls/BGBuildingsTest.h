#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Game::Scripts::Integrations::NEW::Impls {

// Shows its own object exactly while a remote flag is on.
class BGBuildingsTest : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<BGBuildingsTest>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEnabledChanged(const bool& oldValue, const bool& newValue);
    void Apply();

    Tavrin::MVVM::Runtime::Property<bool> _enabled;
    bool _subscribed = false;
};

} // namespace Game::Scripts::Integrations::NEW::Impls
