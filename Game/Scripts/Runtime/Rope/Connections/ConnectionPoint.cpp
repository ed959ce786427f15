/*
 * Turns a hit, an object or a bare position into a point that stays fixed relative to a body or a
 * transform. The factories look up the rope agent and character, then the constructor converts the
 * world position to the local space of the reference. Later reads go the other way, from local to
 * world, through the same ReferenceTransform choice, so a point moves with whatever it is attached
 * to.
 */
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Game::Scripts::Runtime::Weapons {

ConnectionPoint::ConnectionPoint(Engine::Vector3 worldPoint, Engine::Rigidbody* rigidbody,
                                 Engine::Transform* parent, Engine::Vector3 normal, IRopeAgent* agent,
                                 Engine::Ref<::Character> character)
    : Agent(agent), Character(std::move(character)), IsDynamic(rigidbody != nullptr), Rigidbody(rigidbody),
      Normal(normal), Parent(parent) {
    // This runs after the initialiser list because ReferenceTransform reads IsDynamic, Rigidbody
    // and Parent.
    if (Engine::Transform* reference = ReferenceTransform()) {
        LocalPoint = reference->InverseTransformPoint(worldPoint);
    } else {
        // With nothing to follow, the world position is stored unchanged, but TryGetWorldPoint
        // will still report failure for such a point.
        LocalPoint = worldPoint;
    }
}

ConnectionPoint ConnectionPoint::Static(Engine::Transform* parent, Engine::Vector3 worldPosition,
                                        Engine::Vector3 normal) {
    Engine::Ref<::Character> character;
    // The lookup has its own statement because it also fills character. C++ leaves the order of
    // constructor arguments open, so inside the call below character could be moved from before it
    // was filled.
    IRopeAgent* agent = GetRopeAgent(parent, character);
    return ConnectionPoint(worldPosition, nullptr, parent, normal, agent, std::move(character));
}

ConnectionPoint ConnectionPoint::Dynamic(Engine::Rigidbody* rigidbody, Engine::Vector3 worldPosition,
                                         Engine::Vector3 normal) {
    Engine::Ref<::Character> character;
    IRopeAgent* agent = GetRopeAgent(rigidbody ? &rigidbody->GetTransform() : nullptr, character);
    return ConnectionPoint(worldPosition, rigidbody, nullptr, normal, agent, std::move(character));
}

ConnectionPoint ConnectionPoint::FromHit(const Engine::RaycastHit& hit, float normalOffset) {
    const float length = glm::length(hit.normal);
    // A normal of nearly zero length gives no offset instead of a division by zero. With point (0,
    // 2, 0), normal (0, 2, 0) and offset 0.1, n is (0, 1, 0) and p is (0, 2.1, 0).
    const Engine::Vector3 n = length > 1e-5f ? hit.normal / length : Engine::Vector3(0);
    const Engine::Vector3 p = hit.point + n * normalOffset;
    // A body takes precedence over the hit transform, so the point follows the physics object when
    // there is one.
    if (hit.rigidbody) {
        return Dynamic(hit.rigidbody, p, hit.normal);
    }
    return Static(hit.transform, p, hit.normal);
}

ConnectionPoint ConnectionPoint::FromGameObject(Engine::SceneObject* gameObject) {
    if (!gameObject) {
        throw Engine::ArgumentNullError("gameObject");
    }
    if (auto* body = gameObject->GetComponent<Engine::Rigidbody>()) {
        // No surface was hit here, so the object's own position serves as the point and world up
        // as the normal.
        return Dynamic(body, body->Position(), Engine::Vectors::Up);
    }
    Engine::Transform& t = gameObject->GetTransform();
    return Static(&t, t.Position(), Engine::Vectors::Up);
}

IRopeAgent* ConnectionPoint::GetRopeAgent(Engine::Transform* target, Engine::Ref<::Character>& character) {
    // Cleared first, so that the early returns below never leave the caller with an older
    // character.
    character = nullptr;
    if (!target) {
        return nullptr;
    }
    auto* provider = target->GetComponentInParent<IRopeAgentProvider>();
    if (!provider) {
        return nullptr;
    }
    // Naming a character is optional: a provider without this second interface still yields its
    // agent, and character stays empty.
    if (auto* part = dynamic_cast<IRopeCharacterProvider*>(provider)) {
        character = part->GetRopeCharacter();
    }
    return provider->GetRopetAgent();
}

Engine::Transform* ConnectionPoint::ReferenceTransform() const {
    // A dynamic point whose body is gone does not fall back to Parent; it has no reference.
    if (IsDynamic) {
        Engine::Rigidbody* body = Rigidbody.Get();
        return body ? &body->GetTransform() : nullptr;
    }
    return Parent.Get();
}

bool ConnectionPoint::TryGetWorldPoint(Engine::Vector3& worldPoint) const {
    Engine::Transform* reference = ReferenceTransform();
    if (!reference) {
        // worldPoint is left unwritten on failure, so callers must check the result before using
        // it.
        return false;
    }
    worldPoint = reference->TransformPoint(LocalPoint);
    return true;
}

Engine::Vector3 ConnectionPoint::WorldPoint() const {
    Engine::Vector3 p;
    if (!TryGetWorldPoint(p)) {
        throw Engine::InvalidOperationError(
            "The connection point's body or parent was destroyed; its world point is unknown");
    }
    return p;
}

bool ConnectionPoint::EqualsParent(const ConnectionPoint& value) const {
    Engine::Transform* mine = ReferenceTransform();
    // Without the null test, two points that had both lost their reference would compare null with
    // null and count as equal.
    return mine && mine == value.ReferenceTransform();
}

} // namespace Game::Scripts::Runtime::Weapons
