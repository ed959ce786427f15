#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Game::Scripts::Runtime {

// Clears a model's component property when its object goes, so the model never names a component of
// a destroyed object. Runs after ordinary components.
class ComponentReferenceLinkCleaner : public Engine::Component {
public:
    void OnDestroy() override { _source.SetValue(Engine::Ref<Engine::Component>()); }

    Tavrin::MVVM::Runtime::Property<Engine::Ref<Engine::Component>>& Source() { return _source; }

    static void Reflect(Engine::TypeBuilder<ComponentReferenceLinkCleaner>& type);

private:
    /// The property cleared.
    Tavrin::MVVM::Runtime::Property<Engine::Ref<Engine::Component>> _source;
};

} // namespace Game::Scripts::Runtime
