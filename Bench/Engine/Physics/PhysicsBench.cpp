// Time per physics step of the game's two heavy scenes: ragdolls driven toward a moving pose, and
// ropes of spring-jointed segments. The ragdoll scene is also built directly in Bullet to show what
// our layer costs on top of it.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"

using namespace Engine;

namespace {

constexpr int kRagdolls = 30;
constexpr float kStep = 0.02f;

struct BoneSpec {
    const char* name;
    int parent;    // index into the table, -1 for the pelvis
    Vector3 pivot; // joint point, relative to the parent's pivot (the pelvis: world offset)
    int axis;      // capsule direction
    float length;  // capsule height
    float radius;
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

Vector3 CapsuleCenter(const BoneSpec& b) {
    Vector3 c(0);
    c[b.axis] = b.sign * b.length * 0.5f;
    return c;
}

Vector3 RagdollOrigin(int i) {
    return Vector3((i % 6) * 2.0f, 0, (i / 6) * 2.0f);
}

// The pose the joints chase: a slow swing of every limb, different per ragdoll.
Vector3 TargetAngles(int ragdoll, int bone, int step) {
    const float t = step * kStep + ragdoll * 0.37f + bone * 0.91f;
    return Vector3(0.5f * std::sin(t * 2.1f), 0.3f * std::sin(t * 1.3f), 0.4f * std::sin(t * 1.7f));
}

Quaternion FromAngles(Vector3 a) {
    return glm::angleAxis(a.z, Vector3(0, 0, 1)) * glm::angleAxis(a.y, Vector3(0, 1, 0)) *
           glm::angleAxis(a.x, Vector3(1, 0, 0));
}

// --- Through our layer --------------------------------------------------------------------------

struct LayerScene {
    Runtime runtime;
    std::vector<std::vector<ConfigurableJoint*>> joints;
    std::vector<Rigidbody*> pelvises;

    LayerScene() {
        auto* floor = SceneObject::Create("floor");
        floor->GetTransform().SetPosition({5, -0.5f, 4});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        for (int r = 0; r < kRagdolls; ++r) {
            std::vector<SceneObject*> objects;
            std::vector<Collider*> colliders;
            std::vector<ConfigurableJoint*> mine;
            for (const BoneSpec& b : kBones) {
                SceneObject* parent = b.parent >= 0 ? objects[b.parent] : nullptr;
                auto* o = SceneObject::Create(b.name, parent);
                const Vector3 base = parent ? parent->GetTransform().Position() : RagdollOrigin(r);
                o->GetTransform().SetPosition(base + b.pivot);
                auto* body = o->AddComponent<Rigidbody>();
                if (!parent) {
                    pelvises.push_back(body);
                }
                body->SetMass(b.mass);
                body->SetSolverIterations(12);
                body->SetMaxAngularVelocity(30);
                auto* capsule = o->AddComponent<CapsuleCollider>();
                capsule->SetDirection(b.axis);
                capsule->SetHeight(b.length);
                capsule->SetRadius(b.radius);
                capsule->SetCenter(CapsuleCenter(b));
                colliders.push_back(capsule);
                if (parent) {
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
                    j->SetSlerpDrive({1500, 10, std::numeric_limits<float>::max()});
                    mine.push_back(j);
                }
                objects.push_back(o);
            }
            for (std::size_t a = 0; a < colliders.size(); ++a) {
                for (std::size_t b = a + 1; b < colliders.size(); ++b) {
                    Physics::IgnoreCollision(colliders[a], colliders[b]);
                }
            }
            joints.push_back(std::move(mine));
        }
    }

    void Step(int step) {
        for (int r = 0; r < kRagdolls; ++r) {
            for (std::size_t j = 0; j < joints[r].size(); ++j) {
                joints[r][j]->SetTargetRotation(FromAngles(TargetAngles(r, static_cast<int>(j), step)));
            }
        }
        runtime.Step(kStep);
    }
};

void BM_RagdollsThroughLayer(benchmark::State& state) {
    LogCapture quiet;
    LayerScene scene;
    int step = 0;
    for (auto _ : state) {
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
        if (oa->getUserIndex() >= 0 && oa->getUserIndex() == ob->getUserIndex()) {
            return false;
        }
        return oa->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
               (!oa->isStaticObject() || !ob->isStaticObject());
    }
};

struct DirectScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    SameRagdollFilter filter;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> constraints;
    std::vector<std::vector<btGeneric6DofSpring2Constraint*>> joints;
    std::vector<btRigidBody*> pelvises;

    DirectScene() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = 12;
        auto floorShape = std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20));
        btRigidBody::btRigidBodyConstructionInfo floorInfo(0, nullptr, floorShape.get());
        floorInfo.m_startWorldTransform.setOrigin(btVector3(5, -0.5f, 4));
        auto floor = std::make_unique<btRigidBody>(floorInfo);
        floor->setUserIndex(-1);
        world.addRigidBody(floor.get());
        shapes.push_back(std::move(floorShape));
        bodies.push_back(std::move(floor));
        for (int r = 0; r < kRagdolls; ++r) {
            std::vector<btRigidBody*> mine;
            std::vector<Vector3> pivots;
            std::vector<btGeneric6DofSpring2Constraint*> rj;
            for (const BoneSpec& b : kBones) {
                const Vector3 pivot = (b.parent >= 0 ? pivots[b.parent] : RagdollOrigin(r)) + b.pivot;
                pivots.push_back(pivot);
                std::unique_ptr<btCollisionShape> shape;
                const float seg = b.length - 2 * b.radius;
                if (b.axis == 0) {
                    shape = std::make_unique<btCapsuleShapeX>(b.radius, seg);
                } else {
                    shape = std::make_unique<btCapsuleShape>(b.radius, seg);
                }
                btVector3 inertia;
                shape->calculateLocalInertia(b.mass, inertia);
                btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, shape.get(), inertia);
                const Vector3 c = pivot + CapsuleCenter(b);
                info.m_startWorldTransform.setOrigin(btVector3(c.x, c.y, c.z));
                auto body = std::make_unique<btRigidBody>(info);
                body->setUserIndex(r);
                if (b.parent < 0) {
                    pelvises.push_back(body.get());
                }
                world.addRigidBody(body.get());
                mine.push_back(body.get());
                if (b.parent >= 0) {
                    btRigidBody* parent = mine[b.parent];
                    btTransform frameB(btQuaternion::getIdentity(),
                                       btVector3(pivot.x - c.x, pivot.y - c.y, pivot.z - c.z));
                    const btVector3 pc = parent->getWorldTransform().getOrigin();
                    btTransform frameA(btQuaternion::getIdentity(),
                                       btVector3(pivot.x, pivot.y, pivot.z) - pc);
                    auto joint =
                        std::make_unique<btGeneric6DofSpring2Constraint>(*parent, *body, frameA, frameB);
                    for (int k = 0; k < 3; ++k) {
                        joint->setLimit(k, 0, 0);
                    }
                    const float rad = SIMD_PI / 180;
                    joint->setLimit(3, -60 * rad, 60 * rad);
                    joint->setLimit(4, -45 * rad, 45 * rad);
                    joint->setLimit(5, -60 * rad, 60 * rad);
                    for (int k = 3; k < 6; ++k) {
                        joint->enableSpring(k, true);
                        joint->setStiffness(k, 1500, true);
                        joint->setDamping(k, 10, true);
                    }
                    world.addConstraint(joint.get(), true);
                    rj.push_back(joint.get());
                    constraints.push_back(std::move(joint));
                }
                shapes.push_back(std::move(shape));
                bodies.push_back(std::move(body));
            }
            joints.push_back(std::move(rj));
        }
    }
    ~DirectScene() {
        for (auto& c : constraints) {
            world.removeConstraint(c.get());
        }
        for (auto& b : bodies) {
            world.removeRigidBody(b.get());
        }
    }

    void Step(int step) {
        for (int r = 0; r < kRagdolls; ++r) {
            for (std::size_t j = 0; j < joints[r].size(); ++j) {
                const Vector3 a = TargetAngles(r, static_cast<int>(j), step);
                joints[r][j]->setEquilibriumPoint(3, a.x);
                joints[r][j]->setEquilibriumPoint(4, a.y);
                joints[r][j]->setEquilibriumPoint(5, a.z);
            }
        }
        world.stepSimulation(kStep, 0, kStep);
    }
};

void BM_RagdollsDirectBullet(benchmark::State& state) {
    DirectScene scene;
    int step = 0;
    for (auto _ : state) {
        scene.Step(step++);
    }
    double height = 0;
    for (btRigidBody* p : scene.pelvises) {
        height += p->getWorldTransform().getOrigin().y();
    }
    state.counters["pelvisY"] = height / kRagdolls;
}

// --- Ropes --------------------------------------------------------------------------------------

void BM_Ropes(benchmark::State& state) {
    LogCapture quiet;
    Runtime runtime;
    std::vector<SpringJoint*> springs;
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
            if (i == 9) {
                tie(last);
            }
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

BENCHMARK(BM_RagdollsThroughLayer)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RagdollsDirectBullet)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ropes)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
