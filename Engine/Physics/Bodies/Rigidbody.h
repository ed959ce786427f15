#pragma once

#include <vector>

#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class PhysicsWorld;
struct BodyRecord;
template <typename T>
class TypeBuilder;

// A simulated body. Its object's enabled colliders, and those of its children down to the next
// body, form its shape. Dynamic bodies write their pose to the transform after each step;
// kinematic bodies follow the transform (or MovePosition/MoveRotation) and push dynamic ones.
class Rigidbody : public Component {
public:
    /// Most bodies one scene or template file may make; the shipped levels stay below 100.
    static constexpr int MostPerFile = 512;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    // Linear and angular drag: each step v *= 1 / (1 + dt * drag).
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag < 0 ? 0 : drag; }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool FreezeRotation() const { return HasFlag(m_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    // Radians per second.
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float value) { m_maxAngularVelocity = value < 0 ? 0 : value; }
    // The world solves with the largest iteration count among its bodies and its own setting.
    int SolverIterations() const { return m_solverIterations; }
    void SetSolverIterations(int n) { m_solverIterations = n < 1 ? 1 : n; }
    int SolverVelocityIterations() const { return m_solverVelocityIterations; }
    void SetSolverVelocityIterations(int n) { m_solverVelocityIterations = n < 1 ? 1 : n; }
    // Energy (per unit mass) below which the body may fall asleep; 0 keeps it awake.
    float SleepThreshold() const { return m_sleepThreshold; }
    void SetSleepThreshold(float value);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // The body's pose (its object's pivot): the transform's until the body is in the world.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Moves the body (and its transform) at once, keeping its velocity.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void Teleport(Vector3 position, Quaternion rotation);
    // Kinematic bodies: reach this pose during the next step, pushing what is in the way.
    // Dynamic bodies: teleport.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Centre of mass in the object's local space (from the colliders) and in world space.
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;
    // Principal moments of inertia about the centre of mass, in the object's axes.
    Vector3 InertiaTensor() const;

    // Forces are gathered and applied at the start of the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Pushes away from position with force falling off linearly to zero at radius (radius 0: no
    // falloff). The direction is taken from a point upwardsModifier below the position, so the
    // push lifts. Distance is measured to the body's bounds.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The colliders that currently form the body's shape, triggers included.
    std::vector<Collider*> AttachedColliders() const;
    // World box around the attached colliders (empty at the position when there are none).
    Bounds GetBounds() const;
    bool IsInWorld() const { return m_record != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    static void Reflect(TypeBuilder<Rigidbody>& type);

private:
    friend class PhysicsWorld;

    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    float m_maxAngularVelocity = 7;
    int m_solverIterations = 6;
    int m_solverVelocityIterations = 1;
    float m_sleepThreshold = 0.005f;

    PhysicsWorld* m_world = nullptr;
    BodyRecord* m_record = nullptr;
};

} // namespace Engine
