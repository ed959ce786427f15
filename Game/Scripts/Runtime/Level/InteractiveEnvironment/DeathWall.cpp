/*
 * Creation prepares the body and collider, and each trigger entry then becomes one hit on the
 * damagable found from the entering collider. The wall keeps no state of its own between entries.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DeathWall.h"

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void DeathWall::Reflect(Engine::TypeBuilder<DeathWall>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.DeathWall")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IDamagable>()
        .Implements<IDamagableProvider>()
        .Requires<Engine::Rigidbody>();
}
ENGINE_REFLECT_MEMBER(DeathWall);

Engine::Vector3 DeathWall::GetDamagablePosition() const {
    return GetTransform().Position();
}

void DeathWall::OnCreate() {
    if (auto* body = GetComponent<Engine::Rigidbody>()) {
        body->SetIsKinematic(true);
    }
    // The body is already kinematic by now, so a wall without a collider still gets that setting,
    // but it logs the error and never becomes a trigger.
    auto* collider = GetComponent<Engine::Collider>();
    if (!collider) {
        Engine::Log::Error(fmt::format("{0}: a death wall needs a collider on its object", Owner().Name()));
        return;
    }
    collider->SetIsTrigger(true);
}

void DeathWall::OnTriggerEnter(Engine::Collider& other) {
    // The search climbs from the entering collider's object, so a collider on a child part still
    // reaches the damagable above it.
    auto* victim = other.Owner().GetComponentInParent<IDamagable>();
    if (!victim) {
        return;
    }
    // Infinite damage exceeds any finite health, so the victim's health need not be known. A
    // trigger entry brings no contact point, so the victim's own position stands in for it.
    victim->TakeDamage(
        Damage(std::numeric_limits<float>::infinity(), true, victim->GetDamagablePosition(), this, false));
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
