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

Engine::Bounds Bone::GetBounds() const {
    Engine::Bounds bounds;
    if (Engine::Transform* t = Transform.Get()) {
        bounds.center = t->Position();
    }
    for (const auto& ref : Colliders) {
        if (Engine::Collider* c = ref.Get()) {
            bounds.Encapsulate(c->GetBounds());
        }
    }
    return bounds;
}

bool Bone::HasColliders() const {
    for (const auto& ref : Colliders) {
        if (ref) {
            return true;
        }
    }
    return false;
}

} // namespace Game::Scripts::Runtime::Characters
