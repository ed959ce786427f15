/*
 * Describes the two transition types to the engine's reflection, giving each a type name, a
 * module, a base type and its stored fields.
 */
#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/ScreenTransitions/TransitionAnimator.h"
#include "Sdk/ScreenTransitions/TransitionProfile.h"

namespace Sdk::ScreenTransitions {

// As a static member it can take pointers to the private fields, which a free function could not
// name.
void TransitionProfile::Reflect(Engine::TypeBuilder<TransitionProfile>& type) {
    type.Name("Sdk.ScreenTransitions.TransitionProfile")
        .Module("Sdk.ScreenTransitions")
        .Base<Engine::Asset>()
        .Field("_duration", &TransitionProfile::_duration)
        .Field("_kind", &TransitionProfile::_kind);
}
ENGINE_REFLECT_MEMBER(TransitionProfile);

void TransitionAnimator::Reflect(Engine::TypeBuilder<TransitionAnimator>& type) {
    type.Name("Sdk.ScreenTransitions.TransitionAnimator")
        .Module("Sdk.ScreenTransitions")
        .Base<Engine::Component>()
        .Field("_profile", &TransitionAnimator::_profile)
        .Field("_progress", &TransitionAnimator::_progress);
}
ENGINE_REFLECT_MEMBER(TransitionAnimator);

} // namespace Sdk::ScreenTransitions
