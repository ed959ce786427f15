/*
 * Looks up the binder among the parents again whenever the component is enabled, disabled or moved
 * to another parent, and gives derived classes their own hooks for enabling and disabling.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/DataModelApplicator.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Attributes/ModelConstraintAttribute.h"

namespace Tavrin::MVVM::Runtime {

// The binder is refreshed first, so a derived OnEnabled() runs after the lookup.
void DataModelApplicator::OnEnable() {
    RefreshBinder();
    OnEnabled();
}

void DataModelApplicator::OnDisable() {
    RefreshBinder();
    OnDisabled();
}

void DataModelApplicator::RefreshBinder() {
    if (auto* binder = Owner().GetComponentInParent<DataModelBinder>(true)) {
        binder->Refresh();
    } else {
        // With no binder above, the old reference is dropped, so CurrentDataModel() returns null
        // rather than a model from the former parent.
        SetBinder(nullptr);
    }
}

ENGINE_REFLECT(DataModelApplicator::LerpSettings) {
    using S = DataModelApplicator::LerpSettings;
    type.Name("Tavrin.MVVM.Runtime.DataModelApplicator.LerpSettings")
        .Module("Tavrin.MVVM.Runtime")
        .Field("smoothTime", &S::smoothTime)
        .Field("smoothEase", &S::smoothEase)
        .Field("ignoreTimescale", &S::ignoreTimescale);
}

ENGINE_REFLECT(DataModelApplicator) {
    type.Name("Tavrin.MVVM.Runtime.DataModelApplicator")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Component>()
        .Implements<IDataModelBindable>()
        .ExecutionOrder(-200);
    // The applicators' reference fields are constrained to the bound model.
    ModelConstraintAttribute::RegisterModelGetter<DataModelApplicator>(
        "CurrentDataModel", &DataModelApplicator::CurrentDataModel);
}

} // namespace Tavrin::MVVM::Runtime
