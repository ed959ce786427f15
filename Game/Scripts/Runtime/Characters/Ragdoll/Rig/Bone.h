#pragma once

#include <vector>

#include "Engine/Animation/HumanBone.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {

// One humanoid bone of a rig: its transform, colliders, joint and body. References are weak: a
// break or a death may destroy the joint or the whole limb.
struct Bone {
    Engine::Ref<Engine::Transform> Transform;
    Engine::HumanBone BoneType = Engine::HumanBone::Hips;
    std::vector<Engine::Ref<Engine::Collider>> Colliders;
    Engine::Ref<Engine::ConfigurableJoint> Joint;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    /// The transform's local rotation when the bone was made.
    Engine::Quaternion InitialRotation{1, 0, 0, 0};

    Bone() = default;
    // Colliders: those on the transform itself.
    Bone(Engine::Transform* transform, Engine::HumanBone boneType);
    Bone(Engine::Transform* transform, Engine::HumanBone boneType,
         const std::vector<Engine::Collider*>& colliders);

    // The same bone with the colliders of its transform and all its descendants.
    Bone WithChildColliders() const;
    // A box from the bone's world position grown around every live collider's world bounds.
    Engine::Bounds GetBounds() const;
    bool HasColliders() const;
};

} // namespace Game::Scripts::Runtime::Characters
