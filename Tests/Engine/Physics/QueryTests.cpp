#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTests;

namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastAndSphereCastHonourMasksAndTriggers) {
    auto* trigger = Make("trigger", {0, 0, 3});
    Box(trigger)->SetIsTrigger(true);
    auto* near = Make("near", {0, 0, 4});
    near->SetLayer(8);
    Box(near);
    auto* far = Make("far", {0, 0, 5});
    Box(far);
    // A body whose collider sits on a child: hits name the body and its transform.
    auto* body = Make("body", {0, 0, 7});
    body->SetLayer(9);
    Rigidbody* rb = Body(body, 1, false);
    auto* child = Make("child", {0, 0, 7}, body);
    child->SetLayer(9);
    BoxCollider* childBox = Box(child);

    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* hit;
        float distance;
    };
    const Case cases[] = {
        {"global setting reports triggers", LayerMask::All(), QueryTriggerInteraction::UseGlobal, "trigger",
         2.5f},
        {"triggers ignored", LayerMask::All(), QueryTriggerInteraction::Ignore, "near", 3.5f},
        {"layer 8 masked out", LayerMask(~(1u << 8)), QueryTriggerInteraction::Ignore, "far", 4.5f},
        {"only layer 9", LayerMask::Of(9), QueryTriggerInteraction::Collide, "child", 6.5f},
        {"only layer 8, too short", LayerMask::Of(8), QueryTriggerInteraction::Ignore, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const float maxDistance = c.hit ? 100.0f : 3.0f;
        const bool found = World().Raycast({0, 0, 0}, {0, 0, 2}, &hit, maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.hit != nullptr);
        if (!found) {
            continue;
        }
        EXPECT_EQ(hit.collider->Owner().Name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    }

    RaycastHit bodyHit;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, &bodyHit, 100, LayerMask::Of(9)));
    EXPECT_EQ(bodyHit.collider, childBox);
    EXPECT_EQ(bodyHit.rigidbody, rb);
    EXPECT_EQ(bodyHit.transform, &body->GetTransform());
    RaycastHit staticHit;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, &staticHit, 100, LayerMask::Of(0),
                                QueryTriggerInteraction::Ignore));
    EXPECT_EQ(staticHit.rigidbody, nullptr);
    EXPECT_EQ(staticHit.transform, &far->GetTransform());

    auto all = World().RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].collider->Owner().Name(), "trigger");
    EXPECT_EQ(all[1].collider->Owner().Name(), "near");
    EXPECT_EQ(all[2].collider->Owner().Name(), "far");
    EXPECT_EQ(all[3].collider->Owner().Name(), "child");

    // Off-centre by 0.6: the ray passes beside the boxes, a sphere of radius 0.25 grazes them.
    EXPECT_FALSE(World().Raycast({0, 0.6f, 0}, {0, 0, 1}));
    RaycastHit sphereHit;
    ASSERT_TRUE(World().SphereCast({0, 0.6f, 0}, 0.25f, {0, 0, 1}, &sphereHit, 100, LayerMask::All(),
                                   QueryTriggerInteraction::Ignore));
    EXPECT_EQ(sphereHit.collider->Owner().Name(), "near");
    // It touches the box's top front edge: centre 0.25 from (y 0.5, z 3.5).
    EXPECT_NEAR(sphereHit.distance, 3.5f - std::sqrt(0.25f * 0.25f - 0.1f * 0.1f), 0.03f);
    EXPECT_LT(sphereHit.normal.z, -0.8f);
    EXPECT_GT(sphereHit.normal.y, 0.2f);
    ASSERT_TRUE(World().SphereCast({0, 0.6f, 0}, 0.25f, {0, 0, 1}, &sphereHit, 100, LayerMask::All(),
                                   QueryTriggerInteraction::Collide));
    EXPECT_EQ(sphereHit.collider->Owner().Name(), "trigger");
    ASSERT_TRUE(World().SphereCast({0, 0.6f, 0}, 0.25f, {0, 0, 1}, &sphereHit, 100, LayerMask(~(1u << 8)),
                                   QueryTriggerInteraction::Ignore));
    EXPECT_EQ(sphereHit.collider->Owner().Name(), "far");
    EXPECT_FALSE(World().SphereCast({0, 0.6f, 0}, 0.25f, {0, 0, 1}, nullptr, 3.0f, LayerMask::All(),
                                    QueryTriggerInteraction::Ignore));
    // A sphere that starts inside a collider does not report it.
    ASSERT_TRUE(World().SphereCast({0, 0, 4}, 0.25f, {0, 0, 1}, &sphereHit, 100, LayerMask::All(),
                                   QueryTriggerInteraction::Ignore));
    EXPECT_EQ(sphereHit.collider->Owner().Name(), "far");

    // Moving a collider is seen by the next query without a step.
    far->GetTransform().SetPosition({0, 0, 20});
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, &staticHit, 100, LayerMask::Of(0),
                                QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(staticHit.distance, 19.5f, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereListsCollidersInCreationOrder) {
    // Created in an order unrelated to distance or position.
    std::vector<Collider*> made;
    const Vector3 positions[] = {{1.5f, 0, 0}, {-0.5f, 0.5f, 0}, {0, 0, 1.8f}, {0, -1, 0}};
    for (int i = 0; i < 4; ++i) {
        made.push_back(Sphere(Make("s" + std::to_string(i), positions[i]), 0.3f));
    }
    auto* outside = Make("outside", {5, 0, 0});
    Sphere(outside, 0.3f);
    auto* masked = Make("masked", {0.2f, 0, 0});
    masked->SetLayer(3);
    Sphere(masked, 0.3f);
    auto* trigger = Make("trigger", {0, 0.2f, 0});
    Sphere(trigger, 0.3f)->SetIsTrigger(true);
    auto* body = Make("body", {0, 0, -1});
    Body(body, 1, false);
    Collider* bodyBox = Box(body, Vector3(0.5f));

    const LayerMask mask(~(1u << 3));
    auto found = World().OverlapSphere({0, 0, 0}, 2, mask, QueryTriggerInteraction::Ignore);
    std::vector<Collider*> expected = made;
    expected.push_back(bodyBox);
    EXPECT_EQ(found, expected);
    // Same question, same answer, also after steps.
    Frames(3);
    EXPECT_EQ(World().OverlapSphere({0, 0, 0}, 2, mask, QueryTriggerInteraction::Ignore), expected);

    auto withTrigger = World().OverlapSphere({0, 0, 0}, 2, mask, QueryTriggerInteraction::Collide);
    ASSERT_EQ(withTrigger.size(), 6u);
    EXPECT_EQ(withTrigger[4]->Owner().Name(), "trigger");

    Collider* buffer[2] = {};
    EXPECT_EQ(World().OverlapSphereNonAlloc({0, 0, 0}, 2, buffer, mask, QueryTriggerInteraction::Ignore), 2);
    EXPECT_EQ(buffer[0], made[0]);
    EXPECT_EQ(buffer[1], made[1]);

    // Exact shapes, not boxes: the sphere at (1.5, 0, 0) radius 0.3 is outside a radius of 1.15.
    auto tight = World().OverlapSphere({0, 0, 0}, 1.15f, mask, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(std::count(tight.begin(), tight.end(), made[0]), 0);
    EXPECT_EQ(std::count(tight.begin(), tight.end(), made[1]), 1);
}

} // namespace

namespace {

// Queries between steps: each case changes the scene after a step and before a cast, and the cast
// must see the scene as it is now.
TEST_F(QueryTest, QueriesSeeTheSceneAsItIsNowBetweenSteps) {
    auto* wall = Make("wall", {0, 0, 5});
    Box(wall);
    auto* ball = Make("ball", {20, 30, 0});
    Sphere(ball, 0.5f);
    Rigidbody* ballBody = Body(ball, 1, false);
    auto* mover = Make("mover", {0, 0, 20});
    Box(mover);
    Rigidbody* moverBody = Body(mover, 1, false);
    moverBody->SetIsKinematic(true);
    auto* rider = Make("rider", {22, 30, 0}, ball);
    Box(rider, Vector3(0.2f))->SetIsTrigger(true);
    Frames(1);

    auto hitName = [&](Vector3 origin, Vector3 direction) -> std::string {
        RaycastHit hit;
        if (!World().Raycast(origin, direction, &hit, 100, LayerMask::All(),
                             QueryTriggerInteraction::Collide)) {
            return "";
        }
        return hit.collider->Owner().Name();
    };

    // A static collider moved by its transform.
    wall->GetTransform().SetPosition({0, 10, 5});
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "mover");
    EXPECT_EQ(hitName({0, 10, 0}, {0, 0, 1}), "wall");

    // A body the step moved far from where its broadphase box was made, and its riding trigger.
    ballBody->SetVelocity({0, -1000, 0});
    Frames(1);
    const Vector3 now = ball->GetTransform().Position();
    ASSERT_LT(now.y, 15);
    EXPECT_EQ(hitName(now + Vector3(0, 0, -10), {0, 0, 1}), "ball");
    EXPECT_EQ(hitName(now + Vector3(0, 0.4f, -10), {0, 0, 1}), "ball");
    EXPECT_EQ(hitName(now + Vector3(2, -10, 0), {0, 1, 0}), "rider");
    EXPECT_EQ(hitName({20, 30, -10}, {0, 0, 1}), "");
    EXPECT_EQ(hitName({22, 30, -10}, {0, 0, 1}), "");

    // A body a joint dragged away during the solve, beyond the box Bullet predicted for it.
    auto* anchor = Make("anchor", {40, 0, 0});
    Rigidbody* anchorBody = Body(anchor, 1, false);
    anchorBody->SetIsKinematic(true);
    auto* dragged = Make("dragged", {40, 0, 1});
    Box(dragged, Vector3(0.5f));
    Body(dragged, 1, false);
    dragged->AddComponent<FixedJoint>()->SetConnectedBody(anchorBody);
    Frames(1);
    anchorBody->MovePosition({40, 20, 0});
    Frames(1);
    const Vector3 draggedAt = dragged->GetTransform().Position();
    ASSERT_GT(draggedAt.y, 2);
    EXPECT_EQ(hitName(draggedAt + Vector3(-10, 0, 0), {1, 0, 0}), "dragged");

    // A kinematic body's move target counts before the step that reaches it.
    moverBody->MovePosition({0, 0, 30});
    RaycastHit moved;
    ASSERT_TRUE(World().Raycast({0, 0, 18}, {0, 0, 1}, &moved, 100));
    EXPECT_EQ(moved.collider->Owner().Name(), "mover");
    EXPECT_NEAR(moved.distance, 11.5f, 1e-3f);

    // Destroyed and disabled colliders leave the queries at once.
    Destroy(wall);
    EXPECT_EQ(hitName({0, 10, 0}, {0, 0, 1}), "");
    mover->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "");
    mover->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}), "mover");
}

} // namespace
