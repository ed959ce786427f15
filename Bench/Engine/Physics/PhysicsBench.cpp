// Time per physics step of the game's two heavy scenes: ragdolls driven toward a moving pose, and
// ropes of spring-jointed segments; and time per ray and sphere cast in the ragdoll scene with a
// level of static boxes. The ragdoll scene is also built directly in Bullet, with what our layer
// builds: one compound per body holding its capsule, a limit constraint and a soft angular drive per
// joint with force feedback, per-body gravity, drag and spin clamps each step and the poses read
// back after it. What the direct build leaves out is our layer's own work: transforms, pose sync
// and contact bookkeeping.
#include <cmath>
#include <memory>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"

using namespace Engine;

namespace {

// Thirty ragdolls of 11 bones make 330 bodies and 300 joints in either build, because the pelvis
// has no joint of its own.
constexpr int kRagdolls = 30;
// Fifty steps make one simulated second. The same value feeds the swing of the target pose, so
// changing it also changes how far the targets move between two steps.
constexpr float kStep = 0.02f;

// One row of the skeleton that both builds read, so a change here alters the two scenes alike.
// Lengths include the round caps, so length must be at least twice the radius.
struct BoneSpec {
    const char* name;
    int parent;    // index into the table, -1 for the pelvis
    Vector3 pivot; // joint point, relative to the parent's pivot (the pelvis: world offset)
    int axis;      // capsule direction
    float length;  // capsule height
    float radius;
    // Zero centres the capsule on the pivot, as for the pelvis.
    float sign; // capsule lies along +axis or -axis from the pivot
    float mass;
};

const BoneSpec kBones[11] = {
    {"pelvis", -1, {0, 1.0f, 0}, 0, 0.34f, 0.12f, 0, 10},
    {"spine", 0, {0, 0.1f, 0}, 1, 0.4f, 0.12f, 1, 10},
    {"head", 1, {0, 0.45f, 0}, 1, 0.26f, 0.1f, 1, 5},
    {"upperArmL", 1, {-0.2f, 0.35f, 0}, 0, 0.3f, 0.05f, -1, 2},
    {"lowerArmL", 3, {-0.3f, 0, 0}, 0, 0.3f, 0.045f, -1, 1.5f},
    {"upperArmR", 1, {0.2f, 0.35f, 0}, 0, 0.3f, 0.05f, 1, 2},
    {"lowerArmR", 5, {0.3f, 0, 0}, 0, 0.3f, 0.045f, 1, 1.5f},
    {"upperLegL", 0, {-0.1f, -0.05f, 0}, 1, 0.42f, 0.07f, -1, 7},
    {"lowerLegL", 7, {0, -0.44f, 0}, 1, 0.42f, 0.06f, -1, 4},
    {"upperLegR", 0, {0.1f, -0.05f, 0}, 1, 0.42f, 0.07f, -1, 7},
    {"lowerLegR", 9, {0, -0.44f, 0}, 1, 0.42f, 0.06f, -1, 4},
};

// Offset from the joint point to the middle of the capsule, in the bone's own axes. For upperArmL
// (axis 0, sign -1, length 0.3) it is (-0.15, 0, 0).
Vector3 CapsuleCenter(const BoneSpec& b) {
    Vector3 c(0);
    c[b.axis] = b.sign * b.length * 0.5f;
    return c;
}

// Six ragdolls per row, two units apart; the integer division picks the row. Ragdoll 13 gets
// column 1 and row 2, so (2, 0, 4). The thirty origins span x 0 to 10 and z 0 to 8, which centres
// them on the floor at (5, 4).
Vector3 RagdollOrigin(int i) {
    return Vector3((i % 6) * 2.0f, 0, (i / 6) * 2.0f);
}

// The pose the joints chase: a slow swing of every limb, different per ragdoll.
Vector3 TargetAngles(int ragdoll, int bone, int step) {
    // The two offsets shift the phase so that limbs and ragdolls don't swing together. The angles
    // are radians and peak at 0.5, 0.3 and 0.4, about 29, 17 and 23 degrees, which is inside the
    // joint limits of 60, 45 and 60.
    const float t = step * kStep + ragdoll * 0.37f + bone * 0.91f;
    return Vector3(0.5f * std::sin(t * 2.1f), 0.3f * std::sin(t * 1.3f), 0.4f * std::sin(t * 1.7f));
}

// The product turns about X first, then Y, then Z. Both scenes convert their targets through here,
// so they chase identical rotations.
Quaternion FromAngles(Vector3 a) {
    return glm::angleAxis(a.z, Vector3(0, 0, 1)) * glm::angleAxis(a.y, Vector3(0, 1, 0)) *
           glm::angleAxis(a.x, Vector3(1, 0, 0));
}

// A level's scenery: boxes on a 40 x 25 grid around the ragdolls, at two heights.
constexpr int kStaticBoxes = 1000;
constexpr float kBoxSize = 0.8f;
// Index 41 is column 1, row 1, giving (-27.5, 0.4, -27). Since a row has 40 boxes, odd indices are
// also odd columns: those boxes stand on floor level, from y 0 to 0.8, and the even columns hang
// from 2.0 to 2.8. An index of 1000 or more would land on a box already placed.
Vector3 StaticBoxPosition(int i) {
    const int x = i % 40, z = (i / 40) % 25;
    return Vector3(-30.0f + x * 2.5f, (i % 2) ? 0.4f : 2.4f, -30.0f + z * 2.5f + (x % 2) * 0.5f);
}

// The casts of one iteration: straight down onto the ragdolls, and level across the scene.
constexpr int kCasts = 16;
// Fills the three outputs from the index alone, so both cast benchmarks shoot the same 16 segments
// in each iteration.
void CastSegment(int i, Vector3& origin, Vector3& direction, float& distance) {
    if (i % 2 == 0) {
        // Stepping by 7 through 30 spreads the eight downward casts over different ragdolls: 0, 7,
        // 14, 21, 28, 5, 12 and 19.
        const int r = (i / 2 * 7) % kRagdolls;
        origin = RagdollOrigin(r) + Vector3(0.05f * i, 6, 0.1f);
        direction = Vector3(0, -1, 0);
        // From height 6 this reaches y = -4, past the floor's top at y = 0, so a cast that misses
        // the ragdoll can still end on the floor.
        distance = 10;
    } else {
        // Along a row of the boxes, past the ragdolls for the last rows.
        origin = Vector3(-35, 0.5f, -30 + 2.5f * static_cast<float>(i) + 0.2f);
        // Normalized so that distance is a true length. The slight slant drifts the cast by about
        // 4 units in z over its 80 units, so it doesn't stay parallel to the row.
        direction = glm::normalize(Vector3(1, 0, 0.05f));
        distance = 80;
    }
}

// --- Through our layer --------------------------------------------------------------------------

struct LayerScene {
    // Declared before the pointer lists, so it is destroyed after them. The lists hold plain
    // pointers that this struct doesn't delete.
    Runtime runtime;
    // Indexed by ragdoll, then by joint in table order with the pelvis left out: entry 0 is the
    // spine's joint.
    std::vector<std::vector<ConfigurableJoint*>> joints;
    std::vector<Rigidbody*> pelvises;

    // Builds the floor, with its top at y = 0, then the ragdolls, then the requested number of
    // static boxes. Masses, limits, drive strength and iteration count repeat those of
    // DirectScene; change them in both or the two timings no longer describe the same scene.
    explicit LayerScene(int statics = 0) {
        auto* floor = SceneObject::Create("floor");
        floor->GetTransform().SetPosition({5, -0.5f, 4});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        for (int r = 0; r < kRagdolls; ++r) {
            std::vector<SceneObject*> objects;
            std::vector<Collider*> colliders;
            std::vector<ConfigurableJoint*> mine;
            for (const BoneSpec& b : kBones) {
                // The pelvis has parent -1, so it becomes a root object placed from the ragdoll's
                // origin. Other bones find their parent here because the table lists it earlier.
                SceneObject* parent = b.parent >= 0 ? objects[b.parent] : nullptr;
                auto* o = SceneObject::Create(b.name, parent);
                const Vector3 base = parent ? parent->GetTransform().Position() : RagdollOrigin(r);
                o->GetTransform().SetPosition(base + b.pivot);
                auto* body = o->AddComponent<Rigidbody>();
                if (!parent) {
                    pelvises.push_back(body);
                }
                body->SetMass(b.mass);
                // Same count as m_numIterations in the direct build; the spin limit on the next
                // line likewise equals the 30 that DirectScene::Step clamps to.
                body->SetSolverIterations(12);
                body->SetMaxAngularVelocity(30);
                auto* capsule = o->AddComponent<CapsuleCollider>();
                capsule->SetDirection(b.axis);
                capsule->SetHeight(b.length);
                capsule->SetRadius(b.radius);
                capsule->SetCenter(CapsuleCenter(b));
                colliders.push_back(capsule);
                if (parent) {
                    // The joint sits on the child and points at the parent. Its position is
                    // locked, so the bones can only turn against each other within the angular
                    // limits.
                    auto* j = o->AddComponent<ConfigurableJoint>();
                    j->SetConnectedBody(parent->GetComponent<Rigidbody>());
                    j->SetXMotion(ConfigurableJointMotion::Locked);
                    j->SetYMotion(ConfigurableJointMotion::Locked);
                    j->SetZMotion(ConfigurableJointMotion::Locked);
                    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
                    j->SetAngularYMotion(ConfigurableJointMotion::Limited);
                    j->SetAngularZMotion(ConfigurableJointMotion::Limited);
                    j->SetLowAngularXLimit({-60});
                    j->SetHighAngularXLimit({60});
                    j->SetAngularYLimit({45});
                    j->SetAngularZLimit({60});
                    j->SetRotationDriveMode(RotationDriveMode::Slerp);
                    // Spring 1500, damper 10 and no practical force cap, the same as
                    // AngularDrive's defaults and its infinite row limits.
                    j->SetSlerpDrive({1500, 10, std::numeric_limits<float>::max()});
                    mine.push_back(j);
                }
                objects.push_back(o);
            }
            // Starting b at a + 1 visits each pair once, 11 * 10 / 2 = 55 per ragdoll. Bones of
            // different ragdolls are left free to collide.
            for (std::size_t a = 0; a < colliders.size(); ++a) {
                for (std::size_t b = a + 1; b < colliders.size(); ++b) {
                    Physics::IgnoreCollision(colliders[a], colliders[b]);
                }
            }
            joints.push_back(std::move(mine));
        }
        for (int i = 0; i < statics; ++i) {
            auto* box = SceneObject::Create("box");
            box->GetTransform().SetPosition(StaticBoxPosition(i));
            box->AddComponent<BoxCollider>()->SetSize(Vector3(kBoxSize));
        }
    }

    // Sets the joint targets before running the step, so the step chases the pose of this step
    // number and not the previous one.
    void Step(int step) {
        for (int r = 0; r < kRagdolls; ++r) {
            for (std::size_t j = 0; j < joints[r].size(); ++j) {
                // The index counts joints, not table rows, so the spine swings with bone number 0.
                // DirectScene::Step numbers its drives the same way, and the two must agree for
                // the poses to match.
                joints[r][j]->SetTargetRotation(FromAngles(TargetAngles(r, static_cast<int>(j), step)));
            }
        }
        runtime.Step(kStep);
    }
};

void BM_RagdollsThroughLayer(benchmark::State& state) {
    // Declared before the scene, so it is alive through the scene's construction and its teardown.
    LogCapture quiet;
    LayerScene scene;
    int step = 0;
    for (auto _ : state) {
        // The step number runs on from 0 across iterations, so the target pose keeps moving and
        // the bodies go on being driven.
        scene.Step(step++);
    }
    state.counters["bodies"] = static_cast<double>(PhysicsWorld::Current().Stats().bodies);
    // Where the bodies ended up, to compare the two builds' behaviour.
    double height = 0;
    for (Rigidbody* p : scene.pelvises) {
        height += p->Position().y;
    }
    state.counters["pelvisY"] = height / kRagdolls;
}

// --- Directly in Bullet -------------------------------------------------------------------------

struct SameRagdollFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        // Bones carry their ragdoll's number and static objects carry -1. Two bones of ragdoll 3
        // are refused, a bone of 3 and one of 4 go through, and so does a bone against the floor.
        if (oa->getUserIndex() >= 0 && oa->getUserIndex() == ob->getUserIndex()) {
            return false;
        }
        return !oa->isStaticObject() || !ob->isStaticObject();
    }
};

// Turns a rotation into its axis scaled by its angle in radians. A quarter turn about Z, (0, 0,
// 0.707, 0.707), gives (0, 0, 1.571).
btVector3 RotationVector(btQuaternion q) {
    // A quaternion and its negative are the same rotation; taking the one with w >= 0 keeps the
    // angle at or below half a turn, so the drive pulls the short way round.
    if (q.w() < 0) {
        q = -q;
    }
    const btVector3 v(q.x(), q.y(), q.z());
    const btScalar s = v.length();
    // For a tiny angle the vector part is about half the angle times the axis, so doubling it is
    // accurate and avoids dividing by zero.
    if (s < btScalar(1e-9)) {
        return v * 2;
    }
    return v * (2 * btAtan2(s, q.w()) / s);
}

// Three soft angular rows pulling body A toward a rotation relative to body B, solved implicitly:
// the same kind of drive our configurable joint adds beside its limits.
struct AngularDrive : btTypedConstraint {
    // Orientation of the own body relative to the other at construction, so both bodies must
    // already stand in their starting pose. With an identity target the drive holds this relation.
    btQuaternion startRelative;
    btQuaternion target = btQuaternion::getIdentity();
    btScalar spring = 1500, damper = 10;

    AngularDrive(btRigidBody& own, btRigidBody& other)
        : btTypedConstraint(POINT2POINT_CONSTRAINT_TYPE, own, other),
          startRelative(other.getOrientation().inverse() * own.getOrientation()) {}
    void getInfo1(btConstraintInfo1* info) override {
        // The solver reserves this many rows before it calls getInfo2, which fills exactly three,
        // one per world axis.
        info->m_numConstraintRows = 3;
        info->nub = 3;
    }
    void getInfo2(btConstraintInfo2* info) override {
        const btScalar h = 1 / info->fps;
        // The world orientation the own body should have. The target enters inverted, so a
        // positive target angle turns the body the opposite way from its start relation.
        btQuaternion desired = m_rbB.getOrientation() * startRelative * target.inverse();
        desired.normalize();
        // The remaining rotation from the current to the desired orientation, in world space,
        // which is why the rows below can use the plain world axes.
        const btVector3 theta = RotationVector(desired * m_rbA.getOrientation().inverse());
        // With h = 0.02 this is 0.02 * 1500 + 10 = 40. Treating the spring implicitly over the
        // step puts h * spring beside the damper, which keeps a stiff spring stable at this step
        // length.
        const btScalar d = h * spring + damper;
        for (int i = 0; i < 3; ++i) {
            btVector3 axis(0, 0, 0);
            axis[i] = 1;
            // The solver's row arrays are interleaved with its own data, so consecutive rows lie
            // rowskip values apart.
            const int row = i * info->rowskip;
            for (int k = 0; k < 3; ++k) {
                info->m_J1linearAxis[row + k] = 0;
                info->m_J1angularAxis[row + k] = axis[k];
                if (info->m_J2linearAxis) {
                    info->m_J2linearAxis[row + k] = 0;
                }
                info->m_J2angularAxis[row + k] = -axis[k];
            }
            const btScalar rowMass = axis.dot(m_rbA.getInvInertiaTensorWorld() * axis) +
                                     axis.dot(m_rbB.getInvInertiaTensorWorld() * axis);
            // Softness in terms of impulse: 1 / (0.02 * 40) = 1.25. The matching target speed
            // below is 1500 * theta / 40, so an error of 0.1 rad asks for 3.75 rad/s.
            const btScalar cfm = 1 / (h * d);
            info->m_constraintError[row] = spring * theta[i] / d;
            // The solver applies cfm after scaling by the row's effective mass, so the softness is
            // divided by the summed inverse inertia first. The test avoids a division by zero when
            // neither body can turn about this axis.
            info->cfm[row] = rowMass > SIMD_EPSILON ? cfm / rowMass : cfm;
            info->m_lowerLimit[row] = -SIMD_INFINITY;
            info->m_upperLimit[row] = SIMD_INFINITY;
        }
    }
    // The base class declares both of these pure virtual, so they must exist. Spring, damper and
    // target are set through the fields instead.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }
};

// Member order matters: the world keeps pointers to the four objects declared above it, and the
// shapes, bodies and constraints declared below it are destroyed before it. Constraints go before
// bodies and bodies before shapes.
struct DirectScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    SameRagdollFilter filter;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Shares its index with bodies and poses: bone b of ragdoll r is entry r * 11 + b in all
    // three.
    std::vector<btTransform> comOffsets; // pivot to centre of mass, per body
    std::vector<btTransform> poses;      // pivots read back after each step
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    std::vector<std::unique_ptr<btJointFeedback>> feedback;
    std::vector<std::vector<AngularDrive*>> drives;
    std::vector<btRigidBody*> pelvises;

    explicit DirectScene(int staticBoxes = 0) {
        // Installed before anything is added, because adding an object can already create overlap
        // pairs.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Sleeping bodies then skip the refresh of their bounding boxes in each step.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = 12;
        // Bullet takes half extents, so this is the same 40 x 1 x 40 floor as in LayerScene.
        AddStatic(std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20)), btVector3(5, -0.5f, 4));
        for (int i = 0; i < staticBoxes; ++i) {
            const Vector3 p = StaticBoxPosition(i);
            AddStatic(std::make_unique<btBoxShape>(btVector3(kBoxSize, kBoxSize, kBoxSize) * 0.5f),
                      btVector3(p.x, p.y, p.z));
        }
        for (int r = 0; r < kRagdolls; ++r) {
            std::vector<btRigidBody*> mine;
            std::vector<Vector3> pivots;
            std::vector<AngularDrive*> rd;
            for (const BoneSpec& b : kBones) {
                const Vector3 pivot = (b.parent >= 0 ? pivots[b.parent] : RagdollOrigin(r)) + b.pivot;
                pivots.push_back(pivot);
                std::unique_ptr<btCollisionShape> capsule;
                // Bullet's capsule height leaves out the caps: the spine's 0.4 with radius 0.12
                // becomes a straight part of 0.16. The branch below handles X and otherwise
                // assumes Y, the two directions the table uses.
                const float seg = b.length - 2 * b.radius;
                if (b.axis == 0) {
                    capsule = std::make_unique<btCapsuleShapeX>(b.radius, seg);
                } else {
                    capsule = std::make_unique<btCapsuleShape>(b.radius, seg);
                }
                auto compound = std::make_unique<btCompoundShape>(true, 1);
                // The child needs no offset, because the body's origin is placed at the capsule's
                // centre.
                compound->addChildShape(btTransform::getIdentity(), capsule.get());
                btVector3 inertia;
                // Taken from the capsule, since a compound would estimate its inertia from its
                // bounding box.
                capsule->calculateLocalInertia(b.mass, inertia);
                btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, compound.get(), inertia);
                const Vector3 c = pivot + CapsuleCenter(b);
                info.m_startWorldTransform.setOrigin(btVector3(c.x, c.y, c.z));
                auto body = std::make_unique<btRigidBody>(info);
                // Index and flag must be set before addRigidBody: the filter reads the index when
                // pairs form, and the flag makes the world withhold its gravity. The bodies get
                // gravity from setGravity in Step instead.
                body->setUserIndex(r);
                body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                body->setSleepingThresholds(0.1f, 0.1f);
                if (b.parent < 0) {
                    pelvises.push_back(body.get());
                }
                world.addRigidBody(body.get());
                mine.push_back(body.get());
                comOffsets.emplace_back(btQuaternion::getIdentity(),
                                        btVector3(c.x - pivot.x, c.y - pivot.y, c.z - pivot.z));
                if (b.parent >= 0) {
                    btRigidBody* parent = mine[b.parent];
                    const btVector3 pc = parent->getWorldTransform().getOrigin();
                    // The joint point in each body's own space. Nothing is rotated yet, so
                    // subtracting centres is enough: for lowerArmL the pivot at x = -0.5 lies
                    // -0.15 from the parent's centre at -0.35 and +0.15 from its own at -0.65.
                    const btTransform frameA(btQuaternion::getIdentity(),
                                             btVector3(pivot.x, pivot.y, pivot.z) - pc);
                    const btTransform frameB(btQuaternion::getIdentity(),
                                             btVector3(pivot.x - c.x, pivot.y - c.y, pivot.z - c.z));
                    auto limits = std::make_unique<btGeneric6DofSpring2Constraint>(*parent, *body, frameA,
                                                                                   frameB, RO_XYZ);
                    for (int k = 0; k < 3; ++k) {
                        // Equal lower and upper limits lock an axis. Indices 0 to 2 are the linear
                        // axes, 3 to 5 the angular ones, in radians.
                        limits->setLimit(k, 0, 0);
                    }
                    const float rad = SIMD_PI / 180;
                    limits->setLimit(3, -60 * rad, 60 * rad);
                    limits->setLimit(4, -45 * rad, 45 * rad);
                    limits->setLimit(5, -60 * rad, 60 * rad);
                    // The child is body A here, whereas the limit constraint above has the parent
                    // as A. Swapping them would drive the parent toward the child's target.
                    auto drive = std::make_unique<AngularDrive>(*body, *parent);
                    // Taken before the move; moving a unique_ptr leaves the object at its address,
                    // so the pointer stays valid.
                    rd.push_back(drive.get());
                    AddConstraint(std::move(limits));
                    AddConstraint(std::move(drive));
                }
                shapes.push_back(std::move(capsule));
                shapes.push_back(std::move(compound));
                bodies.push_back(std::move(body));
            }
            drives.push_back(std::move(rd));
        }
        poses.resize(bodies.size());
    }
    // The world outlives the objects in the lists, so they are detached first or it would be left
    // with dangling pointers. Constraints go before the bodies they refer to.
    ~DirectScene() {
        for (auto& c : constraints) {
            world.removeConstraint(c.get());
        }
        for (auto& b : bodies) {
            world.removeRigidBody(b.get());
        }
        for (auto& o : statics) {
            world.removeCollisionObject(o.get());
        }
    }
    // Adds a plain collision object with no mass or motion, and keeps it and its shape alive for
    // the scene's lifetime. The index -1 keeps it out of the ragdoll test in the filter.
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const btVector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setUserIndex(-1);
        world.addCollisionObject(o.get());
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(o));
    }
    // The feedback is a separate heap object because the constraint keeps its raw address, which
    // must survive growth of the vector. The true given to addConstraint disables collision
    // between the two linked bodies.
    void AddConstraint(std::unique_ptr<btTypedConstraint> c) {
        auto fb = std::make_unique<btJointFeedback>();
        c->setJointFeedback(fb.get());
        c->enableFeedback(true);
        world.addConstraint(c.get(), true);
        constraints.push_back(std::move(c));
        feedback.push_back(std::move(fb));
    }

    void Step(int step) {
        for (int r = 0; r < kRagdolls; ++r) {
            for (std::size_t j = 0; j < drives[r].size(); ++j) {
                const Quaternion q = FromAngles(TargetAngles(r, static_cast<int>(j), step));
                // Bullet's constructor takes x, y, z, w in that order.
                drives[r][j]->target = btQuaternion(q.x, q.y, q.z, q.w);
            }
        }
        // What our layer does around Bullet's step: per-body gravity, drag and spin clamp before;
        // spin clamp and pose read-back after.
        const btVector3 g(0, -9.81f, 0);
        // A constraint in a sleeping island isn't solved, so without this it would go on showing
        // the forces of an earlier step.
        for (auto& fb : feedback) {
            fb->m_appliedForceBodyA.setZero();
            fb->m_appliedTorqueBodyA.setZero();
            fb->m_appliedForceBodyB.setZero();
            fb->m_appliedTorqueBodyB.setZero();
        }
        for (auto& b : bodies) {
            b->setGravity(g);
            if (!b->isActive()) {
                continue;
            }
            // Drag of 0.05 in implicit form: 1 / (1 + 0.02 * 0.05) is about 0.999 per step, and it
            // can't reverse the spin. The squared comparison below saves a square root for bodies
            // under the limit.
            btVector3 w = b->getAngularVelocity() * (btScalar(1) / (1 + kStep * 0.05f));
            if (w.length2() > 30 * 30) {
                w *= 30 / w.length();
            }
            b->setLinearVelocity(b->getLinearVelocity());
            b->setAngularVelocity(w);
        }
        // Zero substeps makes Bullet advance exactly once by the given time, with no accumulator
        // or interpolation, so one call is one physics step.
        world.stepSimulation(kStep, 0, kStep);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            btRigidBody& b = *bodies[i];
            // Clamped again because contacts and joints can add spin during the step.
            if (b.getAngularVelocity().length2() > 30 * 30) {
                b.setAngularVelocity(b.getAngularVelocity() * (30 / b.getAngularVelocity().length()));
            }
            // Undoes the centre offset to get the pivot's pose. A sleeping body keeps the pose
            // stored earlier.
            if (b.isActive()) {
                poses[i] = b.getWorldTransform() * comOffsets[i].inverse();
            }
        }
    }
};

void BM_RagdollsDirectBullet(benchmark::State& state) {
    DirectScene scene;
    int step = 0;
    for (auto _ : state) {
        scene.Step(step++);
    }
    // Makes the read-back poses count as used, so the compiler can't drop the work that writes
    // them.
    benchmark::DoNotOptimize(scene.poses.data());
    double height = 0;
    for (btRigidBody* p : scene.pelvises) {
        // The pelvis capsule is centred on its pivot, so the body's origin can be read without
        // applying comOffsets.
        height += p->getWorldTransform().getOrigin().y();
    }
    state.counters["pelvisY"] = height / kRagdolls;
}

// --- Casts ----------------------------------------------------------------------------------------

// The scene settles for a second, then each iteration runs kCasts casts without stepping.
constexpr int kSettleSteps = 50;

// Argument 0 picks sphere or ray and argument 1 is the number of static boxes. Building and
// settling happen before the timed loop, which then queries an unchanging scene.
void BM_CastsThroughLayer(benchmark::State& state) {
    LogCapture quiet;
    LayerScene scene(static_cast<int>(state.range(1)));
    for (int i = 0; i < kSettleSteps; ++i) {
        scene.Step(i);
    }
    const bool sphere = state.range(0) != 0;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCasts; ++i) {
            Vector3 origin, direction;
            float distance;
            CastSegment(i, origin, direction, distance);
            RaycastHit hit;
            const bool found = sphere ? Physics::World().SphereCast(origin, 0.2f, direction, &hit, distance)
                                      : Physics::Raycast(origin, direction, &hit, distance);
            hits += found ? 1 : 0;
        }
    }
    // The same casts hit the same scene each time, so this should come out as a whole number up to
    // 16. A difference from the direct build means the two disagree on hits, not just on speed.
    state.counters["hitsPerIteration"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_CastsDirectBullet(benchmark::State& state) {
    DirectScene scene(static_cast<int>(state.range(1)));
    for (int i = 0; i < kSettleSteps; ++i) {
        scene.Step(i);
    }
    const bool sphere = state.range(0) != 0;
    btSphereShape ball(0.2f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCasts; ++i) {
            Vector3 origin, direction;
            float distance;
            CastSegment(i, origin, direction, distance);
            const btVector3 from(origin.x, origin.y, origin.z);
            // Bullet wants end points, so the unit direction is scaled by the distance.
            const Vector3 end = origin + direction * distance;
            const btVector3 to(end.x, end.y, end.z);
            if (sphere) {
                // A fresh callback per cast, since it remembers the closest hit so far and would
                // shorten the next cast if reused.
                btCollisionWorld::ClosestConvexResultCallback cb(from, to);
                scene.world.convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), cb);
                hits += cb.hasHit() ? 1 : 0;
            } else {
                btCollisionWorld::ClosestRayResultCallback cb(from, to);
                scene.world.rayTest(from, to, cb);
                hits += cb.hasHit() ? 1 : 0;
            }
        }
    }
    state.counters["hitsPerIteration"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// --- Ropes --------------------------------------------------------------------------------------

void BM_Ropes(benchmark::State& state) {
    LogCapture quiet;
    Runtime runtime;
    std::vector<SpringJoint*> springs;
    // Twenty ropes with 10 segments and 11 springs each, 220 springs in all, strung between two
    // kinematic anchors 6 units apart.
    for (int r = 0; r < 20; ++r) {
        const Vector3 start(r * 1.0f, 5, 0);
        auto* anchorA = SceneObject::Create("anchorA");
        anchorA->GetTransform().SetPosition(start);
        anchorA->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* anchorB = SceneObject::Create("anchorB");
        anchorB->GetTransform().SetPosition(start + Vector3(0, 0, 6));
        Rigidbody* last = anchorB->AddComponent<Rigidbody>();
        last->SetIsKinematic(true);
        Rigidbody* previous = anchorA->GetComponent<Rigidbody>();
        for (int i = 0; i < 10; ++i) {
            auto* s = SceneObject::Create("segment");
            // Segments sit 0.6 apart, so the tenth starts at z = 6, right at anchorB.
            s->GetTransform().SetPosition(start + Vector3(0, 0, 0.6f * (i + 1)));
            auto* body = s->AddComponent<Rigidbody>();
            body->SetDrag(1);
            body->SetAngularDrag(1);
            s->AddComponent<SphereCollider>()->SetRadius(0.05f);
            auto tie = [&](Rigidbody* to) {
                auto* j = s->AddComponent<SpringJoint>();
                j->SetAutoConfigureConnectedAnchor(false);
                j->SetConnectedBody(to);
                j->SetSpring(200);
                j->SetDamper(50);
                springs.push_back(j);
            };
            tie(previous);
            // The last segment gets a second spring that closes the rope onto its far anchor.
            if (i == 9) {
                tie(last);
            }
            // Moved on only after the ties, so the next segment hangs on this one and this one
            // isn't tied to itself.
            previous = body;
        }
    }
    for (auto _ : state) {
        // The rope re-applies its settings every step, as the game's rope does.
        for (SpringJoint* j : springs) {
            j->SetSpring(200);
            j->SetDamper(50);
            j->SetAnchor(Vector3(0));
        }
        runtime.Step(kStep);
    }
}

} // namespace

// A fixed count makes both ragdoll builds simulate the same 10 seconds, so their pelvisY values
// describe the same moment. If the library chose the count, they could stop at different steps.
BENCHMARK(BM_RagdollsThroughLayer)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RagdollsDirectBullet)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ropes)->Iterations(500)->Unit(benchmark::kMicrosecond);
// Arguments: sphere cast (1) or ray (0); static boxes added to the scene.
BENCHMARK(BM_CastsThroughLayer)->ArgsProduct({{0, 1}, {0, kStaticBoxes}})->Unit(benchmark::kMicrosecond);
// The product yields four runs: rays and spheres, each with 0 and with 1000 boxes.
BENCHMARK(BM_CastsDirectBullet)->ArgsProduct({{0, 1}, {0, kStaticBoxes}})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
