/*
 * Turns an attack request into a pooled grenade thrown at the target, and tracks that grenade
 * until it is back in its pool. OnAttack just records the request and the colliders to ignore; the
 * next OnUpdate runs Throw, which solves the arc, equips the grenade and starts its timer. Throw
 * adds to the list of thrown grenades and subscribes to their return, and OnGrenadeReleased undoes
 * both. A target must be set before the update that follows an attack.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/GrenadeThrower.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"
#include "Game/Scripts/Runtime/Projectiles/ProjectileMath.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Weapons {

using Projectiles::ProjectileMath;

void GrenadeThrower::Reflect(Engine::TypeBuilder<GrenadeThrower>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Weapons.GrenadeThrower")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_damage", &GrenadeThrower::_damage)
        .Field("_grenadesPool", &GrenadeThrower::_grenadesPool)
        .Field("_angle", &GrenadeThrower::_angle)
        .Field("_gizmosSegments", &GrenadeThrower::_gizmosSegments);
}
ENGINE_REFLECT_MEMBER(GrenadeThrower);

void GrenadeThrower::OnCreate() {
    m_weapon.Reset(GetComponent<WeaponItemComponent>());
    m_thrown.clear();
}

// Two calls before the next update give one throw, with the colliders of the later call.
void GrenadeThrower::OnAttack(std::span<Engine::Collider* const> projectileIgnoreColliders) {
    m_ignoreColliders.assign(projectileIgnoreColliders.begin(), projectileIgnoreColliders.end());
    m_attackRequested = true;
}

void GrenadeThrower::OnUpdate() {
    if (m_attackRequested) {
        // Cleared before the throw, so a request that ends in an exception is dropped and not
        // retried each frame.
        m_attackRequested = false;
        Throw();
    }
}

void GrenadeThrower::Throw() {
    Engine::Transform* target = m_target.Get();
    if (!target) {
        throw Engine::InvalidOperationError("The grenade thrower has no target to throw at");
    }
    const Engine::Vector3 from = GetTransform().Position();
    Engine::Vector3 planar;
    float speed = 0;
    float height = 0;
    const Engine::Vector3 velocity = ProjectileMath::GetProjectileVelocity(
        from, target->Position(), glm::radians(_angle), planar, speed, height);

    // The game's pools are not in the framework's "Pooling" settings; built on first use.
    if (auto* pool = _grenadesPool.Pool(); pool && !pool->IsBuilt()) {
        pool->Init();
    }
    Grenade* grenade = _grenadesPool.Get();
    // With no grenade from the pool the shot is lost, as the request is already spent.
    if (!grenade) {
        return;
    }
    grenade->GetTransform().SetPositionAndRotation(from, Engine::Quaternion(1, 0, 0, 0));
    m_ignoreScratch.clear();
    // The colliders were held as references since the attack, so those gone by now are left out.
    for (const Engine::Ref<Engine::Collider>& collider : m_ignoreColliders) {
        if (Engine::Collider* c = collider.Get()) {
            m_ignoreScratch.push_back(c);
        }
    }
    grenade->SetCollidersIgnoreMatrix(m_ignoreScratch);
    WeaponItemComponent* weapon = m_weapon.Get();
    grenade->SetDamage(
        Damage(_damage, true, Engine::Vector3(0), weapon ? weapon->Damagable() : nullptr, false));
    grenade->StartExplodeTimer();
    grenade->SetVelocity(velocity);
    // A grenade still in the list is already subscribed; a second subscription would report its
    // return twice.
    if (std::none_of(m_thrown.begin(), m_thrown.end(),
                     [grenade](const auto& g) { return g.Get() == grenade; })) {
        m_thrown.emplace_back(grenade);
        grenade->ReleasedToPool.Subscribe<&GrenadeThrower::OnGrenadeReleased>(this);
    }
}

void GrenadeThrower::OnGrenadeReleased(Grenade* grenade) {
    // Empty references are dropped in the same pass as the returned grenade.
    std::erase_if(m_thrown, [grenade](const Engine::Ref<Grenade>& g) { return !g || g.Get() == grenade; });
    if (grenade) {
        // The pool can hand out the same grenade again, and Throw then subscribes it anew.
        grenade->ReleasedToPool.Unsubscribe<&GrenadeThrower::OnGrenadeReleased>(this);
    }
}

void GrenadeThrower::OnDestroy() {
    // Each return takes its grenade out of the list.
    const std::vector<Engine::Ref<Grenade>> thrown = m_thrown;
    // Looping over m_thrown itself would break, since OnGrenadeReleased erases from it during the
    // loop.
    for (const Engine::Ref<Grenade>& grenade : thrown) {
        if (Grenade* g = grenade.Get()) {
            g->ReturnToPool();
        }
    }
    m_thrown.clear();
}

void GrenadeThrower::DrawGizmos() const {
    const WeaponItemComponent* weapon = m_weapon.Get();
    const IDamagable* wielder = weapon ? weapon->Damagable() : nullptr;
    const Engine::Transform* target = m_target.Get();
    if (!wielder || wielder->Dead() || !target) {
        return;
    }
    // A segment count of 1 is drawn as 2, and 100 as 64.
    ProjectileMath::DrawGizmos(GetTransform().Position(), target->Position(), glm::radians(_angle),
                               std::clamp(_gizmosSegments, 2, 64));
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Weapons
