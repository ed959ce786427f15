/*
 * Keeps a list of an object's own colliders and a list of foreign ones, and switches collision
 * between each pair of the two. OnCreate fills the own list, which the pair calls depend on, and
 * callers supply the foreign one. Both lists hold references, so colliders destroyed in the
 * meantime are skipped.
 */
#include "Game/Scripts/Runtime/Characters/CollidersIgnorer.h"

#include <algorithm>

#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

void CollidersIgnorer::Reflect(Engine::TypeBuilder<CollidersIgnorer>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CollidersIgnorer")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(kExecutionOrder);
}
ENGINE_REFLECT_MEMBER(CollidersIgnorer);

void CollidersIgnorer::OnCreate() {
    m_ignoredColliders.clear();
    m_ownColliders.clear();
    // Gathered once, so colliders added to the object later are not covered.
    for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>(false)) {
        AddOnce(m_ownColliders, collider);
    }
}

void CollidersIgnorer::AddOnce(std::vector<Engine::Ref<Engine::Collider>>& set, Engine::Collider* collider) {
    if (collider &&
        std::none_of(set.begin(), set.end(), [collider](const auto& c) { return c.Get() == collider; })) {
        set.emplace_back(collider);
    }
}

void CollidersIgnorer::SetCollidersIgnoreMatrix(std::span<Engine::Collider* const> colliders,
                                                bool resetPrevious) {
    // Must come before the new colliders are added, since the reset empties the list they go into.
    if (resetPrevious) {
        ResetIgnoreMatrixAndClearColliders();
    }
    for (Engine::Collider* collider : colliders) {
        AddOnce(m_ignoredColliders, collider);
    }
    SetCollidersIgnoreMatrix(true);
}

void CollidersIgnorer::SetCollidersIgnoreMatrix(bool ignore) {
    for (const auto& ignored : m_ignoredColliders) {
        SetColliderIgnore(ignored.Get(), ignore);
    }
}

void CollidersIgnorer::SetColliderIgnore(Engine::Collider* collider, bool ignore) {
    // The temporary Ref detects a collider that is destroyed although its pointer is not null.
    if (!collider || !Engine::Ref<Engine::Collider>(collider)) {
        return;
    }
    for (const auto& own : m_ownColliders) {
        if (Engine::Collider* c = own.Get(); c && c != collider) {
            Engine::PhysicsWorld::Current().IgnoreCollision(c, collider, ignore);
        }
    }
}

void CollidersIgnorer::ResetIgnoreMatrixAndClearColliders() {
    // Collision is restored while the list still names the pairs; cleared first, they would stay
    // ignored.
    SetCollidersIgnoreMatrix(false);
    m_ignoredColliders.clear();
}

} // namespace Game::Scripts::Runtime::Characters
