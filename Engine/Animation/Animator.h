#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/HumanBone.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Which humanoid bone sits where below the animator's object.
struct AvatarBone {
    HumanBone bone = HumanBone::Hips;
    std::string path;
};

class Avatar : public Asset {
public:
    static void Reflect(TypeBuilder<Avatar>& type);
    const std::vector<AvatarBone>& Bones() const { return m_bones; }
    void SetBone(HumanBone bone, std::string path);
    bool IsHuman() const { return !m_bones.empty(); }

private:
    std::vector<AvatarBone> m_bones;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int tagHash = 0;
    // Whole loops done plus the fraction of the current one.
    float normalizedTime = 0;
    // Clip length in seconds (0 without clip).
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const { return AnimatorHash(name) == shortNameHash; }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

// Implemented by components on the animator's object that take a clip's events.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    // True when the listener knew the event's function.
    virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

// Plays a controller on the transforms below its object: parameters by name or hash, per layer a
// current state, transitions with blends, state behaviours, clip events and humanoid bone lookup.
// Steps after the frame's update (or in physics steps), on scaled time unless told otherwise.
// Root motion is not applied.
class Animator : public Component {
public:
    static void Reflect(TypeBuilder<Animator>& type);
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    RuntimeAnimatorController* Controller() const { return m_controller; }
    // Starts afresh: parameters at their defaults, every layer in its default state.
    void SetController(RuntimeAnimatorController* controller);
    Avatar* GetAvatar() const { return m_avatar; }
    void SetAvatar(Avatar* a);
    bool ApplyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool on) { m_applyRootMotion = on; }
    AnimatorCullingMode CullingMode() const { return m_cullingMode; }
    void SetCullingMode(AnimatorCullingMode m) { m_cullingMode = m; }
    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode m) { m_updateMode = m; }
    float Speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }

    // Parameters. A name or hash the controller lacks is reported once as a warning and ignored.
    void SetFloat(std::string_view name, float v) { SetFloat(AnimatorHash(name), v); }
    void SetFloat(int hash, float v);
    float GetFloat(std::string_view name) const { return GetFloat(AnimatorHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int v) { SetInteger(AnimatorHash(name), v); }
    void SetInteger(int hash, int v);
    int GetInteger(std::string_view name) const { return GetInteger(AnimatorHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool v) { SetBool(AnimatorHash(name), v); }
    void SetBool(int hash, bool v);
    bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name)); }
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
    void ResetTrigger(int hash);
    // Whether a trigger is set and waiting for a transition to use it.
    bool IsTriggerSet(int hash) const { return GetBool(hash); }
    bool HasParameter(int hash) const;
    int ParameterCount() const { return static_cast<int>(m_params.size()); }

    // Layers and states.
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Jumps to a state (by name or hash) at a normalised time; false when the layer has no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    bool Play(int stateHash, int layer = 0, float normalizedTime = 0);
    // Blends to a state over seconds.
    bool CrossFade(std::string_view state, float seconds, int layer = 0);

    // Humanoid bones: from the avatar's paths or set in code; null when the skeleton lacks the bone.
    Transform* GetBoneTransform(HumanBone bone);
    void SetBoneTransform(HumanBone bone, Transform* t);
    bool IsHuman() const;

    // Advances by seconds now (the animator system calls it each frame).
    void Step(float seconds);
    // Drops the cached bones and puts the pose back to the state's first frame.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int hash;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0; // seconds into the clip, unwrapped
        bool entered = false;
        std::vector<std::shared_ptr<StateBehaviour>>* behaviours = nullptr;
    };
    struct LayerState {
        float weight = 1;
        Playing current;
        Playing next;
        bool transitioning = false;
        float transitionTime = 0;
        float transitionDuration = 0;
        std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours; // per state
        // The clips of the current and the next state, bound to this animator's transforms.
        ClipBinding currentBinding;
        ClipBinding nextBinding;
    };

    Param* FindParam(int hash);
    const Param* FindParam(int hash) const;
    void WarnMissing(int hash) const;
    const AnimatorLayer* LayerDef(int layer) const;
    const AnimatorState* StateDef(int layer, int state) const;
    int FindState(int layer, int hash) const;
    AnimationClip* ClipOf(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    void Rebuild();
    bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    void StartTransition(int layer, int state, float duration, float normalizedStart);
    void Enter(int layer, Playing& p);
    void Exit(int layer, Playing& p);
    void Advance(int layer, Playing& p, float seconds);
    void FireEvents(AnimationClip* clip, float from, float to);
    void CheckTransitions(int layer);
    void Pose();

    RuntimeAnimatorController* m_controller = nullptr;
    Avatar* m_avatar = nullptr;
    bool m_applyRootMotion = false;
    AnimatorCullingMode m_cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    float m_speed = 1;

    const AnimatorController* m_built = nullptr;
    std::vector<Param> m_params;
    std::vector<LayerState> m_layers;
    std::array<Ref<Transform>, HumanBoneCount> m_bones{};
    std::array<bool, HumanBoneCount> m_boneResolved{};
    mutable std::vector<int> m_warned;
};

} // namespace Engine
