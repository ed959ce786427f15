#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

class Joint;

// Settings of a physics world. SetSettings refuses a set with a value that cannot work (named in
// the logged error) and keeps the settings it had.
struct PhysicsSettings {
    /// Acceleration of every body that uses gravity (unit: m/s^2).
    Vector3 gravity{0, -9.81f, 0};
    /// Position iterations of the solver per step, 0 or more (bodies may ask for more).
    int solverIterations = 6;
    /// Velocity iterations per step, 0 or more (kept for bodies' settings; Bullet solves velocities
    /// in one pass).
    int solverVelocityIterations = 1;
    /// Whether queries report triggers when they say UseGlobal.
    bool queriesHitTriggers = true;
    /// Contacts whose gap is at most this count as touching, 0 or more (unit: m).
    float contactOffset = 0.01f;
    /// Friction coefficient of colliders without a material, 0 or more (no unit).
    float defaultFriction = 0.6f;
    /// Restitution of colliders without a material, 0 or more (no unit; 1 keeps the speed).
    float defaultBounciness = 0;
};

// Counts for tests and tools.
struct PhysicsStats {
    int bodies = 0;
    int colliders = 0;
    int joints = 0;
    int contactPairs = 0;
    int triggerPairs = 0;
};

// The rigid-body world of one runtime, stepped in the runtime's physics step after the
// components' physics-step callbacks. One step: push static and kinematic poses (and teleports of
// dynamic bodies whose transform was set), apply gathered forces and drag, step Bullet once by the
// fixed step, write dynamic poses back to the transforms, then joint breaks, collision and trigger
// callbacks, each in a stable order.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running runtime's world (made on first use).
    static PhysicsWorld& Current();

    const PhysicsSettings& Settings() const { return m_settings; }
    void SetSettings(const PhysicsSettings& settings);
    Vector3 Gravity() const { return m_settings.gravity; }
    void SetGravity(Vector3 gravity);

    // 32 layers; every pair collides until told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    std::uint32_t LayerCollisionMask(int layer) const;

    // Ignored pairs last until either collider is destroyed.
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    // Queries see the transforms as they are now.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 LayerMask mask = LayerMask::All(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray crosses, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = LayerMask::All(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere; colliders it overlaps at the origin are not reported.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit = nullptr,
                    float maxDistance = std::numeric_limits<float>::infinity(),
                    LayerMask mask = LayerMask::All(),
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit>
    SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                  float maxDistance = std::numeric_limits<float>::infinity(),
                  LayerMask mask = LayerMask::All(),
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the sphere, in creation order of the colliders.
    std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first results.size() of OverlapSphere; returns how many were written.
    int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                              LayerMask mask = LayerMask::All(),
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool CheckSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Pushes pending structure changes and transform poses into the backend without stepping.
    void SyncTransforms();
    // One step of dt seconds, as the runtime's physics step does with the fixed step.
    void Simulate(float dt);
    PhysicsStats Stats() const;

    void OnPhysicsStep() override;

    struct Impl;

private:
    // The physics components register and report their changes; nothing else reaches in.
    friend class Rigidbody;
    friend class Collider;
    friend class Joint;

    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    void ColliderChanged(Collider* collider);
    void BodyChanged(Rigidbody* body, bool rebuild);
    void JointChanged(Joint* joint);
    void HierarchyChanged(Component* component);
    Impl& Internals() { return *m_impl; }

    void PurgeDestroyed();

    PhysicsSettings m_settings;
    std::unique_ptr<Impl> m_impl;
};

// Shorthands on the running runtime's world.
struct Physics {
    static PhysicsWorld& World() { return PhysicsWorld::Current(); }
    static Vector3 Gravity() { return World().Gravity(); }
    static void SetGravity(Vector3 g) { World().SetGravity(g); }
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask mask = LayerMask::All(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return World().Raycast(origin, direction, hit, maxDistance, mask, triggers);
    }
    static std::vector<RaycastHit>
    RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
               LayerMask mask = LayerMask::All(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return World().RaycastAll(origin, direction, maxDistance, mask, triggers);
    }
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit = nullptr,
                           float maxDistance = std::numeric_limits<float>::infinity(),
                           LayerMask mask = LayerMask::All(),
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return World().SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
    }
    static std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return World().OverlapSphere(center, radius, mask, triggers);
    }
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     LayerMask mask = LayerMask::All(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return World().OverlapSphereNonAlloc(center, radius, results, mask, triggers);
    }
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true) {
        World().IgnoreCollision(a, b, ignore);
    }
    static bool GetIgnoreCollision(const Collider* a, const Collider* b) {
        return World().GetIgnoreCollision(a, b);
    }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        World().IgnoreLayerCollision(a, b, ignore);
    }
    static bool GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }
    static void SyncTransforms() { World().SyncTransforms(); }
};

} // namespace Engine
