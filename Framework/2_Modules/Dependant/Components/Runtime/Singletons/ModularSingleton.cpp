/*
 * Lets the first component created claim the shared identifier property, and destroys the object
 * of a later one that finds it taken. The holder gives the property back in OnDestroy, which frees
 * the place for a successor.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Singletons/ModularSingleton.h"

#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"

namespace Tavrin::Components::Runtime {

void ModularSingleton::Reflect(Engine::TypeBuilder<ModularSingleton>& type) {
    type.Name("Tavrin.Components.Runtime.ModularSingleton")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Field("_persistent", &ModularSingleton::_persistent)
        .Field("_identifier", &ModularSingleton::_identifier)
        .Field("_onInitialize", &ModularSingleton::_onInitialize);
}
ENGINE_REFLECT_MEMBER(ModularSingleton);

void ModularSingleton::OnCreate() {
    // A holder destroyed without clearing the property reads as empty.
    if (_identifier.Value().Get()) {
        Engine::Destroy(&Owner());
        return;
    }
    // Claimed before _onInitialize is invoked, so its listeners already find this instance in the
    // property.
    _identifier.SetValue(Engine::Ref<Engine::Component>(this));
    if (_persistent) {
        Owner().KeepAcrossLoads();
    }
    _onInitialize.Invoke();
}

void ModularSingleton::OnDestroy() {
    // A rejected duplicate is destroyed too; without the comparison it would clear the property of
    // the living holder.
    if (_identifier.HasReference() && _identifier.Value().Get() == this) {
        _identifier.SetValue({});
    }
}

} // namespace Tavrin::Components::Runtime
