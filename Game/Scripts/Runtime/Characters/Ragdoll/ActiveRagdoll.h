/*
 * Declares the component that holds a character's two rigs and the switches that decide how one
 * follows the other. The underscore fields are configuration, part of which Init rescales, while
 * the m_ fields are runtime references and flags. Setters for alignment and physics act at once
 * and reset the pose, whereas the balance flag is only read at the next physics step.
 */
#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/FeetsFrictionAdapter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/JointDriveConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigDriveConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/SolverSettings.h"

namespace Engine {
class ConfigurableJoint;
class FixedJoint;
class Transform;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {

// The two rigs of a character: an invisible animated copy from a pool, and the physics body whose
// joints are driven toward the animated pose every physics step, held upright while grounded.
class ActiveRagdoll : public CharacterModule {
public:
    static constexpr int kExecutionOrder = -200;

    // Null when no rig came from the pool or its controller is gone, so callers must check.
    RigController* AnimationRig() const { return m_animationRig.Get(); }
    RigController* PhysicsRig() const { return m_physicsRig.Get(); }

    Engine::Quaternion TargetRotation() const { return m_targetRotation; }
    // Keeps only the heading.
    void SetTargetRotation(Engine::Quaternion rotation);
    bool AlignToAnimations() const { return m_alignToAnimations; }
    void SetAlignToAnimations(bool align);
    bool PhysicsEnabled() const { return m_physicsEnabled; }
    void SetPhysicsEnabled(bool enabled);
    bool BalanceEnabled() const { return m_balanceEnabled; }
    void SetBalanceEnabled(bool enabled) { m_balanceEnabled = enabled; }
    bool Grounded() const { return m_grounded; }
    const DefaultNamespace::RigDriveConfig& RigDriveSettings() const { return _rigDriveSettings; }
    // Once Init has run this already includes the character's scale and must not be scaled again.
    const DefaultNamespace::JointDriveConfig& GroundedBalanceDrive() const { return _groundedBalanceDrive; }

    void RestorePhysicsRigReferencePose();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ActiveRagdoll>& type);

protected:
    void Init() override;

private:
    void ReleaseAnimationRig();

    SolverSettings _solverSettings = SolverSettings::Default();
    Tavrin::Pooling::Runtime::PoolObjectReference<Engine::Transform> _animationRigPool;
    RigController::Settings _animationRigSettings;
    RigController::Settings _physicsRigSettings;
    Ragdoll::FeetsFrictionAdapter::Settings _feetsFrictionAdapterSettings;
    Engine::Ref<Engine::SceneObject> _physicsRigRoot;
    DefaultNamespace::RigDriveConfig _rigDriveSettings = DefaultNamespace::RigDriveConfig::Default();
    // Optional; without it a restore uses whatever pose the animation rig has.
    Engine::AnimationClip* _referencePose = nullptr;
    float _referencePoseTime = 1;
    DefaultNamespace::JointDriveConfig _groundedBalanceDrive = DefaultNamespace::JointDriveConfig::Default();

    Engine::Ref<Engine::Transform> m_animationRigRoot;
    Engine::Ref<RigController> m_animationRig;
    Engine::Ref<RigController> m_physicsRig;
    Engine::Ref<Engine::ConfigurableJoint> m_hipsJoint;
    // Identity until Init reads the real rotation of the hips.
    Engine::Quaternion m_hipsInitialRotation{1, 0, 0, 0};
    Engine::Quaternion m_targetRotation{1, 0, 0, 0};
    // The joint made by SetPhysicsEnabled; empty again once physics is switched off.
    Engine::Ref<Engine::FixedJoint> m_pin;
    bool m_alignToAnimations = true;
    bool m_physicsEnabled = true;
    bool m_balanceEnabled = true;
    // Refreshed in OnPhysicsStep from the body's collisions, so between steps it shows the state
    // of the last one.
    bool m_grounded = false;
};

} // namespace Game::Scripts::Runtime::Characters
