/*
 * Drives a character's physics body toward a pooled, hidden animation rig. OnCreate fetches the
 * pooled rig, sets up a controller for each rig and binds the foot friction adapter; Init then
 * requires the physics controller and scales masses and drives to the character. After that each
 * physics step refreshes the grounded flag, sets the hip balance drive, pulls the body toward the
 * animation and syncs the animation rig back to the body. While physics is off, the late update
 * copies the pose directly instead. OnDestroy gives the pooled rig back with its callbacks
 * cleared.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/ConfigurableJointExt.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationEventsReceiver.h"

namespace Game::Scripts::Runtime::Characters {

// Registers the configured underscore fields; the m_ members are runtime state and stay out.
void ActiveRagdoll::Reflect(Engine::TypeBuilder<ActiveRagdoll>& type) {
    type.Name("Game.Scripts.Runtime.Characters.ActiveRagdoll")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_solverSettings", &ActiveRagdoll::_solverSettings)
        .Field("_animationRigPool", &ActiveRagdoll::_animationRigPool)
        .Field("_animationRigSettings", &ActiveRagdoll::_animationRigSettings)
        .Field("_physicsRigSettings", &ActiveRagdoll::_physicsRigSettings)
        .Field("_feetsFrictionAdapterSettings", &ActiveRagdoll::_feetsFrictionAdapterSettings)
        .Field("_physicsRigRoot", &ActiveRagdoll::_physicsRigRoot)
        .Field("_rigDriveSettings", &ActiveRagdoll::_rigDriveSettings)
        .Field("_referencePose", &ActiveRagdoll::_referencePose)
        .Field("_referencePoseTime", &ActiveRagdoll::_referencePoseTime)
        .Field("_groundedBalanceDrive", &ActiveRagdoll::_groundedBalanceDrive)
        .ExecutionOrder(kExecutionOrder);
}
ENGINE_REFLECT_MEMBER(ActiveRagdoll);

namespace {

void SetLayerBelow(Engine::SceneObject& root, int layer) {
    root.VisitHierarchy([layer](Engine::SceneObject* o) { o->SetLayer(layer); });
}

} // namespace

// The physics controller must exist before the friction adapter is bound, because the adapter
// looks up its feet in it at once. A missing pool is only logged here, while a missing physics
// root surfaces later, when Init throws.
void ActiveRagdoll::OnCreate() {
    // The configs' bone sets are built from their lists after the fields were read.
    _rigDriveSettings.OnAfterDeserialize();
    Engine::SceneObject& own = GetSceneObject();
    if (_animationRigPool.IsValid()) {
        Tavrin::Pooling::Runtime::UniversalPoolObject* pool = _animationRigPool.Pool();
        // A pool left out of the project's pool settings is built by its first user.
        if (!pool->IsBuilt()) {
            pool->Init();
        }
        m_animationRigRoot.Reset(_animationRigPool.Get());
    } else {
        Engine::Log::Error(fmt::format("{0}: the animation rig pool is not set", own.Name()));
    }
    if (Engine::Transform* rigRoot = m_animationRigRoot.Get()) {
        m_animationRig.Reset(RigController::CreateOrGet(&rigRoot->Owner(), _animationRigSettings));
    }
    if (Engine::SceneObject* physicsRoot = _physicsRigRoot.Get()) {
        m_physicsRig.Reset(RigController::CreateOrGet(physicsRoot, _physicsRigSettings));
    }
    if (Engine::Transform* rigRoot = m_animationRigRoot.Get()) {
        Ragdoll::FeetsFrictionAdapter::CreateOrGet(&rigRoot->Owner(), m_physicsRig.Get(),
                                                   _feetsFrictionAdapterSettings);
        SetLayerBelow(rigRoot->Owner(), own.Layer());
        // This rig only supplies a pose. The whole object of each renderer is deactivated, so
        // other components on that object are affected too.
        for (Engine::Renderer* renderer : rigRoot->Owner().GetComponentsInChildren<Engine::Renderer>(true)) {
            renderer->Owner().SetActive(false);
        }
    }
    if (Engine::SceneObject* physicsRoot = _physicsRigRoot.Get()) {
        SetLayerBelow(*physicsRoot, own.Layer());
    }
}

// Needs the rigs from OnCreate and is written for a single pass: masses and the balance drive are
// multiplied in place, so a second run would scale them again.
void ActiveRagdoll::Init() {
    RigController* physics = m_physicsRig.Get();
    if (!physics) {
        throw Engine::InvalidOperationError(
            fmt::format("{0}: the active ragdoll has no physics rig", GetSceneObject().Name()));
    }
    // SetTargetRotation later hands this to the hip joint as the starting rotation, so it has to
    // be read before the hips are posed or driven.
    if (Engine::Transform* hips = physics->Hips().Transform.Get()) {
        m_hipsInitialRotation = hips->Rotation();
    }
    _solverSettings.Validate();
    for (RigController* rig : {m_animationRig.Get(), physics}) {
        if (rig) {
            for (Engine::Rigidbody* body : rig->Rigidbodies()) {
                _solverSettings.Apply(*body);
            }
        }
    }
    const std::vector<Engine::Collider*> colliders = physics->Colliders();
    // Starting b at a + 1 visits each pair once and never pairs a collider with itself: 4
    // colliders give 6 calls. Without this, overlapping neighbours in the body would push each
    // other apart.
    for (std::size_t a = 0; a < colliders.size(); ++a) {
        for (std::size_t b = a + 1; b < colliders.size(); ++b) {
            Engine::PhysicsWorld::Current().IgnoreCollision(colliders[a], colliders[b]);
        }
    }
    m_hipsJoint.Reset(physics->Hips().Joint.Get());
    if (!m_hipsJoint) {
        throw Engine::InvalidOperationError(
            fmt::format("{0}: the physics rig's hips have no configurable joint", GetSceneObject().Name()));
    }
    // Only the x axis is read, so the character is expected to be scaled evenly. Zero, negative,
    // NaN and infinite scales fall back to 1, since they would give unusable masses.
    float scale = GetSceneObject().GetTransform().LossyScale().x;
    if (!std::isfinite(scale) || scale <= 0) {
        Engine::Log::Error(
            fmt::format("{0}: a character scale of {1} is taken as 1", GetSceneObject().Name(), scale));
        scale = 1;
    }
    // Strength has to grow with weight: at scale 2 a mass of 3 becomes 6, the rig drive multiplier
    // becomes 2 and the balance drive is doubled.
    for (Engine::Rigidbody* body : physics->Rigidbodies()) {
        body->SetMass(body->Mass() * scale);
    }
    _rigDriveSettings.multiplier = scale;
    _groundedBalanceDrive = _groundedBalanceDrive * scale;
    SetPhysicsEnabled(true);
}

// Pitch and roll are dropped: a heading of -90 becomes 270 and is rebuilt as a turn about the up
// axis. A heading that is not finite keeps the previous target. Before Init has found the hip
// joint, the value is only stored.
void ActiveRagdoll::SetTargetRotation(Engine::Quaternion rotation) {
    float heading = Engine::ToEulerDegrees(rotation).y;
    if (!std::isfinite(heading)) {
        return;
    }
    if (heading < 0) {
        heading += 360;
    }
    m_targetRotation = glm::angleAxis(glm::radians(heading), Engine::Vectors::Up);
    if (Engine::ConfigurableJoint* joint = m_hipsJoint.Get()) {
        Tavrin::Core::Runtime::ConfigurableJointExt::SetTargetRotation(*joint, m_targetRotation,
                                                                       m_hipsInitialRotation);
    }
}

void ActiveRagdoll::SetAlignToAnimations(bool align) {
    if (align == m_alignToAnimations) {
        return;
    }
    m_alignToAnimations = align;
    // OnPhysicsStep stops calling PhysicsMimic once this flag is off, so the last drives would
    // keep pulling toward an old pose if they were not zeroed here.
    if (!align) {
        if (RigController* physics = m_physicsRig.Get()) {
            physics->SetJointDrives(DefaultNamespace::RigDriveConfig::Zero());
        }
    }
    RestorePhysicsRigReferencePose();
}

void ActiveRagdoll::SetPhysicsEnabled(bool enabled) {
    if (enabled == m_physicsEnabled) {
        return;
    }
    m_physicsEnabled = enabled;
    RigController* physics = m_physicsRig.Get();
    if (physics) {
        for (Engine::Rigidbody* body : physics->Rigidbodies()) {
            body->SetIsKinematic(!enabled);
        }
    }
    // Velocities are cleared after the bodies have become dynamic, so they start from rest.
    if (enabled) {
        if (physics) {
            for (Engine::Rigidbody* body : physics->Rigidbodies()) {
                body->SetVelocity(Engine::Vector3(0));
                body->SetAngularVelocity(Engine::Vector3(0));
            }
        }
        // Ties the hips to the character's own object. Keeping the joint in m_pin lets the
        // disabling branch destroy this very joint, so repeated switching does not pile up pins.
        auto* pin = GetSceneObject().AddComponent<Engine::FixedJoint>();
        if (pin && physics) {
            pin->SetConnectedBody(physics->Hips().Rigidbody.Get());
        }
        m_pin.Reset(pin);
    } else if (Engine::FixedJoint* pin = m_pin.Get()) {
        Engine::Destroy(pin);
        m_pin.Reset();
    }
    RestorePhysicsRigReferencePose();
}

// The clip is sampled onto the animation rig first and the body copies the result; the other order
// would copy the old pose. With no clip set, the animation rig's current pose is copied. Does
// nothing unless both rigs exist.
void ActiveRagdoll::RestorePhysicsRigReferencePose() {
    RigController* animation = m_animationRig.Get();
    RigController* physics = m_physicsRig.Get();
    if (!animation || !physics) {
        return;
    }
    if (_referencePose) {
        _referencePose->SampleOnto(animation->GetTransform(), _referencePoseTime);
    }
    physics->Mimic(*animation, true);
}

void ActiveRagdoll::OnPhysicsStep() {
    RigController* physics = m_physicsRig.Get();
    if (!physics || !Owner()) {
        return;
    }
    m_grounded = physics->HasCollision();
    if (Engine::ConfigurableJoint* hips = m_hipsJoint.Get()) {
        // Chosen anew each step: airborne, or with balance switched off, the hips get a zero drive
        // and nothing holds them upright. This comes before the animation rig check, so balance
        // works without that rig.
        const DefaultNamespace::JointDriveConfig balance = m_grounded && m_balanceEnabled
                                                               ? _groundedBalanceDrive
                                                               : DefaultNamespace::JointDriveConfig::Zero();
        RigController::SetDrives(*hips, balance.ToJointDrive());
    }
    RigController* animation = m_animationRig.Get();
    if (!animation) {
        return;
    }
    if (m_alignToAnimations && m_physicsEnabled) {
        physics->PhysicsMimic(*animation, _rigDriveSettings);
    }
    // Comes last, so the animation rig is synced after this step's drives have been set.
    animation->SyncToPhysics(*physics);
}

void ActiveRagdoll::OnLateUpdate() {
    RigController* physics = m_physicsRig.Get();
    RigController* animation = m_animationRig.Get();
    // The counterpart of the test in OnPhysicsStep: joints drive the body while physics is on, and
    // the pose is copied straight onto it while physics is off.
    if (physics && animation && m_alignToAnimations && !m_physicsEnabled) {
        physics->Mimic(*animation, false);
    }
}

void ActiveRagdoll::ReleaseAnimationRig() {
    Engine::Transform* rigRoot = m_animationRigRoot.Get();
    // Cleared before the early return, so a second call finds no root and cannot release the same
    // rig twice.
    m_animationRigRoot.Reset();
    if (!rigRoot) {
        return;
    }
    // The rig outlives this character: nothing of it may keep calling into the character.
    if (RigController* rig = m_animationRig.Get()) {
        rig->BoneBreaked.Clear();
    }
    for (AnimationEventsReceiver* receiver :
         rigRoot->Owner().GetComponentsInChildren<AnimationEventsReceiver>(true)) {
        receiver->ClearSubscriptions();
    }
    if (_animationRigPool.IsValid() && _animationRigPool.Pool()->IsBuilt()) {
        _animationRigPool.Release(rigRoot);
    }
}

void ActiveRagdoll::OnDestroy() {
    ReleaseAnimationRig();
}

} // namespace Game::Scripts::Runtime::Characters
