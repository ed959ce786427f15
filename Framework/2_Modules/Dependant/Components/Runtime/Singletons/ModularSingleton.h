#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Events/SceneEvent.h"

namespace Tavrin::Components::Runtime {

// A singleton whose single instance is held by a model property, so that several kinds of singleton
// need no class of their own: a second one with the same property destroys its own object.
class ModularSingleton : public Engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    MVVM::Runtime::Property<Engine::Ref<Engine::Component>>& Identifier() { return _identifier; }
    SceneEvent& OnInitialize() { return _onInitialize; }
    bool Persistent() const { return _persistent; }
    void SetPersistent(bool value) { _persistent = value; }

    static void Reflect(Engine::TypeBuilder<ModularSingleton>& type);

private:
    /// Presists over scenes. If Root scene loaded again will not be re-initialized
    bool _persistent = false;
    MVVM::Runtime::Property<Engine::Ref<Engine::Component>> _identifier;
    SceneEvent _onInitialize;
};

} // namespace Tavrin::Components::Runtime
