/*
 * Publishes a scene component into a model property, where a ComponentReference in one of its
 * property modes can find it. Enabling publishes and disabling withdraws, each under its own flag.
 * The reflection data for two enums declared in headers is registered here as well.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReferenceLink.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

namespace Tavrin::Core::Runtime {

void ComponentReferenceLink::SetReference() {
    // Overwrites whatever the property held; a missing target therefore publishes an empty
    // reference.
    _source.SetValue(Engine::Ref<Engine::Component>(_target.Get()));
}

void ComponentReferenceLink::RemoveReference() {
    Engine::Component* current = _source.Value().Get();
    // If links A and B share a property and B published last, removing A's reference finds B's
    // component and leaves it.
    if (current && current == _target.Get()) {
        _source.SetValue(Engine::Ref<Engine::Component>());
    }
}

void ComponentReferenceLink::OnEnable() {
    if (_autoReference) {
        SetReference();
    }
}

void ComponentReferenceLink::OnDisable() {
    if (_autoRemoveReference) {
        RemoveReference();
    }
}

ENGINE_REFLECT(ComponentReferenceLink) {
    type.Name("Tavrin.Core.Runtime.ComponentReferenceLink")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Component>()
        .Field("_target", &ComponentReferenceLink::_target)
        .Field("_source", &ComponentReferenceLink::_source)
        .Field("_autoReference", &ComponentReferenceLink::_autoReference)
        .Field("_autoRemoveReference", &ComponentReferenceLink::_autoRemoveReference);
}

ENGINE_REFLECT(MVVM::Runtime::ValueProviderMode) {
    type.Name("Tavrin.MVVM.Runtime.ValueProvider.Mode")
        .Value("Property", MVVM::Runtime::ValueProviderMode::Property)
        .Value("Value", MVVM::Runtime::ValueProviderMode::Value);
}

ENGINE_REFLECT(MVVM::Runtime::ComponentRefrenceType) {
    using K = MVVM::Runtime::ComponentRefrenceType;
    // A new enumerator needs an entry here and a case in ComponentReference::Reference, which
    // throws for modes it does not handle.
    type.Name("Tavrin.MVVM.Runtime.ComponentReference.RefrenceType")
        .Value("DirectReference", K::DirectReference)
        .Value("LinkReference", K::LinkReference)
        .Value("MVVMPropertyReference", K::MVVMPropertyReference)
        .Value("MVVMComponentReference", K::MVVMComponentReference);
}

} // namespace Tavrin::Core::Runtime
