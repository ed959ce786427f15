/*
 * Registers the controller's data types with reflection and implements clip lookup and
 * replacement. An override controller holds no states of its own: it follows its base links to the
 * underlying definition and keeps only a list of clip pairs. AnimationClips reads that definition,
 * so it yields original clips, and those are the keys that SetOverride accepts and Resolve looks
 * up. Edits through SetOverride or ApplyOverrides advance the version counter.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

ENGINE_REFLECT(AnimatorParameterType) {
    type.Name("Engine.AnimatorParameterType")
        .Value("Float", AnimatorParameterType::Float)
        .Value("Int", AnimatorParameterType::Int)
        .Value("Bool", AnimatorParameterType::Bool)
        .Value("Trigger", AnimatorParameterType::Trigger);
}
ENGINE_REFLECT(ConditionMode) {
    type.Name("Engine.ConditionMode")
        .Value("If", ConditionMode::If)
        .Value("IfNot", ConditionMode::IfNot)
        .Value("Greater", ConditionMode::Greater)
        .Value("Less", ConditionMode::Less)
        .Value("Equals", ConditionMode::Equals)
        .Value("NotEqual", ConditionMode::NotEqual);
}
ENGINE_REFLECT(AnimatorParameter) {
    type.Name("Engine.AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}
ENGINE_REFLECT(AnimatorCondition) {
    type.Name("Engine.AnimatorCondition")
        .Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
}
// The source state is not a field: it is implied by the list holding the transition, a state's own
// or the layer's any-state list.
ENGINE_REFLECT(AnimatorTransition) {
    type.Name("Engine.AnimatorTransition")
        .Field("destination", &AnimatorTransition::destination)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}
ENGINE_REFLECT(StateBehaviour) {
    type.Name("Engine.StateBehaviour");
}
ENGINE_REFLECT(AnimatorState) {
    type.Name("Engine.AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("tag", &AnimatorState::tag)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("transitions", &AnimatorState::transitions)
        .Field("behaviours", &AnimatorState::behaviours);
}
ENGINE_REFLECT(AnimatorLayer) {
    type.Name("Engine.AnimatorLayer")
        .Field("name", &AnimatorLayer::name)
        .Field("defaultWeight", &AnimatorLayer::defaultWeight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}
ENGINE_REFLECT(RuntimeAnimatorController) {
    type.Name("Engine.RuntimeAnimatorController").Base<Asset>();
}

// Being a static member lets this name the private fields.
void AnimatorController::Reflect(TypeBuilder<AnimatorController>& type) {
    type.Name("Engine.AnimatorController")
        .Module("Engine")
        .Base<RuntimeAnimatorController>()
        .Field("parameters", &AnimatorController::m_parameters)
        .Field("layers", &AnimatorController::m_layers);
}
ENGINE_REFLECT_MEMBER(AnimatorController);

ENGINE_REFLECT(AnimatorOverrideController::ClipOverride) {
    type.Name("Engine.AnimatorOverrideController.ClipOverride")
        .Field("original", &AnimatorOverrideController::ClipOverride::original)
        .Field("replacement", &AnimatorOverrideController::ClipOverride::replacement);
}
// m_version is left out, so the change counter is not part of the reflected data.
void AnimatorOverrideController::Reflect(TypeBuilder<AnimatorOverrideController>& type) {
    type.Name("Engine.AnimatorOverrideController")
        .Module("Engine")
        .Base<RuntimeAnimatorController>()
        .Field("controller", &AnimatorOverrideController::m_base)
        .Field("overrides", &AnimatorOverrideController::m_overrides);
}
ENGINE_REFLECT_MEMBER(AnimatorOverrideController);

int AnimatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps values above 127 from being sign-extended into the upper
    // bits of h. The multiplication wraps modulo 2^32 by design.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The bits are kept, so hashes may be negative: "a" gives 0xE40C292C, which is -468965076 as
    // an int.
    return static_cast<int>(h);
}

std::vector<AnimationClip*> RuntimeAnimatorController::AnimationClips() const {
    std::vector<AnimationClip*> out;
    if (const AnimatorController* def = Definition()) {
        for (const AnimatorLayer& l : def->Layers()) {
            for (const AnimatorState& s : l.states) {
                // States without a clip are skipped, and a clip shared by two states keeps its
                // first position.
                if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) {
                    out.push_back(s.clip);
                }
            }
        }
    }
    return out;
}

// The new layer has no states yet. The returned reference points into m_layers, so adding another
// layer may invalidate it; finish filling one layer before adding the next.
AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight) {
    m_layers.push_back({});
    m_layers.back().name = std::move(name);
    m_layers.back().defaultWeight = weight;
    return m_layers.back();
}

const AnimatorController* AnimatorOverrideController::Definition() const {
    // A chain of overrides that loops back has no definition.
    const RuntimeAnimatorController* c = m_base;
    // The limit also bounds honest chains: a controller behind 15 further overrides is found at
    // depth 15, one behind 16 is not.
    for (int depth = 0; c && depth < 16; ++depth) {
        if (auto* def = dynamic_cast<const AnimatorController*>(c)) {
            return def;
        }
        auto* over = dynamic_cast<const AnimatorOverrideController*>(c);
        c = over ? over->m_base : nullptr;
    }
    return nullptr;
}

// This controller's own entry beats its base's. If the base maps A to B and this one maps A to C,
// A gives C; without an entry here it gives B. Entries are matched against the clip passed in, not
// the base's result, so an entry for B does not affect A.
AnimationClip* AnimatorOverrideController::Resolve(AnimationClip* clip) const {
    AnimationClip* base = m_base && m_base != this ? m_base->Resolve(clip) : clip;
    for (const ClipOverride& o : m_overrides) {
        if (o.original == clip && o.replacement) {
            return o.replacement;
        }
    }
    return base;
}

bool AnimatorOverrideController::SetOverride(AnimationClip* original, AnimationClip* replacement) {
    if (!original) {
        return false;
    }
    // Without a definition this list is empty, so every override is refused.
    auto clips = AnimationClips();
    if (std::find(clips.begin(), clips.end(), original) == clips.end()) {
        return false;
    }
    // Counts every accepted call, even one that sets the same replacement again; refused calls
    // leave it alone.
    ++m_version;
    for (ClipOverride& o : m_overrides) {
        if (o.original == original) {
            // A null replacement keeps the entry, but Resolve skips it and uses the base's answer.
            o.replacement = replacement;
            return true;
        }
    }
    m_overrides.push_back({original, replacement});
    return true;
}

// Looks only at this controller's own entries, not at those of an override it is based on.
AnimationClip* AnimatorOverrideController::GetOverride(AnimationClip* original) const {
    for (const ClipOverride& o : m_overrides) {
        if (o.original == original) {
            return o.replacement;
        }
    }
    return nullptr;
}

std::vector<std::pair<AnimationClip*, AnimationClip*>> AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<AnimationClip*, AnimationClip*>> out;
    // Entries whose original is no longer among the definition's clips do not appear.
    for (AnimationClip* c : AnimationClips()) {
        out.emplace_back(c, GetOverride(c));
    }
    return out;
}

// A refused pair does not stop the rest, and a later pair for the same original wins. With A in
// the controller, (A, X), (null, Y), (A, Z) returns 2 and leaves A replaced by Z.
int AnimatorOverrideController::ApplyOverrides(
    const std::vector<std::pair<AnimationClip*, AnimationClip*>>& pairs) {
    int accepted = 0;
    for (auto& [original, replacement] : pairs) {
        accepted += SetOverride(original, replacement) ? 1 : 0;
    }
    return accepted;
}

} // namespace Engine
