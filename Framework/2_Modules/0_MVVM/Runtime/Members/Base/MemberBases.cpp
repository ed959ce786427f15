/*
 * Registers DataModelProperty<void> and DataModelEvent<void>, the specialisations without a value,
 * as types directly under DataModelMember. Events.cpp builds on this when it names
 * DataModelEvent<void> as the base of VoidEvent.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"

namespace Tavrin::MVVM::Runtime {

void DataModelProperty<void>::Reflect(Engine::TypeBuilder<DataModelProperty<void>>& type) {
    type.Name("Tavrin.MVVM.Runtime.DataModelProperty").Module("Tavrin.MVVM.Runtime").Base<DataModelMember>();
}
ENGINE_REFLECT_MEMBER(DataModelProperty<void>);

void DataModelEvent<void>::Reflect(Engine::TypeBuilder<DataModelEvent<void>>& type) {
    type.Name("Tavrin.MVVM.Runtime.DataModelEvent").Module("Tavrin.MVVM.Runtime").Base<DataModelMember>();
}
ENGINE_REFLECT_MEMBER(DataModelEvent<void>);

} // namespace Tavrin::MVVM::Runtime
