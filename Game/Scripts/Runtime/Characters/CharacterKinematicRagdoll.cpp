/*
 * Switches a character between walking, where one rigid body and one capsule carry it, and
 * physics, where its ragdoll takes over. Init finds the body and subscribes to the damagable's
 * events, and LateInit, which relies on what Init found, enters the walking mode. A hurt, a rope
 * or a death then leads through OnHurt or OnDied to the physics mode. Both directions go through
 * SetKinematicEnabled, which keeps clip, ragdoll, body, capsule and listeners in step.
 * OnPhysicsStep pushes the body forward while the animations controller reports movement.
 */
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"

#include <cmath>
#include <limits>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace Game::Scripts::Runtime::Characters {

// The m_ members are not registered, so switches such as m_activateOnDamage and
// m_moveInKinematicMode are set from code.
void CharacterKinematicRagdoll::Reflect(Engine::TypeBuilder<CharacterKinematicRagdoll>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterKinematicRagdoll")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_kinematicSpeed", &CharacterKinematicRagdoll::_kinematicSpeed)
        .Field("_kinematicForceMode", &CharacterKinematicRagdoll::_kinematicForceMode)
        .Field("_maxKinematicMagnitude", &CharacterKinematicRagdoll::_maxKinematicMagnitude)
        .Field("_originalWalkingClip", &CharacterKinematicRagdoll::_originalWalkingClip)
        .Field("_kinematicWalking", &CharacterKinematicRagdoll::_kinematicWalking)
        .Field("_physicsWalkingClip", &CharacterKinematicRagdoll::_physicsWalkingClip)
        .Field("_kinematicCollider", &CharacterKinematicRagdoll::_kinematicCollider);
}
ENGINE_REFLECT_MEMBER(CharacterKinematicRagdoll);

void CharacterKinematicRagdoll::Init() {
    AnimationsController* animations = Animations();
    const int speedHash = animations ? animations->SpeedFloatHash() : 0;
    // Both overrides replace the same original clip, so applying one for a mode takes the place of
    // the other.
    _kinematicWalking.Init(_originalWalkingClip, speedHash);
    _physicsWalkingClip.Init(_originalWalkingClip, speedHash);
    m_rigidbody.Reset(GetSceneObject().GetComponent<Engine::Rigidbody>());
    // Drops earlier connections first, so a second Init cannot leave OnHurt and OnDied subscribed
    // twice.
    Unsubscribe();
    m_damagable = Owner()->Modules().Get<DamagableCharacter>();
    m_damagableComponent.Reset(m_damagable);
    if (m_damagable) {
        m_damagableConnections +=
            m_damagable->Damaged.Connect(this, [this](const DamageResult&) { OnHurt(); });
        m_damagableConnections += m_damagable->RopeConnected.Connect(
            this, [this](Game::Scripts::Runtime::Rope*, Ragdoll::BoneComponent*,
                         const Game::Scripts::Runtime::Weapons::ConnectedPoint&) { OnHurt(); });
        // Whoever switched the body back to kinematic while the hit landed, a corpse falls.
        m_damagableConnections += m_damagable->Died.Connect(this, [this](const DamageResult&) { OnDied(); });
    }
    // The walking capsule must not be pushed about by the rig's own (kinematic) bones.
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    if (Engine::Collider* capsule = _kinematicCollider.Get(); capsule && physics) {
        for (Engine::Collider* collider : physics->Colliders()) {
            Engine::PhysicsWorld::Current().IgnoreCollision(capsule, collider);
        }
    }
}

void CharacterKinematicRagdoll::LateInit() {
    // The flag starts as false, so this first call passes the equality check and really sets up
    // the walking mode.
    SetKinematicEnabled(true);
    AnimationsController* animations = Animations();
    if (!animations) {
        return;
    }
    // The character stands still until OnActorActivated or a moving event from the receiver sets
    // the flag.
    animations->SetIsMoving(false);
    m_movingState.Disconnect();
    if (auto* receiver = animations->CreateOrGetEventsReceiver<CharacterCombat::Reciever>()) {
        m_movingState =
            receiver->MovingStateChanged.Connect<&CharacterKinematicRagdoll::OnMovingStateChanged>(this);
    }
}

// The handlers capture this, so they must be disconnected before the object goes away.
void CharacterKinematicRagdoll::OnDestroy() {
    Unsubscribe();
    m_movingState.Disconnect();
}

void CharacterKinematicRagdoll::Unsubscribe() {
    m_damagableConnections.Clear();
    m_damagable = nullptr;
    m_damagableComponent.Reset();
}

// OnPhysicsStep tests the same flag, so these events start and stop the walk itself and not just
// its animation.
void CharacterKinematicRagdoll::OnMovingStateChanged(bool moving) {
    if (AnimationsController* animations = Animations()) {
        animations->SetIsMoving(moving);
    }
}

void CharacterKinematicRagdoll::OnActorActivated() {
    if (AnimationsController* animations = Animations()) {
        animations->SetIsMoving(true);
    }
}

void CharacterKinematicRagdoll::OnActorDeactivated() {
    if (AnimationsController* animations = Animations()) {
        animations->SetIsMoving(false);
    }
}

void CharacterKinematicRagdoll::OnHurt() {
    if (!m_activateOnDamage) {
        return;
    }
    // Does nothing if the ragdoll is already active, yet the event below is still raised, so
    // listeners must accept it more than once.
    SetKinematicEnabled(false);
    RagdollActivatedFromDamage.Raise();
}

// Ignores m_activateOnDamage, so a character told not to react to hits still collapses on death.
// RagdollActivatedFromDamage is not raised on this path.
void CharacterKinematicRagdoll::OnDied() {
    SetKinematicEnabled(false);
}

void CharacterKinematicRagdoll::SetKinematicEnabled(bool enabled) {
    if (enabled == m_kinematicEnabled) {
        return;
    }
    // Nothing turns a dead character back into a walking one.
    if (enabled && m_damagable && m_damagableComponent && m_damagable->Dead()) {
        return;
    }
    // Stored before the side effects, so a nested call with the same value returns at the first
    // check.
    m_kinematicEnabled = enabled;
    if (AnimationsController* animations = Animations(); animations && _originalWalkingClip) {
        animations->SetClipOverride(enabled ? _kinematicWalking : _physicsWalkingClip);
    }
    if (ActiveRagdoll* ragdoll = Ragdoll()) {
        ragdoll->SetPhysicsEnabled(!enabled);
    }
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetUseGravity(enabled);
        const Engine::RigidbodyConstraints tilt =
            Engine::RigidbodyConstraints::FreezeRotationX | Engine::RigidbodyConstraints::FreezeRotationZ;
        // Touches just the two tilt bits: walking adds them to keep the body upright, physics
        // clears them, and other constraints on the body stay as they were.
        body->SetConstraints(enabled ? body->Constraints() | tilt : body->Constraints() & ~tilt);
        if (!enabled) {
            // The walking body has no colliders left; it must not drift on with its last speed.
            body->SetVelocity(Engine::Vector3(0));
            body->SetAngularVelocity(Engine::Vector3(0));
        }
    }
    if (Engine::Collider* capsule = _kinematicCollider.Get()) {
        capsule->SetEnabled(enabled);
    }
    // Raised last, so listeners find clip, ragdoll, body and capsule already switched.
    KinematicModeChanged.Raise(enabled);
}

void CharacterKinematicRagdoll::OnPhysicsStep() {
    ActiveRagdoll* ragdoll = Ragdoll();
    AnimationsController* animations = Animations();
    Engine::Rigidbody* body = m_rigidbody.Get();
    // The ragdoll's own physics state decides here, not m_kinematicEnabled. A character without a
    // ragdoll may still walk, keeping its present rotation.
    if (!body || (ragdoll && ragdoll->PhysicsEnabled()) || !animations || !animations->IsMoving() ||
        !m_moveInKinematicMode) {
        return;
    }
    if (ragdoll) {
        Engine::Quaternion target = ragdoll->TargetRotation();
        const float length = glm::length(target);
        // A quaternion of almost no length cannot be normalised, and a NaN length slips past the
        // first comparison, so isfinite catches it. Both cases fall back to the identity rotation.
        target = length < std::numeric_limits<float>::epsilon() || !std::isfinite(length)
                     ? Engine::Quaternion(1, 0, 0, 0)
                     : target / length;
        body->SetRotation(target);
    }
    const Engine::Vector3 forward = body->Rotation() * Engine::Vectors::Forward;
    // With the default speed of 20 and mode VelocityChange, a fixed step of 0.02 adds 0.4 to the
    // forward speed each step.
    body->AddForce(forward * (_kinematicSpeed * Engine::Time::FixedDelta()), _kinematicForceMode);
    const Engine::Vector3 velocity = body->Velocity();
    const float magnitude = glm::length(velocity);
    // The limit is measured on the full velocity but applied to x and z alone, so gravity keeps
    // its effect. With a limit of 5, a velocity of (6, -8, 0) has magnitude 10 and is halved to
    // (3, -4, 0), then y is put back, giving (3, -8, 0).
    if (magnitude > _maxKinematicMagnitude) {
        Engine::Vector3 limited = velocity * (_maxKinematicMagnitude / magnitude);
        limited.y = velocity.y;
        body->SetVelocity(limited);
    }
}

} // namespace Game::Scripts::Runtime::Characters
