/*
 * Runs an enemy's shield from raised to lowered, a change that happens once. Init subscribes to
 * death and to the shield's detachment, and LateInit installs the shield animations and moves
 * collision from the body to the shield. Either event then ends in ShieldDown, which undoes that
 * setup in a way that depends on whether the character is still alive.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/ShieldCharacterController.h"

#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/Shield.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Shield {

using Game::Scripts::Runtime::Characters::AnimationsController;
using Game::Scripts::Runtime::Characters::CharacterKinematicRagdoll;
using Game::Scripts::Runtime::Characters::DamagableCharacter;

void ShieldCharacterController::Reflect(Engine::TypeBuilder<ShieldCharacterController>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Shield.ShieldCharacterController")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_walkOverride", &ShieldCharacterController::_walkOverride)
        .Field("_attackOverride", &ShieldCharacterController::_attackOverride)
        .Field("_idleOverride", &ShieldCharacterController::_idleOverride)
        .Field("_hitOverride", &ShieldCharacterController::_hitOverride)
        .Field("_shield", &ShieldCharacterController::_shield);
}
ENGINE_REFLECT_MEMBER(ShieldCharacterController);

void ShieldCharacterController::Init() {
    // Drops earlier subscriptions first, so that a second Init does not connect the handlers
    // twice.
    Unsubscribe();
    m_kinematicRagdoll.Reset(Owner()->Modules().Get<CharacterKinematicRagdoll>());
    m_damagable.Reset(Owner()->Modules().Get<DamagableCharacter>());
    if (DamagableCharacter* damagable = m_damagable.Get()) {
        m_connections += damagable->Died.Connect<&ShieldCharacterController::OnDied>(this);
    }
    if (CharacterKinematicRagdoll* kinematic = m_kinematicRagdoll.Get()) {
        // Damage must not start the ragdoll while the shield is up; ShieldDown turns this on
        // again.
        kinematic->SetActivateOnDamage(false);
    }
    Shield* shield = _shield.Get();
    // With no shield assigned there is no detachment to listen for, and only death can lead to
    // ShieldDown.
    m_equipment.Reset(shield ? shield->Equipment() : nullptr);
    if (Equipment::DetachableEquipment* equipment = m_equipment.Get()) {
        m_connections += equipment->Detached.Connect<&ShieldCharacterController::OnShieldDetached>(this);
    }
}

void ShieldCharacterController::LateInit() {
    if (AnimationsController* animations = Animations()) {
        for (ExplicitClipOverride* clip : {&_attackOverride, &_idleOverride, &_walkOverride, &_hitOverride}) {
            clip->Init();
            // An override left unauthored changes nothing.
            if (clip->OriginalClip()) {
                animations->SetClipOverride(*clip);
            }
        }
    }
    // If the shield went down before this point, the body's colliders must stay on, so the swap
    // below is skipped.
    if (!m_shieldUp) {
        return;
    }
    SetBodyCollidersActive(false);
    if (Shield* shield = _shield.Get()) {
        shield->SetCollidersActive(true);
    }
}

void ShieldCharacterController::OnDestroy() {
    Unsubscribe();
}

void ShieldCharacterController::Unsubscribe() {
    m_connections.Clear();
    m_damagable.Reset();
    m_equipment.Reset();
}

void ShieldCharacterController::OnDied(const Game::Scripts::Runtime::DamageResult&) {
    ShieldDown(true);
}

void ShieldCharacterController::OnShieldDetached(Equipment::DetachableEquipment*,
                                                 const Game::Scripts::Runtime::Weapons::ConnectedPoint&) {
    // Detachment can be reported for a character that is already dead, so the state is asked for
    // here instead of assumed. Without a damagable module the character counts as alive.
    const DamagableCharacter* damagable = m_damagable.Get();
    ShieldDown(damagable && damagable->Dead());
}

void ShieldCharacterController::ShieldDown(bool dead) {
    // Death and detachment can both arrive, in either order, and only the first has an effect. For
    // example, a rope pulls the shield off a living enemy and ShieldDown(false) runs; when that
    // enemy dies later, ShieldDown(true) returns here.
    if (!m_shieldUp) {
        return;
    }
    // Cleared before the calls below, so that an event they raise cannot run this method a second
    // time.
    m_shieldUp = false;
    CharacterKinematicRagdoll* kinematic = m_kinematicRagdoll.Get();
    if (kinematic) {
        kinematic->SetActivateOnDamage(true);
    }
    if (dead) {
        if (kinematic) {
            kinematic->SetKinematicEnabled(false);
        }
    } else if (AnimationsController* animations = Animations()) {
        for (ExplicitClipOverride* clip : {&_attackOverride, &_idleOverride, &_walkOverride, &_hitOverride}) {
            if (clip->OriginalClip()) {
                // Clips are reset before the hit animation is played, so that it no longer uses
                // the shield's hit override. Unauthored overrides were never set and are skipped,
                // as in LateInit.
                animations->ResetClipOverride(*clip);
            }
        }
        animations->PlayHitAnimation();
    }
    SetBodyCollidersActive(true);
    if (Shield* shield = _shield.Get()) {
        shield->SetCollidersActive(true);
    }
}

// Does nothing when the character has no ragdoll or the ragdoll has no physics rig.
void ShieldCharacterController::SetBodyCollidersActive(bool active) {
    Game::Scripts::Runtime::Characters::ActiveRagdoll* ragdoll = Ragdoll();
    Game::Scripts::Runtime::Characters::RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    if (!physics) {
        return;
    }
    for (Engine::Collider* collider : physics->Colliders()) {
        collider->SetEnabled(active);
    }
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Shield
