#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"

class Character;

namespace Engine {
class Rigidbody;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game::Scripts::Runtime::Weapons {

// A place where a rope end may attach: remembered relative to a rigid body (dynamic, follows the
// body) or to a transform (static, follows the hierarchy), with the agent and character found there.
// Body and parent are held weakly: once the one it follows is destroyed the point has no reference
// (HasReference false) and its world point is never read.
struct ConnectionPoint {
    /// The attach point in its reference transform's local space.
    Engine::Vector3 LocalPoint{0};
    /// The rope agent found at the point.
    RopeAgentRef Agent;
    /// The character owning the ragdoll bone found at the point; none elsewhere.
    Engine::Ref<::Character> Character;
    /// A live rigid body was given.
    bool IsDynamic = false;
    /// The body a dynamic point follows.
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    /// Surface normal at the point, world space (the raw hit normal, or world up).
    Engine::Vector3 Normal{0};
    /// The transform a static point follows; none for dynamic points.
    Engine::Ref<Engine::Transform> Parent;

    ConnectionPoint() = default;
    ConnectionPoint(Engine::Vector3 worldPoint, Engine::Rigidbody* rigidbody, Engine::Transform* parent,
                    Engine::Vector3 normal, IRopeAgent* agent, Engine::Ref<::Character> character);

    static ConnectionPoint Static(Engine::Transform* parent, Engine::Vector3 worldPosition,
                                  Engine::Vector3 normal);
    static ConnectionPoint Dynamic(Engine::Rigidbody* rigidbody, Engine::Vector3 worldPosition,
                                   Engine::Vector3 normal);
    // The point normalOffset in front of the surface along the unit hit normal.
    static ConnectionPoint FromHit(const Engine::RaycastHit& hit, float normalOffset);
    static ConnectionPoint FromGameObject(Engine::SceneObject* gameObject);
    // The agent of the first active rope agent provider on target's object or its parents.
    static IRopeAgent* GetRopeAgent(Engine::Transform* target, Engine::Ref<::Character>& character);

    // The body's transform when dynamic, else the parent; null once that one is destroyed.
    Engine::Transform* ReferenceTransform() const;
    bool HasReference() const { return ReferenceTransform() != nullptr; }
    // Moves with the body or parent. Throws when the point has no reference any more.
    Engine::Vector3 WorldPoint() const;
    bool TryGetWorldPoint(Engine::Vector3& worldPoint) const;
    // Both points follow the same live transform; false when either has lost its reference.
    bool EqualsParent(const ConnectionPoint& value) const;
};

} // namespace Game::Scripts::Runtime::Weapons
