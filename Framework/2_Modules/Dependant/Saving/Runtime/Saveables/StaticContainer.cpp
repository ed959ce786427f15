/*
 * Describes StaticContainer to reflection as an AdaptableSave, with no fields of its own.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(StaticContainer) {
    type.Name("Tavrin.Saving.Runtime.StaticContainer").Module("Tavrin.Saving.Runtime").Base<AdaptableSave>();
}

} // namespace Tavrin::Saving::Runtime
