#pragma once

#include <cstddef>
#include <cstdint>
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

private:
    // The live colliders as of an object destruction count, and the bounds as of the poses and
    // shapes they were made from: a ragdoll's bounds each step cost a comparison per collider while
    // its bones keep still.
    struct LiveCollider {
        const Engine::Collider* collider = nullptr;
        const Engine::Transform* transform = nullptr;
        std::uint64_t pose = 0;
        std::uint64_t shape = 0;
    };
    struct Cache {
        const void* of = nullptr; // the collider list the cache was made for (a copy makes its own)
        std::size_t count = 0;
        std::uint64_t destroyed = ~std::uint64_t{0};
        std::vector<LiveCollider> live;
        const Engine::Transform* transform = nullptr;
        std::uint64_t pose = 0;
        bool hasBounds = false;
        Engine::Bounds bounds;
    };
    const Cache& Live() const;
    mutable Cache m_cache;
};

} // namespace Game::Scripts::Runtime::Characters
