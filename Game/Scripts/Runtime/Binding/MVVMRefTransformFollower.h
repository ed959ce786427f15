#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Game::Scripts::Runtime {

// Keeps its object at the world position of a component named directly or through a model.
class MVVMRefTransformFollower : public Engine::Component {
public:
    void OnLateUpdate() override;

    Tavrin::MVVM::Runtime::ComponentReference<Engine::Component>& Target() { return _target; }

    static void Reflect(Engine::TypeBuilder<MVVMRefTransformFollower>& type);

private:
    /// The component followed; nothing moves while it resolves to none.
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Component> _target;
};

} // namespace Game::Scripts::Runtime
