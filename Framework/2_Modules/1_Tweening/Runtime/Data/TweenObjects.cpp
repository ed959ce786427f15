/*
 * Registers the two shared tween assets, each with its asset base and stored fields.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenSequenceObject.h"

namespace Tavrin::Tweening::Runtime {

// A member function, because it needs access to the private field.
void TweenObject::Reflect(Engine::TypeBuilder<TweenObject>& type) {
    type.Name("Tavrin.Tweening.Runtime.TweenObject")
        .Module("Tavrin.Tweening.Runtime")
        .Base<Engine::Asset>()
        .Field("_inlineTween", &TweenObject::_inlineTween);
}
ENGINE_REFLECT_MEMBER(TweenObject);

// The registered names are plain strings, so renaming a member in code does not rename its field
// here; both places must be kept in step.
void TweenSequenceObject::Reflect(Engine::TypeBuilder<TweenSequenceObject>& type) {
    type.Name("Tavrin.Tweening.Runtime.TweenSequenceObject")
        .Module("Tavrin.Tweening.Runtime")
        .Base<Engine::Asset>()
        .Field("_sequenceMode", &TweenSequenceObject::_sequenceMode)
        .Field("_inlineTweens", &TweenSequenceObject::_inlineTweens);
}
ENGINE_REFLECT_MEMBER(TweenSequenceObject);

} // namespace Tavrin::Tweening::Runtime
