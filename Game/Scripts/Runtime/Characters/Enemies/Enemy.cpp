/*
 * Deals lethal damage to a list of enemies from a player, then throws their ragdolls outwards from
 * where that player stands. Damage and push are independent steps, so an enemy lacking one of the
 * two parts still gets the other.
 */
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"

namespace Game::Scripts::Runtime::Characters {

void Enemy::Reflect(Engine::TypeBuilder<Enemy>& type) {
    type.Name("Game.Scripts.Runtime.Characters.Enemy")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Enemy);

void Enemy::KillAllOnPlayerRevive(std::span<Enemy* const> enemies, Player& player) {
    const Engine::Vector3 origin = player.GetSceneObject().GetTransform().Position();
    for (Enemy* enemy : enemies) {
        // Null entries and enemies without an owner are skipped, so the list may hold stale slots.
        if (!enemy || !enemy->Owner()) {
            continue;
        }
        if (auto* damagable = enemy->Owner()->Modules().Get<DamagableCharacter>()) {
            (void)damagable->TakeDamage(Damage::Infinity(&player));
        }
        ActiveRagdoll* ragdoll = enemy->Ragdoll();
        RigController* rig = ragdoll ? ragdoll->PhysicsRig() : nullptr;
        Engine::Rigidbody* hips = rig ? rig->Hips().Rigidbody.Get() : nullptr;
        if (!hips) {
            continue;
        }
        // The radius grows with the distance, so the hips lie inside the blast however far away
        // they are: at distance 5 it is 15, at distance 40 it is 50.
        const float radius = glm::distance(origin, hips->Position()) + kReviveExplosionExtraRadius;
        hips->AddExplosionForce(kReviveExplosionForce, origin, radius, kReviveExplosionUpwardsModifier,
                                Engine::ForceMode::Impulse);
    }
}

} // namespace Game::Scripts::Runtime::Characters
