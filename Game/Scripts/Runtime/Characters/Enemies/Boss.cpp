/*
 * Lets the boss react to three sources: its damage component, its rig and the level that activates
 * it. LateInit finds the first two and connects the handlers. A hit pushes the body back and
 * restarts the stun, while a finite rope is noted as holding the boss and gets a delayed teardown.
 * Movement is not switched piecemeal: after a change to the rope list or the taunt flag,
 * UpdateMovementState works it out afresh, so it has to be called after the change.
 */
#include "Game/Scripts/Runtime/Characters/Enemies/Boss.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"

namespace Game::Scripts::Runtime::Characters {

using Game::Scripts::Runtime::UI::BossHealthBar;
using Game::Scripts::Runtime::Weapons::ConnectedPoint;

void Boss::Reflect(Engine::TypeBuilder<Boss>& type) {
    type.Name("Game.Scripts.Runtime.Characters.Boss")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_tauntAnimationBool", &Boss::_tauntAnimationBool)
        .Field("_tauntDuration", &Boss::_tauntDuration)
        .Field("_tauntSound", &Boss::_tauntSound)
        .Field("_stunDuration", &Boss::_stunDuration)
        .Field("_knockbackForce", &Boss::_knockbackForce)
        .Field("_knockbackUpForce", &Boss::_knockbackUpForce)
        .Field("_destroyRopeDelay", &Boss::_destroyRopeDelay)
        .Field("_destroyRopeAnimationTrigger", &Boss::_destroyRopeAnimationTrigger)
        .Field("_healthBar", &Boss::_healthBar);
}
ENGINE_REFLECT_MEMBER(Boss);

void Boss::LateInit() {
    // Drops the earlier connections, so a repeated call does not leave each handler connected
    // twice.
    Unsubscribe();
    m_damagable = Owner()->Modules().Get<DamagableCharacter>();
    // The plain pointer is for calls, the reference tells whether the component is still alive.
    // Later code tests the reference before using the pointer.
    m_damagableComponent.Reset(m_damagable);
    m_kinematic = Owner()->Modules().Get<CharacterKinematicRagdoll>();
    if (m_damagable) {
        m_connections += m_damagable->RopeConnected.Connect<&Boss::OnRopeConnected>(this);
        m_connections += m_damagable->RopeDisconnected.Connect<&Boss::OnRopeDisconnected>(this);
        m_connections += m_damagable->Damaged.Connect<&Boss::OnDamaged>(this);
        m_connections += m_damagable->Died.Connect<&Boss::OnDied>(this);
    }
    ActiveRagdoll* ragdoll = Ragdoll();
    m_physicsRig.Reset(ragdoll ? ragdoll->PhysicsRig() : nullptr);
    if (RigController* rig = m_physicsRig.Get()) {
        m_connections += rig->BoneBreaked.Connect<&Boss::OnBoneBreaked>(this);
    }
    // Neither hits nor ropes turn the boss into a ragdoll; only its death does.
    if (m_kinematic) {
        m_kinematic->SetActivateOnDamage(false);
    }
}

void Boss::Unsubscribe() {
    m_connections.Clear();
    m_damagableComponent.Reset();
    m_damagable = nullptr;
    m_physicsRig.Reset();
}

// Only the health bar is given up here; the event connections last until OnDestroy.
void Boss::OnDisable() {
    ClearHealthBar();
}

void Boss::OnDestroy() {
    ClearHealthBar();
    Unsubscribe();
}

bool Boss::DestroyPending(const Rope* rope) const {
    return std::any_of(m_pendingDestroys.begin(), m_pendingDestroys.end(),
                       [rope](const auto& entry) { return entry.first.Get() == rope; });
}

void Boss::OnActorActivated() {
    // The bar gets a reference to the component's health property, so it is linked only while that
    // component is alive.
    if (BossHealthBar* bar = _healthBar.Reference(); bar && m_damagableComponent) {
        bar->SetLinkedValue(m_damagable->Health(), m_damagable->MaxHealth());
        m_linkedBar = true;
    }
    // An activation during a running taunt does not restart it.
    if (m_taunt.IsNone()) {
        m_taunting = true;
        // The flag is already up, so this stops the movement for the length of the taunt.
        UpdateMovementState();
        if (AnimationsController* animations = Animations()) {
            animations->SetCustomBool(_tauntAnimationBool, true);
        }
        if (_tauntSound.Enabled) {
            _tauntSound.Value.Invoke();
        }
        m_taunt = StartRoutine(TauntRoutine());
    }
}

void Boss::OnActorDeactivated() {
    ClearHealthBar();
}

void Boss::ClearHealthBar() {
    // Only a bar that this boss linked is cleared, and only once, so repeated calls from
    // deactivation, disabling and destruction do nothing more.
    if (!m_linkedBar) {
        return;
    }
    m_linkedBar = false;
    if (BossHealthBar* bar = _healthBar.Reference()) {
        bar->ClearLinkedValue();
    }
}

Engine::Routine Boss::TauntRoutine() {
    co_await Engine::Wait::Seconds(_tauntDuration);
    m_taunt = {};
    // Lowered before UpdateMovementState reads it, or the boss would stay still after the taunt.
    m_taunting = false;
    if (AnimationsController* animations = Animations()) {
        animations->SetCustomBool(_tauntAnimationBool, false);
    }
    // A finite rope that caught the boss while it taunted still holds it.
    UpdateMovementState();
}

// Ends the wait without turning the moving animation back on; the callers go on to a new stun or
// to death.
void Boss::StopStun() {
    if (!m_stun.IsNone()) {
        StopRoutine(m_stun);
        m_stun = {};
    }
}

void Boss::OnDamaged(const DamageResult&) {
    // Stuns do not add up: with a duration of 2, a hit 1.5 seconds into a stun makes it end 3.5
    // seconds after the first hit.
    StopStun();
    if (AnimationsController* animations = Animations()) {
        animations->SetIsMoving(false);
    }
    if (Engine::Rigidbody* body = m_kinematic ? m_kinematic->Rigidbody() : nullptr) {
        const Engine::Vector3 forward = body->Rotation() * Engine::Vectors::Forward;
        // The velocity is replaced, not added to, so quick hits do not build up speed. With both
        // forces at 1 the body moves back at 1 and up at 1, whatever it did before.
        body->SetVelocity(Engine::Vectors::Up * _knockbackUpForce - forward * _knockbackForce);
        body->SetAngularVelocity(Engine::Vectors::Zero);
    }
    // On the killing hit Damaged is raised before the death step, so Dead() is still false here
    // and the stun does start; OnDied stops it shortly after.
    if (m_damagableComponent && m_damagable->Dead()) {
        return;
    }
    m_stun = StartRoutine(StunRoutine());
}

Engine::Routine Boss::StunRoutine() {
    co_await Engine::Wait::Seconds(_stunDuration);
    m_stun = {};
    // The boss may have died during the wait, and a dead one must not get its moving animation
    // back.
    if (m_damagableComponent && m_damagable->Dead()) {
        co_return;
    }
    if (AnimationsController* animations = Animations()) {
        animations->SetIsMoving(true);
    }
}

void Boss::OnDied(const DamageResult&) {
    // Otherwise the stun begun by the killing hit would go on waiting after death.
    StopStun();
    if (m_kinematic) {
        m_kinematic->SetKinematicEnabled(false);
    }
}

void Boss::OnRopeConnected(Rope* rope, BoneComponent* bone, const ConnectedPoint&) {
    // Ropes that land on a dead boss or on a broken bone are not recorded and get no teardown.
    if (!rope || !bone || (m_damagableComponent && m_damagable->Dead()) || bone->Breaked() ||
        bone->IsChanBroken()) {
        return;
    }
    if (std::none_of(m_ropes.begin(), m_ropes.end(), [rope](const auto& r) { return r.Get() == rope; })) {
        m_ropes.emplace_back(rope);
    }
    if (std::none_of(m_boneRopes.begin(), m_boneRopes.end(),
                     [bone](const auto& entry) { return entry.first.Get() == bone; })) {
        m_boneRopes.emplace_back(bone, rope);
    }
    if (const Connection* connection = rope->CurrentConnection(); connection && connection->IsFinite()) {
        const ::Character* a = connection->A().OriginalPoint.Character.Get();
        const ::Character* b = connection->B().OriginalPoint.Character.Get();
        if (a && a == b) {
            // Tied between two of its own bones: it does not hold the boss back.
            ForgetRope(rope);
        }
        // Removes a teardown already waiting for this rope, so a second connection starts the
        // delay over and leaves one entry per rope. This also applies to a rope between two of the
        // boss's own bones.
        CancelDestroy(rope);
        StartDestroy(rope);
    }
    UpdateMovementState();
}

// The lists are cleaned before the movement is worked out, so the boss is freed at once if no
// other finite rope holds it.
void Boss::OnRopeDisconnected(Rope* rope, BoneComponent* bone, const ConnectedPoint&) {
    ForgetBone(bone);
    ForgetRope(rope);
    UpdateMovementState();
    CancelDestroy(rope);
}

void Boss::OnBoneBreaked(BoneComponent* bone, float) {
    const auto entry = std::find_if(m_boneRopes.begin(), m_boneRopes.end(),
                                    [bone](const auto& e) { return e.first.Get() == bone; });
    if (entry == m_boneRopes.end()) {
        return;
    }
    // Read before the erase, which makes the iterator invalid.
    Rope* rope = entry->second.Get();
    m_boneRopes.erase(entry);
    ForgetRope(rope);
    UpdateMovementState();
    CancelDestroy(rope);
}

void Boss::ForgetBone(BoneComponent* bone) {
    // Also sweeps out entries whose bone no longer exists.
    std::erase_if(m_boneRopes, [bone](const auto& e) { return !e.first || e.first.Get() == bone; });
}

void Boss::ForgetRope(Rope* rope) {
    // A rope may be tied to several bones, so it leaves both lists entirely; ropes that are gone
    // are dropped on the way.
    std::erase_if(m_ropes, [rope](const auto& r) { return !r || r.Get() == rope; });
    std::erase_if(m_boneRopes, [rope](const auto& e) { return e.second.Get() == rope; });
}

void Boss::UpdateMovementState() {
    if (!m_kinematic) {
        return;
    }
    // Asks each rope now instead of storing the answer, so a rope in the list without a finite
    // connection does not hold the boss. One finite rope or a running taunt is enough to stop the
    // movement.
    const bool held = std::any_of(m_ropes.begin(), m_ropes.end(),
                                  [](const auto& r) { return r && r->IsFiniteConnection(); });
    m_kinematic->SetMoveInKinematicMode(!held && !m_taunting);
}

void Boss::CancelDestroy(Rope* rope) {
    const auto entry = std::find_if(m_pendingDestroys.begin(), m_pendingDestroys.end(),
                                    [rope](const auto& e) { return e.first.Get() == rope; });
    // Normal for a rope that had no finite connection or whose teardown has already begun.
    if (entry == m_pendingDestroys.end()) {
        return;
    }
    StopRoutine(entry->second);
    m_pendingDestroys.erase(entry);
}

void Boss::StartDestroy(Rope* rope) {
    // The routine may finish at once (no delay), so the entry goes in first.
    m_pendingDestroys.emplace_back(rope, Engine::RoutineHandle{});
    const Engine::RoutineHandle handle = StartRoutine(DestroyRopeRoutine(Engine::Ref<Rope>(rope)));
    // Looked up again because the routine may have removed the entry already; then nothing matches
    // and the handle is dropped.
    for (auto& entry : m_pendingDestroys) {
        if (entry.first.Get() == rope && entry.second.IsNone()) {
            entry.second = handle;
        }
    }
}

// Takes the reference by value, so it is kept in the coroutine during the wait, and the rope may
// vanish meanwhile.
Engine::Routine Boss::DestroyRopeRoutine(Engine::Ref<Rope> rope) {
    co_await Engine::Wait::Seconds(_destroyRopeDelay);
    if (AnimationsController* animations = Animations()) {
        animations->SetCustomTrigger(_destroyRopeAnimationTrigger);
    }
    // Removed before the rope is destroyed: if that leads to OnRopeDisconnected, CancelDestroy
    // finds no entry and does not stop this routine while it runs.
    std::erase_if(m_pendingDestroys, [&rope](const auto& e) { return e.first == rope || !e.first; });
    if (Rope* target = rope.Get()) {
        target->DestroyConnectionAndReturnToPool();
    }
}

} // namespace Game::Scripts::Runtime::Characters
