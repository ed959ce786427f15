/*
 * Registers, copies and filters authored tweens, each of which owns its module templates.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"

namespace Tavrin::Tweening::Runtime {

void InlineTween::Reflect(Engine::TypeBuilder<InlineTween>& type) {
    type.Name("Tavrin.Tweening.Runtime.InlineTween")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_enabledInSequence", &InlineTween::_enabledInSequence)
        .Field("_baseData", &InlineTween::_baseData)
        .Field("_tweenModules", &InlineTween::_tweenModules);
}
ENGINE_REFLECT_MEMBER(InlineTween);

InlineTween::InlineTween(const InlineTween& source) : _enabledInSequence(true), _baseData(source._baseData) {
    _tweenModules.reserve(source._tweenModules.size());
    for (const auto& module : source._tweenModules) {
        // An empty slot stays empty in the copy, so module positions match the source.
        _tweenModules.push_back(module ? module->Copy() : nullptr);
    }
}

InlineTween& InlineTween::operator=(const InlineTween& source) {
    if (this != &source) {
        // The copy is finished before the target changes, so a throwing Copy leaves the target as
        // it was. The move then picks the defaulted move assignment, not this operator again.
        InlineTween copy(source);
        *this = std::move(copy);
    }
    return *this;
}

InlineTween InlineTween::Default() {
    InlineTween tween(BaseTweenData::Default());
    // The constructor from timing data leaves this false, and GetEnabled would pass the tween
    // over.
    tween._enabledInSequence = true;
    return tween;
}

std::vector<InlineTween> InlineTween::DefaultArray() {
    std::vector<InlineTween> tweens;
    tweens.push_back(Default());
    return tweens;
}

// The pointers refer to the caller's elements, in their order, and last only as long as those stay
// in place.
std::vector<const InlineTween*> InlineTween::GetEnabled(std::span<const InlineTween> tweens) {
    std::vector<const InlineTween*> enabled;
    for (const InlineTween& tween : tweens) {
        if (tween._enabledInSequence) {
            enabled.push_back(&tween);
        }
    }
    return enabled;
}

} // namespace Tavrin::Tweening::Runtime
