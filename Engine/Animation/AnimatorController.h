#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

class Animator;
class AnimationClip;
struct AnimatorStateInfo;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The fixed 32-bit hash of a parameter or state name (FNV-1a), the same in every run and build.
int AnimatorHash(std::string_view name);

struct AnimatorParameter {
    AnimatorParameter() = default;
    AnimatorParameter(std::string n, AnimatorParameterType t, float f = 0)
        : name(std::move(n)), type(t), defaultFloat(f) {}
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A test of one parameter: If and IfNot for bools and triggers, the comparisons for numbers.
struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A move from a state (or from any state) to another when every condition holds and, with an exit
// time, once the state's normalised time has reached it. The blend lasts duration seconds.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    // From any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

// Code attached to a state: told when the state is entered, updated each frame, moved and left.
// Each animator runs its own copy of the controller's behaviours.
class StateBehaviour : public Reflectable {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

struct AnimatorState {
    std::string name;
    std::string tag;
    AnimationClip* clip = nullptr;
    float speed = 1;
    // A float parameter multiplying the speed; empty for none.
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;
    // The state the layer starts in; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

// What an animator plays: a controller, or an override of one.
class RuntimeAnimatorController : public Asset {
public:
    // The controller whose parameters, layers and states are used.
    virtual const class AnimatorController* Definition() const = 0;
    // The clip to play where the definition names clip.
    virtual AnimationClip* Resolve(AnimationClip* clip) const { return clip; }
    // Every clip the definition's states name, once each, in state order.
    std::vector<AnimationClip*> AnimationClips() const;
};

// Parameters, layers of states and transitions, authored as data.
class AnimatorController : public RuntimeAnimatorController {
public:
    static void Reflect(TypeBuilder<AnimatorController>& type);

    const AnimatorController* Definition() const override { return this; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return m_layers; }
    void AddParameter(AnimatorParameter p) { m_parameters.push_back(std::move(p)); }
    AnimatorLayer& AddLayer(std::string name, float weight = 1);
    AnimatorLayer& Layer(std::size_t i) { return m_layers.at(i); }

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
};

// Plays a controller with some of its clips replaced. Assigning an override whose original is not
// one of the controller's clips is refused (false).
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    static void Reflect(TypeBuilder<AnimatorOverrideController>& type);

    struct ClipOverride {
        AnimationClip* original = nullptr;
        AnimationClip* replacement = nullptr;
    };

    const AnimatorController* Definition() const override;
    AnimationClip* Resolve(AnimationClip* clip) const override;

    RuntimeAnimatorController* BaseController() const { return m_base; }
    void SetBaseController(RuntimeAnimatorController* base) { m_base = base; }
    // Null replacement restores the original.
    bool SetOverride(AnimationClip* original, AnimationClip* replacement);
    AnimationClip* GetOverride(AnimationClip* original) const;
    // Every clip of the controller with its replacement (null when not replaced).
    std::vector<std::pair<AnimationClip*, AnimationClip*>> GetOverrides() const;
    // Applies pairs in order; returns how many were accepted.
    int ApplyOverrides(const std::vector<std::pair<AnimationClip*, AnimationClip*>>& pairs);
    // Bumped on each change, so animators pick new clips up.
    std::uint64_t Version() const { return m_version; }

private:
    RuntimeAnimatorController* m_base = nullptr;
    std::vector<ClipOverride> m_overrides;
    std::uint64_t m_version = 0;
};

} // namespace Engine
