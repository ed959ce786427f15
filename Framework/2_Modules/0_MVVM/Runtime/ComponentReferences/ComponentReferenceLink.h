#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::Core::Runtime {

// Publishes a component into a model property while enabled.
class ComponentReferenceLink : public Engine::Component {
public:
    void SetReference();
    // Withdraws only what this link published: another link may have published since.
    void RemoveReference();

    void OnEnable() override;
    void OnDisable() override;

    /// The component to publish.
    Engine::Ref<Engine::Component> _target;
    /// The model property that receives it.
    MVVM::Runtime::Property<Engine::Ref<Engine::Component>> _source;
    /// Publish when enabled.
    bool _autoReference = true;
    /// Withdraw when disabled.
    bool _autoRemoveReference = false;
};

} // namespace Tavrin::Core::Runtime
