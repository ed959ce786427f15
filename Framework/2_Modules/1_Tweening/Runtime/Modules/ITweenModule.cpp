#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Tweening::Runtime {

// Module kinds name this as their base (not as an interface) so that the link holds whichever of
// the registrations runs first.
ENGINE_REFLECT(ITweenModule) {
    type.Name("Tavrin.Tweening.Runtime.ITweenModule").Module("Tavrin.Tweening.Runtime").Interface();
}

} // namespace Tavrin::Tweening::Runtime
