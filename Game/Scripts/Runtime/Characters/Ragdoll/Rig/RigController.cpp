/*
 * Indexes the humanoid bones under an animator, drives or copies their poses, and keeps the index
 * right as bones tear off. Init fills the bone list, the id-to-slot table and the bone components,
 * and subscribes to each component's events. Those events feed the collision flag and the break
 * handling, which shrinks the same containers. The pose methods walk whatever bones remain, and
 * the physics step refreshes the bounds. Forget undoes the subscriptions and empties this state
 * before a new setup and on destruction.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/CollectionExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/ConfigurableJointExt.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/RigDismemberingConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigDriveConfig.h"

namespace Game::Scripts::Runtime::Characters {

using Ragdoll::BoneComponent;

ENGINE_REFLECT(RigController::AnimatorSettings) {
    type.Name("Game.Scripts.Runtime.Characters.RigController.AnimatorSettings")
        .Module("Game.Scripts.Runtime")
        .Field("Enabled", &RigController::AnimatorSettings::Enabled)
        .Field("ApplyRootMotion", &RigController::AnimatorSettings::ApplyRootMotion)
        .Field("CullingMode", &RigController::AnimatorSettings::CullingMode);
}
ENGINE_REFLECT(RigController::Settings) {
    type.Name("Game.Scripts.Runtime.Characters.RigController.Settings")
        .Module("Game.Scripts.Runtime")
        .Field("AttachBoneComponents", &RigController::Settings::AttachBoneComponents)
        .Field("PhysicsMimicingIgnoreList", &RigController::Settings::PhysicsMimicingIgnoreList)
        .Field("AnimatorSettings", &RigController::Settings::AnimatorSettings);
}

void RigController::Reflect(Engine::TypeBuilder<RigController>& type) {
    type.Name("Game.Scripts.Runtime.Characters.RigController")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_settings", &RigController::_settings)
        .Field("_activeBonesCount", &RigController::_activeBonesCount)
        .Requires<Engine::Animator>();
}
ENGINE_REFLECT_MEMBER(RigController);

namespace {

// One NaN or infinite component is enough to reject the rotation.
bool IsFinite(const Engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// These bones also take the colliders of everything below them. A hand mapped as a bone of its own
// still holds its colliders too, so Colliders() can list one twice.
bool TakesChildColliders(Engine::HumanBone bone) {
    using Engine::HumanBone;
    return bone == HumanBone::Head || bone == HumanBone::LeftLowerLeg || bone == HumanBone::RightLowerLeg ||
           bone == HumanBone::LeftLowerArm || bone == HumanBone::RightLowerArm;
}

constexpr const char* kBrokenBonesParentName = "BrokenBones";

} // namespace

void RigController::AnimatorSettings::Apply(Engine::Animator& animator) const {
    animator.SetEnabled(Enabled);
    animator.SetApplyRootMotion(ApplyRootMotion);
    animator.SetCullingMode(CullingMode);
}

RigController* RigController::CreateOrGet(Engine::SceneObject* rigRoot, const Settings& settings) {
    if (!rigRoot) {
        throw Engine::ArgumentNullError("rigRoot");
    }
    RigController* rig = rigRoot->GetComponent<RigController>();
    if (!rig) {
        rig = rigRoot->AddComponent<RigController>();
    }
    // Stored before Init, which reads the ignore list, the animator settings and the attach flag
    // from here.
    rig->_settings = settings;
    rig->Init();
    return rig;
}

void RigController::OnCreate() {
    m_animator.Reset(Owner().GetComponentInChildren<Engine::Animator>(true));
}

// Settings, animator and ignore table are kept; Init refreshes what it needs of them.
void RigController::Forget() {
    for (const auto& ref : m_subscribed) {
        if (BoneComponent* c = ref.Get()) {
            Unsubscribe(c);
        }
    }
    m_subscribed.clear();
    // Drops outside listeners as well, so they have to subscribe again after each Init.
    BoneBreaked.Clear();
    m_bones.clear();
    // -1 means the rig has no such bone. Zero would point at the first slot.
    m_boneIndex.fill(-1);
    m_active.clear();
    m_components.fill({});
    m_chain.clear();
    m_hips = {};
    m_hasCollision = false;
    m_bounds = {};
    _activeBonesCount = 0;
    m_initialBoneComponents = 0;
}

void RigController::Init() {
    Forget();
    m_ignored.fill(false);
    for (Engine::HumanBone bone : _settings.PhysicsMimicingIgnoreList) {
        if (Engine::IsValidHumanBone(static_cast<int>(bone))) {
            m_ignored[static_cast<std::size_t>(bone)] = true;
        }
    }
    if (!m_animator) {
        m_animator.Reset(Owner().GetComponentInChildren<Engine::Animator>(true));
    }
    Engine::Animator* animator = m_animator.Get();
    // Without an animator the rig stays empty: no bones, no components and zero counts.
    if (!animator) {
        return;
    }
    _settings.AnimatorSettings.Apply(*animator);
    // A pooled rig starts afresh for its new character: parameters at their defaults, first pose.
    if (animator->Controller()) {
        animator->SetController(animator->Controller());
    }
    animator->Rebind();
    // Ascending ids keep m_bones in id order. Unmapped bones take no slot: if ids 0, 1 and 3
    // exist, they get slots 0, 1 and 2.
    for (int id = 0; id < Engine::HumanBoneCount; ++id) {
        const auto boneId = static_cast<Engine::HumanBone>(id);
        Engine::Transform* t = animator->GetBoneTransform(boneId);
        if (!t) {
            continue;
        }
        Bone bone(t, boneId);
        // Done before the bone is stored and handed to its component, so both see the wider
        // collider list.
        if (TakesChildColliders(boneId)) {
            bone = bone.WithChildColliders();
        }
        // The size before the push is the slot the bone is about to take.
        m_boneIndex[static_cast<std::size_t>(id)] = static_cast<int>(m_bones.size());
        m_bones.push_back(bone);
        if (_settings.AttachBoneComponents && bone.Rigidbody) {
            if (BoneComponent* component = BoneComponent::AttachToBone(this, bone)) {
                Subscribe(component);
                m_active.emplace_back(component);
                m_components[static_cast<std::size_t>(id)].Reset(component);
            }
        }
    }
    // Both counts start equal, but only the active one falls as bones break: 15 components and two
    // breaks leave 13 active against 15 initial.
    _activeBonesCount = m_initialBoneComponents = static_cast<int>(m_active.size());
    if (const Bone* hips = FindBone(Engine::HumanBone::Hips)) {
        // A copy rather than a pointer, so it outlives the erasures and shifts in m_bones.
        m_hips = *hips;
    }
}

// The entry in m_subscribed stays after a break, so Forget also visits components that
// OnBoneBreaked has already unsubscribed.
void RigController::Subscribe(BoneComponent* component) {
    component->BoneBreaked.Subscribe<&RigController::OnBoneBreaked>(this);
    component->CollisionStay.Subscribe<&RigController::OnBoneCollisionStay>(this);
    component->CollisionExit.Subscribe<&RigController::OnBoneCollisionExit>(this);
    m_subscribed.emplace_back(component);
}

void RigController::Unsubscribe(BoneComponent* component) {
    component->BoneBreaked.Unsubscribe<&RigController::OnBoneBreaked>(this);
    component->CollisionStay.Unsubscribe<&RigController::OnBoneCollisionStay>(this);
    component->CollisionExit.Unsubscribe<&RigController::OnBoneCollisionExit>(this);
}

void RigController::OnDestroy() {
    Forget();
}

// The pointer leads into m_bones, so it holds only until a bone is removed or the rig is set up
// again.
const Bone* RigController::FindBone(Engine::HumanBone bone) const {
    const int id = static_cast<int>(bone);
    if (!Engine::IsValidHumanBone(id)) {
        return nullptr;
    }
    const int index = m_boneIndex[static_cast<std::size_t>(id)];
    return index < 0 ? nullptr : &m_bones[static_cast<std::size_t>(index)];
}

bool RigController::TryGetBone(Engine::HumanBone bone, Bone& result) const {
    if (const Bone* found = FindBone(bone)) {
        result = *found;
        return true;
    }
    // A failed lookup overwrites the caller's bone with an empty one.
    result = {};
    return false;
}

bool RigController::TryGetBoneComponent(Engine::HumanBone bone, BoneComponent*& component) const {
    const int id = static_cast<int>(bone);
    component = Engine::IsValidHumanBone(id) ? m_components[static_cast<std::size_t>(id)].Get() : nullptr;
    return component != nullptr;
}

std::vector<Engine::Rigidbody*> RigController::Rigidbodies() const {
    std::vector<Engine::Rigidbody*> out;
    for (const Bone& bone : m_bones) {
        if (Engine::Rigidbody* body = bone.Rigidbody.Get()) {
            out.push_back(body);
        }
    }
    return out;
}

std::vector<Engine::Collider*> RigController::Colliders() const {
    std::vector<Engine::Collider*> out;
    for (const Bone& bone : m_bones) {
        for (const auto& ref : bone.Colliders) {
            if (Engine::Collider* c = ref.Get()) {
                out.push_back(c);
            }
        }
    }
    return out;
}

// Expects a valid id, as the table is read without a range check. Removing a bone that is already
// gone does nothing.
void RigController::RemoveBone(Engine::HumanBone bone) {
    const int index = m_boneIndex[static_cast<std::size_t>(bone)];
    if (index < 0) {
        return;
    }
    m_bones.erase(m_bones.begin() + index);
    // Erasing shifts every later bone down, so the table is rebuilt. With slot 1 of four removed,
    // old slots 2 and 3 become 1 and 2.
    m_boneIndex.fill(-1);
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        m_boneIndex[static_cast<std::size_t>(m_bones[i].BoneType)] = static_cast<int>(i);
    }
}

void RigController::OnPhysicsStep() {
    // Starting from the hips gives a box even when no bone component is active.
    Engine::Bounds bounds = m_hips.GetBounds();
    for (const auto& ref : m_active) {
        BoneComponent* component = ref.Get();
        // A bone without live colliders would still return a box around its position, or around
        // the default centre once its transform is gone, and stretch the result.
        if (component && component->Bone().HasColliders()) {
            bounds.Encapsulate(component->Bone().GetBounds());
        }
    }
    m_bounds = bounds;
}

void RigController::OnBoneCollisionStay(BoneComponent*, const Engine::Collision& collision) {
    if (!collision.contacts.empty() &&
        glm::dot(collision.contacts.front().normal, Engine::Vectors::Up) > 0.5f) {
        m_hasCollision = true;
    }
}

void RigController::OnBoneCollisionExit(BoneComponent*, const Engine::Collision&) {
    // One bone's exit clears the flag for the whole rig; the next qualifying stay from any bone
    // sets it again.
    m_hasCollision = false;
}

// One parent serves all rigs. The reference is weak, so if the object is destroyed the next break
// creates another.
Engine::SceneObject* RigController::BrokenBonesParent(Engine::SceneObject& near) {
    static Engine::Ref<Engine::SceneObject> shared;
    if (!shared) {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        const Engine::Scene active = runtime.ActiveScene();
        const Engine::Scene own = near.GetScene();
        const bool switchScene = own.IsValid() && own != active;
        // The object is created while the rig's own scene is active, and the previous active scene
        // is then restored. An invalid scene is never made active.
        if (switchScene) {
            runtime.SetActiveScene(own);
        }
        shared.Reset(Engine::SceneObject::Create(kBrokenBonesParentName));
        if (switchScene) {
            runtime.SetActiveScene(active);
        }
    }
    return shared.Get();
}

// Takes a torn bone out of the index, moves it under the shared parent, tells listeners, then does
// the same for each bone component below it by calling itself.
void RigController::OnBoneBreaked(BoneComponent* broken, float breakForce) {
    auto it =
        std::find_if(m_active.begin(), m_active.end(), [&](const auto& ref) { return ref.Get() == broken; });
    if (it == m_active.end()) {
        return; // handled already
    }
    // Leaving m_active first is what stops repeats: a second report of the same bone, from a
    // listener or a nested call, finds nothing and returns.
    m_active.erase(it);
    --_activeBonesCount;
    Unsubscribe(broken);
    const Engine::HumanBone id = broken->Bone().BoneType;
    m_components[static_cast<std::size_t>(id)].Reset();
    // The bone and the plain bones hanging from it (a foot, a hand) are no longer driven, counted
    // for bounds or mimicked.
    if (Engine::Transform* torn = broken->Bone().Transform.Get()) {
        // Walks backwards because RemoveBone shifts only the slots after the removed one, and
        // those have been visited.
        for (std::size_t i = m_bones.size(); i-- > 0;) {
            Engine::Transform* t = m_bones[i].Transform.Get();
            const bool below = t && t != torn && t->Owner().IsDescendantOf(&torn->Owner());
            const bool ownsBody = below && t->Owner().GetComponent<BoneComponent>() != nullptr;
            // Bones with their own component stay for now; the chain loop below breaks them one by
            // one, with an event for each.
            if (below && !ownsBody) {
                RemoveBone(m_bones[i].BoneType);
            }
        }
    }
    RemoveBone(id);

    // Listeners may destroy the rig or the bone during the event, so weak references are taken
    // beforehand and checked before either is used again.
    Engine::Ref<RigController> alive(this);
    Engine::Ref<BoneComponent> brokenAlive(broken);
    if (Engine::Transform* t = broken->Bone().Transform.Get()) {
        t->SetParent(&BrokenBonesParent(Owner())->GetTransform());
        // The whole limb is marked before the event is raised, so listeners already see it as
        // detached and broken.
        for (BoneComponent* below : t->Owner().GetComponentsInChildren<BoneComponent>(true)) {
            below->MarkBrokenChain();
        }
    }
    BoneBreaked.Raise(broken, breakForce);
    if (!alive || !brokenAlive) {
        return;
    }
    // Every chain below the torn bone goes with it, each bone counted as broken on its own.
    Engine::Transform* t = broken->Bone().Transform.Get();
    if (!t) {
        return;
    }
    // Each call owns the range from start to end. If an upper arm gathers the lower arm and hand
    // in slots 0 and 1, the nested lower arm break puts the hand in slot 2, handles it and shrinks
    // back to two. The outer loop then reaches the hand in slot 1, which is no longer active, and
    // returns at once.
    const std::size_t start = m_chain.size();
    for (BoneComponent* below : t->Owner().GetComponentsInChildren<BoneComponent>(true)) {
        if (below != broken) {
            m_chain.emplace_back(below);
        }
    }
    const std::size_t end = m_chain.size();
    for (std::size_t i = start; i < end && alive; ++i) {
        // An earlier pass of the loop may have destroyed this component, so it is resolved only
        // now.
        if (BoneComponent* below = m_chain[i].Get()) {
            // Infinity stands in for a measured force, as these bones go with their parent rather
            // than break by load.
            OnBoneBreaked(below, std::numeric_limits<float>::infinity());
        }
    }
    // m_chain belongs to the rig, so it must not be touched once the rig is gone.
    if (alive) {
        m_chain.resize(start);
    }
}

void RigController::SetDrives(Engine::ConfigurableJoint& joint, const Engine::JointDrive& drive) {
    joint.SetSlerpDrive(drive);
    joint.SetAngularYZDrive(drive);
    joint.SetAngularXDrive(drive);
}

// Bones whose joint has been destroyed are skipped.
void RigController::SetJointDrives(const DefaultNamespace::RigDriveConfig& config) {
    for (const Bone& bone : m_bones) {
        if (Engine::ConfigurableJoint* joint = bone.Joint.Get()) {
            SetDrives(*joint, config.GetConfigForBone(bone.BoneType).ToJointDrive());
        }
    }
}

void RigController::PhysicsMimic(const RigController& animationRig,
                                 const DefaultNamespace::RigDriveConfig& config) {
    for (const Bone& animated : animationRig.m_bones) {
        // An ignored bone keeps the drive and target it already has.
        if (IsIgnored(animated.BoneType)) {
            continue;
        }
        // Rigs are matched by bone id, not by slot, because a torn bone shifts the slots of one
        // rig only.
        const Bone* own = FindBone(animated.BoneType);
        if (!own) {
            continue;
        }
        Engine::ConfigurableJoint* joint = own->Joint.Get();
        Engine::Transform* source = animated.Transform.Get();
        if (!joint || !source) {
            continue;
        }
        SetDrives(*joint, config.GetConfigForBone(animated.BoneType).ToJointDrive());
        const Engine::Quaternion target = source->LocalRotation();
        // The drive is already set at this point; with an unusable rotation the joint just keeps
        // its previous target.
        if (IsFinite(target)) {
            Tavrin::Core::Runtime::ConfigurableJointExt::SetTargetRotationLocal(*joint, target,
                                                                                own->InitialRotation);
        }
    }
}

void RigController::Mimic(const RigController& animationRig, bool skipPhysicsBones) {
    for (const Bone& animated : animationRig.m_bones) {
        const Bone* own = FindBone(animated.BoneType);
        // The test is for a live joint, so a listed bone that has lost its joint is copied again
        // even when physics bones are skipped.
        if (!own || (skipPhysicsBones && own->Joint)) {
            continue;
        }
        Engine::Transform* source = animated.Transform.Get();
        Engine::Transform* target = own->Transform.Get();
        if (source && target) {
            target->SetLocalRotation(source->LocalRotation());
            target->SetLocalPosition(source->LocalPosition());
        }
    }
}

void RigController::SyncToPhysics(const RigController& physicsRig) {
    const Engine::Transform& root = physicsRig.GetTransform();
    // Moves the root only; the bones keep their local pose and follow it.
    GetTransform().SetPositionAndRotation(root.Position(), root.Rotation());
}

void RigController::SetDismemberingConfig(const DefaultNamespace::RigDismemberingConfig& config) {
    for (const Bone& bone : m_bones) {
        if (Engine::ConfigurableJoint* joint = bone.Joint.Get()) {
            config.GetConfigForBone(bone.BoneType).Apply(*joint);
        }
    }
}

// Destroys just the joint. The lists and counts are left to OnBoneBreaked, which runs when the
// component reports the break.
void RigController::DetachRandomBone_Button() {
    std::vector<BoneComponent*> candidates;
    for (const auto& ref : m_active) {
        BoneComponent* c = ref.Get();
        // Only bones still jointed: picking one whose joint is already gone would detach nothing.
        if (c && c->Bone().Joint && c->Bone().BoneType != Engine::HumanBone::Hips &&
            c->Bone().BoneType != Engine::HumanBone::Head) {
            candidates.push_back(c);
        }
    }
    if (candidates.empty()) {
        return;
    }
    BoneComponent* picked = Tavrin::Core::Runtime::CollectionExt::GetRandom(candidates);
    if (Engine::ConfigurableJoint* joint = picked->Bone().Joint.Get()) {
        Engine::Destroy(joint);
    }
}

} // namespace Game::Scripts::Runtime::Characters
