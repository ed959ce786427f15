#pragma once

#include <array>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/Bone.h"

namespace Engine {
template <typename T>
class TypeBuilder;
class Collider;
class ConfigurableJoint;
class Rigidbody;
} // namespace Engine

namespace DefaultNamespace {
class RigDriveConfig;
class RigDismemberingConfig;
} // namespace DefaultNamespace

namespace Game::Scripts::Runtime::Characters {

namespace Ragdoll {
class BoneComponent;
}

// The index of the humanoid bones of one rig (the animated copy or the physics body), on the rig's
// root beside its animator.
class RigController : public Engine::Component {
public:
    struct AnimatorSettings {
        bool Enabled = true;
        bool ApplyRootMotion = false;
        Engine::AnimatorCullingMode CullingMode = Engine::AnimatorCullingMode::AlwaysAnimate;
        void Apply(Engine::Animator& animator) const;
    };
    struct Settings {
        bool AttachBoneComponents = false;
        /// Bones whose joints are not driven toward the animation.
        std::vector<Engine::HumanBone> PhysicsMimicingIgnoreList;
        RigController::AnimatorSettings AnimatorSettings;
    };

    // The controller on rigRoot, or a new one; either way set up afresh with settings, so a rig
    // reused by another character keeps nothing of the previous one.
    static RigController* CreateOrGet(Engine::SceneObject* rigRoot, const Settings& settings);
    void Init();

    Engine::Animator* Animator() const { return m_animator.Get(); }
    const Settings& GetSettings() const { return _settings; }

    // Bones in id order; a torn-off bone is no longer listed.
    const std::vector<Bone>& Bones() const { return m_bones; }
    bool TryGetBone(Engine::HumanBone bone, Bone& result) const;
    const Bone* FindBone(Engine::HumanBone bone) const;
    const Bone& Hips() const { return m_hips; }

    const std::vector<Engine::Ref<Ragdoll::BoneComponent>>& ActiveBoneComponents() const { return m_active; }
    bool TryGetBoneComponent(Engine::HumanBone bone, Ragdoll::BoneComponent*& component) const;
    int ActiveBonesCount() const { return _activeBonesCount; }
    int InitialBoneComponentsCount() const { return m_initialBoneComponents; }

    bool HasCollision() const { return m_hasCollision; }
    const Engine::Bounds& Bounds() const { return m_bounds; }
    std::vector<Engine::Rigidbody*> Rigidbodies() const;
    std::vector<Engine::Collider*> Colliders() const;

    // A bone tore off (the bone component and the break force).
    Tavrin::Core::Runtime::MulticastEvent<Ragdoll::BoneComponent*, float> BoneBreaked;

    // The same drive on every axis: which one acts depends on the joint's drive mode.
    static void SetDrives(Engine::ConfigurableJoint& joint, const Engine::JointDrive& drive);
    void SetJointDrives(const DefaultNamespace::RigDriveConfig& config);
    // Drives this rig's joints toward the animation rig's local pose.
    void PhysicsMimic(const RigController& animationRig, const DefaultNamespace::RigDriveConfig& config);
    // Copies the animation rig's local pose (joints skipped when skipPhysicsBones).
    void Mimic(const RigController& animationRig, bool skipPhysicsBones);
    // This rig's root takes the physics rig root's world pose.
    void SyncToPhysics(const RigController& physicsRig);
    void SetDismemberingConfig(const DefaultNamespace::RigDismemberingConfig& config);
    // Debug: drops the joint of a random active bone other than the hips and the head.
    void DetachRandomBone_Button();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<RigController>& type);

private:
    friend class Ragdoll::BoneComponent;

    void Forget();
    void Subscribe(Ragdoll::BoneComponent* component);
    void Unsubscribe(Ragdoll::BoneComponent* component);
    void OnBoneBreaked(Ragdoll::BoneComponent* component, float breakForce);
    void OnBoneCollisionStay(Ragdoll::BoneComponent* component, const Engine::Collision& collision);
    void OnBoneCollisionExit(Ragdoll::BoneComponent* component, const Engine::Collision& collision);
    void RemoveBone(Engine::HumanBone bone);
    bool IsIgnored(Engine::HumanBone bone) const { return m_ignored[static_cast<std::size_t>(bone)]; }
    static Engine::SceneObject* BrokenBonesParent(Engine::SceneObject& near);

    Settings _settings;
    int _activeBonesCount = 0;
    int m_initialBoneComponents = 0;
    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Bone> m_bones;
    std::array<int, Engine::HumanBoneCount> m_boneIndex{};
    std::array<bool, Engine::HumanBoneCount> m_ignored{};
    std::vector<Engine::Ref<Ragdoll::BoneComponent>> m_active;
    std::array<Engine::Ref<Ragdoll::BoneComponent>, Engine::HumanBoneCount> m_components{};
    // Bone components this rig listens to (removed again on re-initialisation and destruction).
    std::vector<Engine::Ref<Ragdoll::BoneComponent>> m_subscribed;
    // Bone components below a torn bone, gathered per break (a stack shared by nested breaks).
    std::vector<Engine::Ref<Ragdoll::BoneComponent>> m_chain;
    Bone m_hips;
    bool m_hasCollision = false;
    Engine::Bounds m_bounds;
};

} // namespace Game::Scripts::Runtime::Characters
