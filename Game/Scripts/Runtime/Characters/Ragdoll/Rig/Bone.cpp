/*
 * Builds a bone record from a transform and answers questions about its colliders from a cache.
 * HasColliders and GetBounds both go through Live, which rebuilds the list of live colliders when
 * its key changes. GetBounds then compares pose and shape versions before it reuses the stored
 * box. The const methods therefore write to the bone.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/Bone.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Characters {

Bone::Bone(Engine::Transform* transform, Engine::HumanBone boneType)
    : Bone(transform, boneType,
           transform ? transform->Owner().GetComponents<Engine::Collider>()
                     : std::vector<Engine::Collider*>{}) {}

Bone::Bone(Engine::Transform* transform, Engine::HumanBone boneType,
           const std::vector<Engine::Collider*>& colliders)
    : Transform(transform), BoneType(boneType) {
    for (Engine::Collider* c : colliders) {
        Colliders.emplace_back(c);
    }
    if (transform) {
        Joint.Reset(transform->Owner().GetComponent<Engine::ConfigurableJoint>());
        Rigidbody.Reset(transform->Owner().GetComponent<Engine::Rigidbody>());
        InitialRotation = transform->LocalRotation();
    }
}

Bone Bone::WithChildColliders() const {
    Bone b = *this;
    b.Colliders.clear();
    if (Engine::Transform* t = Transform.Get()) {
        for (Engine::Collider* c : t->Owner().GetComponentsInChildren<Engine::Collider>(true)) {
            b.Colliders.emplace_back(c);
        }
    }
    return b;
}

// The key is the destruction count plus the collider list's address and length. A copied bone
// holds its colliders at another address, so it misses the key and gathers its own list.
const Bone::Cache& Bone::Live() const {
    Cache& c = m_cache;
    const std::uint64_t destroyed = Engine::Object::DestroyedCount();
    if (c.destroyed == destroyed && c.of == Colliders.data() && c.count == Colliders.size()) {
        return c;
    }
    c.of = Colliders.data();
    c.count = Colliders.size();
    c.destroyed = destroyed;
    c.live.clear();
    for (const auto& ref : Colliders) {
        if (Engine::Collider* collider = ref.Get()) {
            c.live.push_back({collider, &collider->GetTransform(), 0, 0});
        }
    }
    c.transform = Transform.Get();
    // New entries start with zero versions, so this flag is what makes the next GetBounds measure
    // again.
    c.hasBounds = false;
    return c;
}

Engine::Bounds Bone::GetBounds() const {
    Cache& c = const_cast<Cache&>(Live());
    const std::uint64_t pose = c.transform ? c.transform->Version() : 0;
    bool same = c.hasBounds && pose == c.pose;
    // Runs to the end even after a mismatch, since each entry must store its current versions.
    // With stored poses 4 and 7 and current ones 5 and 8, stopping early would leave 7 behind and
    // force another rebuild next time.
    for (LiveCollider& l : c.live) {
        const std::uint64_t colliderPose = l.transform->Version();
        const std::uint64_t shape = l.collider->ShapeVersion();
        same = same && colliderPose == l.pose && shape == l.shape;
        l.pose = colliderPose;
        l.shape = shape;
    }
    if (same) {
        return c.bounds;
    }
    Engine::Bounds bounds;
    if (c.transform) {
        bounds.center = c.transform->Position();
    }
    for (const LiveCollider& l : c.live) {
        bounds.Encapsulate(l.collider->GetBounds());
    }
    c.pose = pose;
    c.bounds = bounds;
    c.hasBounds = true;
    return bounds;
}

bool Bone::HasColliders() const {
    return !Live().live.empty();
}

} // namespace Game::Scripts::Runtime::Characters
