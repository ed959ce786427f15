#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/Internal/BulletMath.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// What Bullet objects point back to (btCollisionObject user index).
enum RecordKind { KindBody = 1, KindCollider = 2 };

struct BodyRecord;

// Each record watches its object's transform, so a pose push visits only what moved.
struct ColliderRecord : PoseWatch {
    Collider* collider = nullptr;
    PhysicsWorld::Impl* impl = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    Vector3 builtScale{1};
    bool shapeDirty = true;
    // Solid collider of a body: its child slot in the body's compound.
    BodyRecord* body = nullptr;
    int childIndex = -1;
    // Pose of the collider's object relative to the body's object, as last built.
    btTransform relative = btTransform::getIdentity();
    // Static solid colliders and every trigger have an object of their own.
    std::unique_ptr<btCollisionObject> object;
    std::uint64_t poseVersion = 0;
    int layer = 0;
    // Whether a component hears about this collider, as of dispatch step heardStep.
    std::uint64_t heardStep = 0;
    bool heard = false;
};

struct BodyRecord : PoseWatch {
    Rigidbody* body = nullptr;
    // Creation order: pushes visit moved bodies in the order of the body list.
    std::uint64_t serial = 0;
    // Placed by a push between steps: the next step's push keeps it still unless it moves again.
    bool placedBetweenSteps = false;
    // Listed in the world's awaitingStep: pushed, and nothing to do before the step's push.
    bool awaitingStep = false;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCollisionShape> shape; // compound, or empty without colliders
    std::vector<ColliderRecord*> solids;     // compound children in order
    std::vector<ColliderRecord*> triggers;   // trigger colliders that ride on the body
    bool compoundDirty = true;
    bool inWorld = false;
    bool wasKinematic = false;
    // Pivot (object) frame to centre-of-mass frame.
    btTransform com = btTransform::getIdentity();
    Vector3 localInertia{1};
    Vector3 pendingLinear{0};  // velocity change gathered since the last step
    Vector3 pendingAngular{0}; // angular velocity change, world
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition{0};
    Quaternion moveRotation{1, 0, 0, 0};
    std::uint64_t writtenVersion = 0;
    Vector3 preStepVelocity{0};
    std::uint32_t layerBits = 1;
    int depth = 0;
    int writeOrder = 0;
    // Dynamic bodies jointed to this one, as of the world's jointVersion partnersVersion.
    std::vector<btRigidBody*> dynamicPartners;
    std::uint64_t partnersVersion = 0;

    btTransform PivotTransform() const { return rb->getWorldTransform() * com.inverse(); }
};

struct JointRecord {
    Joint* joint = nullptr;
    // The joint as a configurable one (its kind never changes), so a step casts nothing.
    ConfigurableJoint* configurable = nullptr;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    std::vector<std::unique_ptr<btJointFeedback>> feedback;
    // Whether the joint's own body is Bullet's body A in each constraint.
    std::vector<bool> ownIsA;
    BodyRecord* own = nullptr;
    BodyRecord* other = nullptr;
    bool dirty = true;
    // Take the start pose (and the auto-configured anchor) at the next build.
    bool recapture = true;
    // Relative rotation of own body to the connected body (or world) when built; drive targets
    // are measured from it.
    btQuaternion startRelative = btQuaternion::getIdentity();
    btQuaternion startWorld = btQuaternion::getIdentity();
    // Anchor of this joint in own body's centre-of-mass frame, and in the connected one's.
    btVector3 anchorOwn{0, 0, 0};
    btVector3 anchorOther{0, 0, 0};
};

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    // Records whose transforms went stale since the last push (gaps where a record left); declared
    // before the records, which leave them as they go.
    std::vector<PoseWatch*> movedColliders;
    std::vector<PoseWatch*> movedBodies;
    // Kinematic bodies moved or placed between steps, already pushed for queries: the step's push
    // takes them again (a change in between queues them as usual).
    std::vector<BodyRecord*> awaitingStep;
    // The queue being taken, by record order.
    std::vector<std::pair<std::uint64_t, PoseWatch*>> taking;
    // Compounds a push found changed, rebuilt at its end.
    std::vector<BodyRecord*> reshaped;
    std::uint64_t layerChangesSeen = 0;
    std::uint64_t destroyMarksSeen = 0;
    std::uint64_t bodySerials = 0;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<JointRecord>> joints;
    // Bumped whenever a constraint comes or goes or a body turns kinematic or back.
    std::uint64_t jointVersion = 1;
    bool structureDirty = false;
    // Shapes replaced since the last flush; compounds may still point at them.
    std::vector<std::unique_ptr<btCollisionShape>> retired;

    std::uint32_t layerMatrix[32];

    // Touching and overlapping pairs of the last step, sorted by (lower serial, higher serial); the
    // scratch lists of the next step keep their capacity.
    struct PairEntry {
        std::uint64_t key = 0;
        ColliderRecord* a = nullptr; // the older collider
        ColliderRecord* b = nullptr;
    };
    std::vector<PairEntry> contacts, triggers;
    std::vector<PairEntry> scratchContacts, scratchTriggers;
    // Contact points of the pairs someone hears about, seen from the older collider.
    struct PointEntry {
        std::uint64_t key = 0;
        std::uint32_t seq = 0;
        float impulse = 0;
        ContactPoint point;
    };
    std::vector<PointEntry> points;
    std::uint64_t dispatchStep = 0;
    float lastDt = 0.02f;

    // Queries sync only when something changed since the last sync or step.
    std::uint64_t syncedChanges = 0;
    std::uint64_t syncedDestroys = 0;
    bool posesDirty = false;
    // Bodies the last step moved; their broadphase boxes are refreshed before the next query.
    std::vector<BodyRecord*> moved;
    // Scratch of the running query.
    std::vector<const btCollisionObject*> queryObjects;

    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
        if (a > b) {
            std::swap(a, b);
        }
        return (static_cast<std::uint64_t>(a) << 32) | b;
    }
    static bool PairIgnored(const Collider* a, const Collider* b) {
        if (a->m_ignored.empty() || b->m_ignored.empty()) {
            return false;
        }
        const Collider* shorter = a->m_ignored.size() <= b->m_ignored.size() ? a : b;
        const Collider* other = shorter == a ? b : a;
        auto it = std::lower_bound(shorter->m_ignored.begin(), shorter->m_ignored.end(), other->Serial(),
                                   [](const Collider* c, std::uint32_t s) { return c->Serial() < s; });
        return it != shorter->m_ignored.end() && *it == other;
    }
    bool LayersCollide(int la, int lb) const { return (layerMatrix[la & 31] >> (lb & 31)) & 1u; }
    bool CollidersMayTouch(const ColliderRecord& a, const ColliderRecord& b) const;

    BodyRecord* FindBodyRecord(const Rigidbody* b) const;
    ColliderRecord* FindColliderRecord(const Collider* c) const;
    Rigidbody* ResolveBody(const Collider* c) const;
    void Attach(ColliderRecord& rec);
    void Detach(ColliderRecord& rec);
    void RemoveFromWorld(BodyRecord& b);
    void AddToWorld(BodyRecord& b);
    void RebuildShape(ColliderRecord& rec);
    void RebuildCompound(BodyRecord& b);
    void MakeStaticObject(ColliderRecord& rec);
    void UpdateBodyFlags(BodyRecord& b);
    void FlushStructure();
    void PushPoses(bool forStep, float dt);
    void PushLayer(ColliderRecord& c);
    void PushCollider(ColliderRecord& c);
    void PushBody(BodyRecord& b, bool forStep);
    void MarkReshaped(BodyRecord& b);
    void ApplyForces(float dt);
    void WriteBack();
    void PrepareQuery();
    void MarkSynced();
    void BuildJoint(JointRecord& j);
    void DestroyJointConstraints(JointRecord& j);
    void UpdateDrives(float dt);
    void CheckBreaks(float dt);
    void Project();
    void DispatchContacts();
    bool Heard(ColliderRecord& rec);
    void MarkJointsOf(BodyRecord& b);
    // A moved kinematic body drags what is jointed to it; Bullet wakes the contacts of kinematic
    // bodies but not their constraints, so a chain asleep on a moving anchor is woken here.
    void WakeJointPartners(BodyRecord& kinematic);

    // Resolves the collider of a manifold side.
    ColliderRecord* SideCollider(const btCollisionObject* obj, int childIndex) const;
    btTransform ColliderWorld(const ColliderRecord& rec) const;
};

// Bullet's shape pointer carries the collider record.
inline ColliderRecord* RecordOf(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

Vector3 AbsScale(const Transform& t);
// The collider's object pose without scale.
btTransform PivotOf(const Transform& t);

} // namespace Engine
