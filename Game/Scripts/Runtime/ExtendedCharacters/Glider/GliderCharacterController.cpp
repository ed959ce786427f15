/*
 * Runs an enemy that rides a glider, throws grenades from it and falls when knocked off. Init
 * collects the owner's modules; LateInit connects the attack, ragdoll and rope events, mounts the
 * rider and gives the thrower its target. While m_gliding holds, AttackRoutine pauses the glider
 * for each attack, and OnAttackEvent releases it and throws. KnockOff clears m_gliding, undoes the
 * riding setup and starts FallRoutine, which restores balance and movement after a delay unless
 * the character has died.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/GliderCharacterController.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/Glider.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/GrenadeThrower.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Glider {

using Game::Scripts::Runtime::Characters::AnimationsController;
using Game::Scripts::Runtime::Characters::CharacterKinematicRagdoll;
using Game::Scripts::Runtime::Characters::DamagableCharacter;

void GliderCharacterController::Reflect(Engine::TypeBuilder<GliderCharacterController>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Glider.GliderCharacterController")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_attackOverride", &GliderCharacterController::_attackOverride)
        .Field("_idleOverride", &GliderCharacterController::_idleOverride)
        .Field("_walkOverride", &GliderCharacterController::_walkOverride)
        .Field("_fallOverride", &GliderCharacterController::_fallOverride)
        .Field("_glider", &GliderCharacterController::_glider)
        .Field("_fallTime", &GliderCharacterController::_fallTime)
        .Field("_gliderDetachSound", &GliderCharacterController::_gliderDetachSound)
        .Field("_activationAttackTime", &GliderCharacterController::_activationAttackTime)
        .Field("_attackTime", &GliderCharacterController::_attackTime);
}
ENGINE_REFLECT_MEMBER(GliderCharacterController);

// Lookups only; the modules are first used in LateInit, and each use checks for null.
void GliderCharacterController::Init() {
    m_kinematicRagdoll.Reset(Owner()->Modules().Get<CharacterKinematicRagdoll>());
    m_combat.Reset(Owner()->Modules().Get<CharacterCombat>());
    m_damagable.Reset(Owner()->Modules().Get<DamagableCharacter>());
}

void GliderCharacterController::LateInit() {
    // Cleared first, so a repeated LateInit does not connect the same handlers twice.
    Unsubscribe();
    CharacterCombat* combat = m_combat.Get();
    if (combat) {
        // Off for the ride; KnockOff turns it on again.
        combat->SetAttackCloseToTarget(false);
    }
    AnimationsController* animations = Animations();
    if (animations) {
        if (auto* receiver = animations->CreateOrGetEventsReceiver<CharacterCombat::Reciever>()) {
            m_connections += receiver->Attack.Connect<&GliderCharacterController::OnAttackEvent>(this);
        }
    }
    if (CharacterKinematicRagdoll* kinematic = m_kinematicRagdoll.Get()) {
        kinematic->SetMoveInKinematicMode(false);
        // Held kinematic so that physics does not pull the rider off its mount. KnockOff releases
        // it.
        if (Engine::Rigidbody* body = kinematic->Rigidbody()) {
            body->SetIsKinematic(true);
        }
        // Damage that activates the ragdoll and a finite rope on the glider both end in KnockOff.
        m_connections +=
            kinematic->RagdollActivatedFromDamage.Connect<&GliderCharacterController::KnockOff>(this);
    }
    if (Glider* glider = _glider.Get()) {
        glider->MountCharacter(Owner());
        m_connections += glider->RopeConntected.Connect<&GliderCharacterController::OnRopeConnected>(this);
    }
    // Prepared here but not applied until the fall, so it stays out of the loop below.
    _fallOverride.Init();
    if (animations) {
        // The list holds pointers, so Init works on the members and not on copies. An override
        // with no original clip has nothing to replace and is skipped, here and when KnockOff
        // resets them.
        for (ExplicitClipOverride* clip : {&_attackOverride, &_idleOverride, &_walkOverride}) {
            clip->Init();
            if (clip->OriginalClip()) {
                animations->SetClipOverride(*clip);
            }
        }
    }

    Weapons::GrenadeThrower* thrower = nullptr;
    if (combat) {
        for (Game::Scripts::Runtime::WeaponItemComponent* weapon : combat->EnumerateWeapons()) {
            // The condition assigns as well as tests: the first weapon with a thrower wins, and
            // thrower stays null if none has one.
            if ((thrower = weapon->GetComponent<Weapons::GrenadeThrower>())) {
                break;
            }
        }
    }
    // A missing combat module ends here too, since the search above is then skipped.
    if (!thrower) {
        throw Engine::InvalidOperationError("A glider enemy needs a weapon with a grenade thrower");
    }
    m_grenadeThrower.Reset(thrower);
    const Engine::Ref<Game::Scripts::Runtime::Characters::Player> player =
        Game::Scripts::Runtime::Characters::Player::Instance().GetValue();
    // No player and a player without a shoot spot both give null, so one check covers the two
    // cases.
    Engine::Transform* shootSpot = player ? player->ShootSpot() : nullptr;
    if (!shootSpot) {
        throw Engine::InvalidOperationError("A glider enemy needs the player's shoot spot to aim at");
    }
    thrower->SetTarget(shootSpot);
}

void GliderCharacterController::OnDestroy() {
    Unsubscribe();
}

void GliderCharacterController::Unsubscribe() {
    m_connections.Clear();
}

void GliderCharacterController::OnPhysicsStep() {
    Glider* glider = _glider.Get();
    const Game::Scripts::Runtime::Characters::ActiveRagdoll* ragdoll = Ragdoll();
    if (!m_gliding || !glider || !ragdoll) {
        return;
    }
    // Only the heading about Y is passed on; the glider reads it in FloatingStep to turn the rider
    // model.
    glider->TargetYRotation = Engine::ToEulerDegrees(ragdoll->TargetRotation()).y;
}

float GliderCharacterController::RandomIn(Engine::Vector2 range) {
    // Sorted first, so a range authored as (5, 2) still means 2 to 5.
    return Engine::Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

void GliderCharacterController::OnActorActivated() {
    // Any earlier loop is stopped first, so a second activation does not leave two of them
    // attacking.
    StopAttackRoutine();
    if (m_gliding) {
        // The first wait has its own range; later waits are drawn from _attackTime.
        m_attackRoutine = StartRoutine(AttackRoutine(RandomIn(_activationAttackTime)));
    }
}

void GliderCharacterController::OnActorDeactivated() {
    StopAttackRoutine();
}

void GliderCharacterController::StopAttackRoutine() {
    if (!m_attackRoutine.IsNone()) {
        StopRoutine(m_attackRoutine);
        // Emptied so that a later call does not try to stop the same routine again.
        m_attackRoutine = {};
    }
}

// Waits, tries an attack, draws a new wait and repeats. It ends by itself once the character is
// off the glider, or is stopped from outside through m_attackRoutine.
Engine::Routine GliderCharacterController::AttackRoutine(float delay) {
    for (;;) {
        co_await Engine::Wait::Seconds(delay);
        // Checked after the wait, because the character may have been knocked off during it.
        if (!m_gliding) {
            break;
        }
        CharacterCombat* combat = m_combat.Get();
        Glider* glider = _glider.Get();
        // The glider holds still for the throw; the throw's animation event lets it go again.
        if (combat && combat->TryAttack() && glider) {
            // Reached only when the attack was accepted; after a refused one the glider keeps
            // moving and the next try comes after another wait.
            glider->SetPaused(true);
        }
        delay = RandomIn(_attackTime);
    }
    // The routine is finishing by itself, so it drops its own handle and StopAttackRoutine finds
    // nothing to stop.
    m_attackRoutine = {};
}

void GliderCharacterController::OnAttackEvent() {
    // An attack event that arrives after the knock-off throws nothing.
    if (!m_gliding) {
        return;
    }
    if (Glider* glider = _glider.Get()) {
        // Released before the thrower and ragdoll are checked, so a missing one does not leave the
        // glider paused.
        glider->SetPaused(false);
    }
    Weapons::GrenadeThrower* thrower = m_grenadeThrower.Get();
    const Game::Scripts::Runtime::Characters::ActiveRagdoll* ragdoll = Ragdoll();
    if (thrower && ragdoll && ragdoll->PhysicsRig()) {
        const std::vector<Engine::Collider*> own = ragdoll->PhysicsRig()->Colliders();
        thrower->OnAttack(own);
    }
}

void GliderCharacterController::OnRopeConnected(const Game::Scripts::Runtime::Connection&) {
    KnockOff();
}

void GliderCharacterController::KnockOff() {
    if (!m_gliding) {
        return;
    }
    // Cleared before the steps below, so a second cause, or an event raised by one of those steps,
    // returns at the check above.
    m_gliding = false;
    CharacterKinematicRagdoll* kinematic = m_kinematicRagdoll.Get();
    if (kinematic && kinematic->Rigidbody()) {
        kinematic->Rigidbody()->SetIsKinematic(false);
    }
    if (CharacterCombat* combat = m_combat.Get()) {
        combat->SetAttackCloseToTarget(true);
    }
    if (Glider* glider = _glider.Get()) {
        // The glider falls as well, and stops following its path.
        glider->BecameNonKinematic();
    }
    // Leaves the parent but keeps its world pose, so the fall begins where the ride ended.
    GetSceneObject().SetParent(nullptr, true);

    AnimationsController* animations = Animations();
    if (animations) {
        for (ExplicitClipOverride* clip : {&_attackOverride, &_idleOverride, &_walkOverride}) {
            if (clip->OriginalClip()) {
                // The riding clips come off before the fall clip goes on further down.
                animations->ResetClipOverride(*clip);
            }
        }
    }
    // On and off again, so the physical mode is applied afresh to the falling body.
    if (kinematic) {
        kinematic->SetKinematicEnabled(true);
        kinematic->SetKinematicEnabled(false);
    }
    if (Game::Scripts::Runtime::Characters::ActiveRagdoll* ragdoll = Ragdoll()) {
        // Balance stays off for the fall; FallRoutine turns it on again.
        ragdoll->SetBalanceEnabled(false);
    }
    if (animations && _fallOverride.OriginalClip()) {
        animations->SetClipOverride(_fallOverride);
    }
    // The handle is not put in m_attackRoutine, so the StopAttackRoutine call below, or a later
    // deactivation, does not cut the recovery short.
    StartRoutine(FallRoutine());

    if (_gliderDetachSound.Enabled) {
        _gliderDetachSound.Value.Invoke();
    }
    // With m_gliding false the attack loop would end at its next wake anyway; this ends its wait
    // now.
    StopAttackRoutine();
}

Engine::Routine GliderCharacterController::FallRoutine() {
    co_await Engine::Wait::Seconds(_fallTime);
    const DamagableCharacter* damagable = m_damagable.Get();
    // A character that died during the fall gets neither balance nor movement back.
    if (damagable && damagable->Dead()) {
        co_return;
    }
    CharacterKinematicRagdoll* kinematic = m_kinematicRagdoll.Get();
    if (kinematic) {
        // Reverses the setting LateInit made for the ride.
        kinematic->SetMoveInKinematicMode(true);
    }
    if (Game::Scripts::Runtime::Characters::ActiveRagdoll* ragdoll = Ragdoll()) {
        ragdoll->SetBalanceEnabled(true);
    }
    if (kinematic) {
        // The same switch on and off as in KnockOff, done after movement and balance are restored
        // so that the physical mode is applied with them in place.
        kinematic->SetKinematicEnabled(true);
        kinematic->SetKinematicEnabled(false);
    }
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Glider
