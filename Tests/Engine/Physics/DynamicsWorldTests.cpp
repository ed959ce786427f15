// Our world's constraint pass against Bullet's stock one: the same scene of many islands (chains hung
// from the world, stacks resting on a floor, loose boxes, some islands falling asleep on the way) must
// end in the same body poses after 300 steps.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/Internal/DynamicsWorld.h"

namespace {

struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape box{btVector3(0.2f, 0.2f, 0.2f)};
    btBoxShape floorShape{btVector3(50, 0.5f, 50)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;

    Scene(bool stock, int batch) {
        if (stock) {
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        } else {
            world = std::make_unique<Engine::DynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        }
        world->getSolverInfo().m_minimumSolverBatchSize = batch;
        Add(0, btVector3(0, -0.5f, 0), &floorShape);
        for (int c = 0; c < 12; ++c) {
            // A chain of 6 hung from the world by its first link; odd chains start swinging.
            btRigidBody* previous = nullptr;
            for (int i = 0; i < 6; ++i) {
                btRigidBody* b = Add(1, btVector3(c * 2.0f, 8, 0.5f * i), &box);
                if (c % 2 == 1) {
                    b->setLinearVelocity(btVector3(0, 0, 2));
                }
                if (previous) {
                    Link(new btPoint2PointConstraint(*previous, *b, btVector3(0, 0, 0.25f),
                                                     btVector3(0, 0, -0.25f)));
                } else {
                    Link(new btPoint2PointConstraint(*b, btVector3(0, 0, -0.25f)));
                }
                previous = b;
            }
        }
        for (int s = 0; s < 10; ++s) {
            // Stacks of three with a hinge between the top two: islands of contacts and joints.
            btRigidBody* lower = nullptr;
            for (int i = 0; i < 3; ++i) {
                btRigidBody* b = Add(1, btVector3(s * 2.0f, 0.2f + 0.41f * i, 6), &box);
                if (i == 2) {
                    Link(new btHingeConstraint(*lower, *b, btVector3(0, 0.2f, 0), btVector3(0, -0.2f, 0),
                                               btVector3(1, 0, 0), btVector3(1, 0, 0)));
                }
                lower = b;
            }
        }
        for (int l = 0; l < 15; ++l) {
            Add(1, btVector3(l * 1.3f, 2 + 0.2f * l, -5), &box);
        }
    }

    ~Scene() {
        for (auto& c : constraints) {
            world->removeConstraint(c.get());
        }
        for (auto& b : bodies) {
            world->removeRigidBody(b.get());
            delete b->getMotionState();
        }
    }

    btRigidBody* Add(float mass, const btVector3& at, btCollisionShape* shape) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape->calculateLocalInertia(mass, inertia);
        }
        auto* motion = new btDefaultMotionState(btTransform(btQuaternion::getIdentity(), at));
        bodies.push_back(std::make_unique<btRigidBody>(mass, motion, shape, inertia));
        world->addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void Link(btTypedConstraint* c) {
        constraints.emplace_back(c);
        world->addConstraint(c, true);
    }
};

TEST(DynamicsWorldTest, ManyIslandsEndInTheStockPoses) {
    for (int batch : {1, 128}) {
        Scene stock(true, batch);
        Scene ours(false, batch);
        for (int i = 0; i < 300; ++i) {
            stock.world->stepSimulation(0.02f, 0, 0.02f);
            ours.world->stepSimulation(0.02f, 0, 0.02f);
        }
        int sleeping = 0;
        ASSERT_EQ(stock.bodies.size(), ours.bodies.size());
        for (std::size_t i = 0; i < stock.bodies.size(); ++i) {
            const btTransform& a = stock.bodies[i]->getWorldTransform();
            const btTransform& b = ours.bodies[i]->getWorldTransform();
            EXPECT_LT((a.getOrigin() - b.getOrigin()).length(), 1e-5f) << "batch " << batch << " body " << i;
            EXPECT_LT(a.getRotation().angleShortestPath(b.getRotation()), 1e-4f)
                << "batch " << batch << " body " << i;
            EXPECT_EQ(stock.bodies[i]->getActivationState(), ours.bodies[i]->getActivationState());
            sleeping += ours.bodies[i]->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        }
        // Some islands slept on the way, so the walk skipped runs of sleeping constraints.
        EXPECT_GT(sleeping, 0) << "batch " << batch;
        EXPECT_LT(sleeping, static_cast<int>(ours.bodies.size()) - 1) << "batch " << batch;
    }
}

} // namespace
