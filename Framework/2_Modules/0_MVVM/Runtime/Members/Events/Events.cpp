/*
 * Registers the five event classes under their names and generic bases.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Events/Events.h"

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"

namespace Tavrin::MVVM::Runtime {

// Spelled out without the macro: MemberBases.cpp already registers DataModelEvent<void>, and the
// macro would queue that base again.
ENGINE_REFLECT(VoidEvent) {
    type.Name("Tavrin.MVVM.Runtime.VoidEvent").Module("Tavrin.MVVM.Runtime").Base<DataModelEvent<void>>();
}
TV_MVVM_REFLECT_MEMBER_CLASS(BoolEvent, DataModelEvent<bool>, "Tavrin.MVVM.Runtime.BoolEvent")
TV_MVVM_REFLECT_MEMBER_CLASS(IntEvent, DataModelEvent<std::int32_t>, "Tavrin.MVVM.Runtime.IntEvent")
TV_MVVM_REFLECT_MEMBER_CLASS(FloatEvent, DataModelEvent<float>, "Tavrin.MVVM.Runtime.FloatEvent")
TV_MVVM_REFLECT_MEMBER_CLASS(StringEvent, DataModelEvent<std::string>, "Tavrin.MVVM.Runtime.StringEvent")

} // namespace Tavrin::MVVM::Runtime
