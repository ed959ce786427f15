#pragma once

#include <limits>

#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class PhysicsWorld;
struct JointRecord;
template <typename T>
class TypeBuilder;

// Ties the body on this object to a connected body, or to the world when there is none. A joint
// breaks when the force or the torque it applied in a step exceeds its limit: it leaves the
// world, OnJointBreak is raised on its object and it is destroyed at the end of the frame.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // Anchor in this object's local space.
    Vector3 Anchor() const { return m_anchor; }
    void SetAnchor(Vector3 anchor);
    // Anchor in the connected body's local space (world space without one).
    Vector3 ConnectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor);
    // When on, the connected anchor is taken from the current pose whenever the joint is built.
    bool AutoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // Main axis in this object's local space.
    Vector3 Axis() const { return m_axis; }
    void SetAxis(Vector3 axis);
    float BreakForce() const { return m_breakForce; }
    void SetBreakForce(float force) { m_breakForce = force; }
    float BreakTorque() const { return m_breakTorque; }
    void SetBreakTorque(float torque) { m_breakTorque = torque; }
    // Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return m_enableCollision; }
    void SetEnableCollision(bool on);

    // Force and torque (about the anchor) the joint applied to this body in the last step.
    Vector3 CurrentForce() const { return m_currentForce; }
    Vector3 CurrentTorque() const { return m_currentTorque; }
    bool IsBroken() const { return m_broken; }
    bool IsInWorld() const { return m_record != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Joint>& type);

protected:
    // Forces a rebuild of the backend before the next step.
    void Changed();
    // Values the running constraint reads each step; no rebuild.
    void Tuned();

private:
    friend class PhysicsWorld;
    friend struct JointBuilder;

    Ref<Rigidbody> m_connectedBody;
    Vector3 m_anchor{0};
    Vector3 m_connectedAnchor{0};
    bool m_autoConfigureConnectedAnchor = true;
    Vector3 m_axis{1, 0, 0};
    float m_breakForce = std::numeric_limits<float>::infinity();
    float m_breakTorque = std::numeric_limits<float>::infinity();
    bool m_enableCollision = false;

    Vector3 m_currentForce{0};
    Vector3 m_currentTorque{0};
    bool m_broken = false;

protected:
    PhysicsWorld* m_world = nullptr;
    JointRecord* m_record = nullptr;
};

// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {
public:
    static void Reflect(TypeBuilder<FixedJoint>& type);
};

// Pulls the anchors together when their distance leaves [minDistance, maxDistance] (widened by
// tolerance); rotation is free.
class SpringJoint : public Joint {
public:
    // A changed value wakes the two bodies (a sleeping chain answers a new setting); the same value
    // leaves them be.
    float Spring() const { return m_spring; }
    void SetSpring(float spring) { Tune(m_spring, spring); }
    float Damper() const { return m_damper; }
    void SetDamper(float damper) { Tune(m_damper, damper); }
    float MinDistance() const { return m_minDistance; }
    void SetMinDistance(float d) { Tune(m_minDistance, d); }
    float MaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float d) { Tune(m_maxDistance, d); }
    float Tolerance() const { return m_tolerance; }
    void SetTolerance(float t) { Tune(m_tolerance, t); }
    // Current distance between the two anchors in world space.
    float CurrentDistance() const;
    static void Reflect(TypeBuilder<SpringJoint>& type);

private:
    void Tune(float& field, float value) {
        value = value < 0 ? 0 : value;
        if (field != value) {
            field = value;
            Tuned();
        }
    }

    float m_spring = 10;
    float m_damper = 0.2f;
    float m_minDistance = 0;
    float m_maxDistance = 0;
    float m_tolerance = 0.025f;
};

// Six axes, each locked, limited or free, with drives toward a target pose and velocity. The
// joint frame is (axis, secondaryAxis, axis x secondaryAxis) in this object's space, or in world
// space when configuredInWorldSpace. Target rotations are in the joint frame: the body reaches
// local rotation start * F * inverse(target) * inverse(F) (F the frame), or for world-space joints
// world rotation F * inverse(target) * inverse(F) * start.
class ConfigurableJoint : public Joint {
public:
    Vector3 SecondaryAxis() const { return m_secondaryAxis; }
    void SetSecondaryAxis(Vector3 axis);
    bool ConfiguredInWorldSpace() const { return m_configuredInWorldSpace; }
    void SetConfiguredInWorldSpace(bool on);
    // Rotation of the joint frame relative to the object (or world): X = axis, Y = secondary.
    Quaternion FrameRotation() const;

    ConfigurableJointMotion XMotion() const { return m_xMotion; }
    ConfigurableJointMotion YMotion() const { return m_yMotion; }
    ConfigurableJointMotion ZMotion() const { return m_zMotion; }
    ConfigurableJointMotion AngularXMotion() const { return m_angularXMotion; }
    ConfigurableJointMotion AngularYMotion() const { return m_angularYMotion; }
    ConfigurableJointMotion AngularZMotion() const { return m_angularZMotion; }
    void SetXMotion(ConfigurableJointMotion m);
    void SetYMotion(ConfigurableJointMotion m);
    void SetZMotion(ConfigurableJointMotion m);
    void SetAngularXMotion(ConfigurableJointMotion m);
    void SetAngularYMotion(ConfigurableJointMotion m);
    void SetAngularZMotion(ConfigurableJointMotion m);

    SoftJointLimit LinearLimit() const { return m_linearLimit; }
    void SetLinearLimit(SoftJointLimit l);
    SoftJointLimitSpring LinearLimitSpring() const { return m_linearLimitSpring; }
    void SetLinearLimitSpring(SoftJointLimitSpring s);
    SoftJointLimit LowAngularXLimit() const { return m_lowAngularXLimit; }
    void SetLowAngularXLimit(SoftJointLimit l);
    SoftJointLimit HighAngularXLimit() const { return m_highAngularXLimit; }
    void SetHighAngularXLimit(SoftJointLimit l);
    SoftJointLimitSpring AngularXLimitSpring() const { return m_angularXLimitSpring; }
    void SetAngularXLimitSpring(SoftJointLimitSpring s);
    SoftJointLimit AngularYLimit() const { return m_angularYLimit; }
    void SetAngularYLimit(SoftJointLimit l);
    SoftJointLimit AngularZLimit() const { return m_angularZLimit; }
    void SetAngularZLimit(SoftJointLimit l);
    SoftJointLimitSpring AngularYZLimitSpring() const { return m_angularYZLimitSpring; }
    void SetAngularYZLimitSpring(SoftJointLimitSpring s);

    // Drives: read every step, no rebuild.
    Vector3 TargetPosition() const { return m_targetPosition; }
    void SetTargetPosition(Vector3 p) {
        m_targetPosition = p;
        Tuned();
    }
    Vector3 TargetVelocity() const { return m_targetVelocity; }
    void SetTargetVelocity(Vector3 v) {
        m_targetVelocity = v;
        Tuned();
    }
    Quaternion TargetRotation() const { return m_targetRotation; }
    void SetTargetRotation(Quaternion q) {
        m_targetRotation = q;
        Tuned();
    }
    // Radians per second about the joint frame's axes.
    Vector3 TargetAngularVelocity() const { return m_targetAngularVelocity; }
    void SetTargetAngularVelocity(Vector3 v) {
        m_targetAngularVelocity = v;
        Tuned();
    }
    JointDrive XDrive() const { return m_xDrive; }
    JointDrive YDrive() const { return m_yDrive; }
    JointDrive ZDrive() const { return m_zDrive; }
    void SetXDrive(JointDrive d) {
        m_xDrive = d;
        Tuned();
    }
    void SetYDrive(JointDrive d) {
        m_yDrive = d;
        Tuned();
    }
    void SetZDrive(JointDrive d) {
        m_zDrive = d;
        Tuned();
    }
    RotationDriveMode GetRotationDriveMode() const { return m_rotationDriveMode; }
    void SetRotationDriveMode(RotationDriveMode m) {
        m_rotationDriveMode = m;
        Tuned();
    }
    JointDrive AngularXDrive() const { return m_angularXDrive; }
    void SetAngularXDrive(JointDrive d) {
        m_angularXDrive = d;
        Tuned();
    }
    JointDrive AngularYZDrive() const { return m_angularYZDrive; }
    void SetAngularYZDrive(JointDrive d) {
        m_angularYZDrive = d;
        Tuned();
    }
    JointDrive SlerpDrive() const { return m_slerpDrive; }
    void SetSlerpDrive(JointDrive d) {
        m_slerpDrive = d;
        Tuned();
    }

    JointProjectionMode ProjectionMode() const { return m_projectionMode; }
    void SetProjectionMode(JointProjectionMode m) { m_projectionMode = m; }
    float ProjectionDistance() const { return m_projectionDistance; }
    void SetProjectionDistance(float d) { m_projectionDistance = d; }
    // Degrees.
    float ProjectionAngle() const { return m_projectionAngle; }
    void SetProjectionAngle(float a) { m_projectionAngle = a; }

    static void Reflect(TypeBuilder<ConfigurableJoint>& type);

private:
    friend struct JointBuilder;
    friend class DriveConstraint;

    Vector3 m_secondaryAxis{0, 1, 0};
    bool m_configuredInWorldSpace = false;
    ConfigurableJointMotion m_xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion m_yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion m_zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion m_angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion m_angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion m_angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit m_linearLimit{};
    SoftJointLimitSpring m_linearLimitSpring{};
    SoftJointLimit m_lowAngularXLimit{};
    SoftJointLimit m_highAngularXLimit{};
    SoftJointLimitSpring m_angularXLimitSpring{};
    SoftJointLimit m_angularYLimit{};
    SoftJointLimit m_angularZLimit{};
    SoftJointLimitSpring m_angularYZLimitSpring{};
    Vector3 m_targetPosition{0};
    Vector3 m_targetVelocity{0};
    Quaternion m_targetRotation{1, 0, 0, 0};
    Vector3 m_targetAngularVelocity{0};
    JointDrive m_xDrive{0, 0, std::numeric_limits<float>::max()};
    JointDrive m_yDrive{0, 0, std::numeric_limits<float>::max()};
    JointDrive m_zDrive{0, 0, std::numeric_limits<float>::max()};
    RotationDriveMode m_rotationDriveMode = RotationDriveMode::XYAndZ;
    JointDrive m_angularXDrive{0, 0, std::numeric_limits<float>::max()};
    JointDrive m_angularYZDrive{0, 0, std::numeric_limits<float>::max()};
    JointDrive m_slerpDrive{0, 0, std::numeric_limits<float>::max()};
    JointProjectionMode m_projectionMode = JointProjectionMode::None;
    float m_projectionDistance = 0.1f;
    float m_projectionAngle = 180;
};

} // namespace Engine
