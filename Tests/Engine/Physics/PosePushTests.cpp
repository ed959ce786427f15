// A pose push visits only what moved since the last one: every way of moving or changing a
// collider or body between steps must still reach the world, and a record that leaves while its
// move waits must leave nothing behind.
#include <functional>

#include "PhysicsTestSupport.h"

namespace PhysicsTests {
namespace {

// The cases below are lambdas handed the fixture: they need its helpers.
class PosePushTest : public PhysicsTest {
public:
    using PhysicsTest::Body;
    using PhysicsTest::Box;
    using PhysicsTest::Frames;
    using PhysicsTest::Make;
    using PhysicsTest::World;
};

TEST_F(PosePushTest, WhatChangedBetweenStepsIsWhereQueriesAndStepsFindIt) {
    struct Case {
        const char* what;
        // Returns what a ray along +z from the origin should hit afterwards (null: nothing).
        std::function<const char*(PosePushTest&, SceneObject*)> change;
    };
    const Case cases[] = {
        {"a static box moved through its parent",
         [](PosePushTest& t, SceneObject* root) {
             auto* parent = t.Make("parent", {3, 0, 0}, root);
             t.Box(t.Make("box", {3, 0, 5}, parent));
             t.Frames(2);
             parent->GetTransform().SetPosition({0, 0, 0});
             return "box";
         }},
        {"a static box moved away after a query saw it",
         [](PosePushTest& t, SceneObject* root) {
             auto* box = t.Make("box", {0, 0, 5}, root);
             t.Box(box);
             t.Frames(2);
             EXPECT_TRUE(t.World().Raycast({0, 0, 0}, {0, 0, 1}));
             box->GetTransform().SetPosition({3, 0, 5});
             return static_cast<const char*>(nullptr);
         }},
        {"a box put on a masked layer",
         [](PosePushTest& t, SceneObject* root) {
             auto* box = t.Make("box", {0, 0, 5}, root);
             t.Box(box);
             t.Frames(2);
             box->SetLayer(3);
             return static_cast<const char*>(nullptr);
         }},
        {"a box destroyed while its move waits",
         [](PosePushTest& t, SceneObject* root) {
             auto* box = t.Make("box", {3, 0, 5}, root);
             t.Box(box);
             t.Frames(2);
             box->GetTransform().SetPosition({0, 0, 5});
             DestroyImmediate(box);
             return static_cast<const char*>(nullptr);
         }},
        {"a kinematic body moved by MovePosition",
         [](PosePushTest& t, SceneObject* root) {
             auto* body = t.Make("body", {3, 0, 5}, root);
             t.Box(body);
             t.Body(body, 1, false)->SetIsKinematic(true);
             t.Frames(2);
             body->GetComponent<Rigidbody>()->MovePosition({0, 0, 5});
             return "body";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* root = Make("case", {0, 0, 0});
        const char* expected = c.change(*this, root);
        for (int queriesFirst = 0; queriesFirst < 2; ++queriesFirst) {
            if (queriesFirst == 1) {
                Frames(1);
            }
            RaycastHit hit;
            const bool found = World().Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100, LayerMask(~(1u << 3)),
                                               QueryTriggerInteraction::Ignore);
            ASSERT_EQ(found, expected != nullptr) << (queriesFirst ? "after a step" : "before the step");
            if (found) {
                EXPECT_EQ(hit.collider->Owner().Name(), expected);
            }
        }
        DestroyImmediate(root);
        Frames(1);
    }
}

TEST_F(PosePushTest, AKinematicBodyPlacedBetweenStepsArrivesStillAndOneMovedInAStepCarriesItsSpeed) {
    auto* placed = Make("placed", {0, 0, 0});
    Box(placed);
    Rigidbody* still = Body(placed, 1, false);
    still->SetIsKinematic(true);
    auto* moved = Make("moved", {5, 0, 0});
    Box(moved);
    Rigidbody* moving = Body(moved, 1, false);
    moving->SetIsKinematic(true);
    Frames(2);
    placed->GetTransform().SetPosition({0, 1, 0});
    moved->GetTransform().SetPosition({5, 1, 0});
    // A query between steps pushes the first pose at once; twice, to see the placing kept.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(World().Raycast({0, 1, -3}, {0, 0, 1}));
    }
    moved->GetTransform().SetPosition({5, 2, 0});
    runtime.Step(0.02f);
    EXPECT_NEAR(glm::length(still->Velocity()), 0, 1e-4f);
    EXPECT_NEAR(moving->Velocity().y, 2 / 0.02f, 1e-2f) << "from where the last step left it";
}

TEST_F(PosePushTest, ABodyCarriedByItsParentsMoveFollowsInTheSameStep) {
    // Alone, and among bodies at rest (a push takes a few moved ones differently from most).
    for (int idle : {0, 8}) {
        SCOPED_TRACE(idle);
        SceneObject* root = Make("case", {0, 0, 0});
        for (int i = 0; i < idle; ++i) {
            Body(Make("idle", {-5, static_cast<float>(i), 0}, root), 1, false)->SetIsKinematic(true);
        }
        auto* parent = Make("parent", {3, 0, 5}, root);
        Body(parent, 1, false)->SetIsKinematic(true);
        auto* child = Make("child", {3, 0, 5}, parent);
        Box(child);
        Body(child, 1, false)->SetIsKinematic(true);
        Frames(2);
        parent->GetComponent<Rigidbody>()->MovePosition({0, 0, 5});
        for (int step = 0; step < 2; ++step) {
            Frames(1);
            RaycastHit hit;
            ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, &hit)) << "step " << step;
            EXPECT_EQ(hit.collider->Owner().Name(), "child");
        }
        DestroyImmediate(root);
        Frames(1);
    }
}

} // namespace
} // namespace PhysicsTests
