/*
 * Checks the points a rope end can be tied to, built from a ray hit, a body, a transform or a
 * whole object. The tests place objects through the fixture, take a point on them, then move or
 * destroy the object and read the point again. A point has to follow its object, find agents and
 * characters above it, and notice when the object is gone.
 */
#include "RopeTestSupport.h"

namespace RopeTests {
namespace {

using ConnectionPointTest = RopeTest;

// Fills a hit by hand, so no ray has to be cast and the normal may have any length. The collider
// must not be null. An attached body takes precedence over the collider as the source of the
// transform.
RaycastHit HitOn(Collider* collider, Vector3 point, Vector3 normal) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &collider->GetTransform();
    return hit;
}

TEST_F(ConnectionPointTest, HitOnABodyGivesADynamicPointThatFollowsTheBody) {
    Rigidbody* body = FreeBox("box", {1, 0, 0});
    auto p = ConnectionPoint::FromHit(HitOn(body->GetComponent<Collider>(), {1, 0.25f, 0}, {0, 1, 0}), 0);
    EXPECT_TRUE(p.IsDynamic);
    EXPECT_EQ(p.Rigidbody.Get(), body);
    EXPECT_EQ(p.Parent.Get(), nullptr);
    body->GetTransform().SetPosition({3, 0, 0});
    // The point is kept relative to the body: moving the box from x = 1 to x = 3 carries (1, 0.25,
    // 0) to (3, 0.25, 0).
    EXPECT_NEAR(glm::distance(p.WorldPoint(), Vector3(3, 0.25f, 0)), 0, 1e-5f);
}

TEST_F(ConnectionPointTest, HitOnStaticColliderFollowsTheColliderTransform) {
    SceneObject* wall = Make("wall", {0, 0, 5});
    auto* collider = wall->AddComponent<BoxCollider>();
    // Without a body on the wall the hit carries the collider's own transform, and that becomes
    // the parent.
    auto p = ConnectionPoint::FromHit(HitOn(collider, {0, 0, 4.5f}, {0, 0, -1}), 0);
    EXPECT_FALSE(p.IsDynamic);
    EXPECT_EQ(p.Parent.Get(), &wall->GetTransform());
    wall->GetTransform().SetPosition({0, 1, 5});
    EXPECT_NEAR(glm::distance(p.WorldPoint(), Vector3(0, 1, 4.5f)), 0, 1e-5f);
}

TEST_F(ConnectionPointTest, NormalOffsetUsesTheUnitNormalAndKeepsTheRawOne) {
    SceneObject* wall = Make("wall", {0, 0, 0});
    auto* collider = wall->AddComponent<BoxCollider>();
    struct Case {
        Vector3 normal;
        float offset;
        Vector3 expected;
    } cases[] = {
        {{0, 0, 2}, 0.1f, {0, 0, 0.1f}},
        {{0, 0, 0}, 0.1f, {0, 0, 0}},
        {{0, 3, 0}, 0.5f, {0, 0.5f, 0}},
    };
    // A normal of (0, 0, 2) with offset 0.1 moves the point by 0.1, not 0.2. The zero normal has
    // no direction, so the point must stay put instead of turning into NaN.
    for (const Case& c : cases) {
        auto p = ConnectionPoint::FromHit(HitOn(collider, {0, 0, 0}, c.normal), c.offset);
        EXPECT_NEAR(glm::distance(p.WorldPoint(), c.expected), 0, 1e-6f);
        EXPECT_EQ(p.Normal, c.normal);
    }
}

TEST_F(ConnectionPointTest, AgentsAndCharactersAreFoundInTheParents) {
    SceneObject* prop = Make("prop", {0, 0, 0});
    auto* agent = prop->AddComponent<RecordingAgent>();
    SceneObject* part = Make("part", {0, 0, 0}, prop);
    // The point sits on the child while the agent is on its parent, so a lookup on the object
    // alone would find nothing.
    auto p = ConnectionPoint::Static(&part->GetTransform(), {0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(p.Agent.Get(), agent);
    EXPECT_EQ(p.Character.Get(), nullptr);

    SceneObject* enemy = Make("enemy", {2, 0, 0});
    auto* character = enemy->AddComponent<::Character>();
    SceneObject* bone = Make("bone", {2, 1, 0}, enemy);
    auto* provider = bone->AddComponent<BoneLike>();
    auto* boneAgent = bone->AddComponent<RecordingAgent>();
    // The bone carries two agent providers, BoneLike and the agent itself. Both answer with the
    // same agent, so the result does not depend on which is asked.
    provider->agent = boneAgent;
    provider->owner = character;
    auto* bonesBody = bone->AddComponent<Rigidbody>();
    auto q = ConnectionPoint::Dynamic(bonesBody, {2, 1, 0}, {1, 0, 0});
    EXPECT_EQ(q.Character.Get(), character);
    EXPECT_EQ(q.Agent.Get(), boneAgent);

    SceneObject* scenery = Make("scenery", {0, 0, 0});
    auto r = ConnectionPoint::FromGameObject(scenery);
    EXPECT_EQ(r.Agent.Get(), nullptr);
    EXPECT_EQ(r.Character.Get(), nullptr);
    // There is no hit to take a normal from, so up is expected.
    EXPECT_EQ(r.Normal, Vectors::Up);
    EXPECT_FALSE(r.IsDynamic);
}

TEST_F(ConnectionPointTest, ADestroyedBodyOrParentIsDetectedNotRead) {
    Rigidbody* body = FreeBox("box", {1, 0, 0});
    SceneObject* wall = Make("wall", {0, 0, 0});
    auto dynamicPoint = ConnectionPoint::Dynamic(body, {1, 0, 0}, Vectors::Up);
    auto staticPoint = ConnectionPoint::Static(&wall->GetTransform(), {0, 0, 0}, Vectors::Up);
    auto sameBody = ConnectionPoint::Dynamic(body, {1, 1, 0}, Vectors::Up);
    // Only the body counts here; the two points lie at different places on it.
    EXPECT_TRUE(dynamicPoint.EqualsParent(sameBody));
    EXPECT_FALSE(dynamicPoint.EqualsParent(staticPoint));

    DestroyImmediate(&body->Owner());
    DestroyImmediate(wall);
    for (const ConnectionPoint* p : {&dynamicPoint, &staticPoint}) {
        EXPECT_FALSE(p->HasReference());
        Vector3 out;
        EXPECT_FALSE(p->TryGetWorldPoint(out));
        EXPECT_THROW((void)p->WorldPoint(), InvalidOperationError);
    }
    // Both points named the same body, yet two lost references must not compare as equal.
    EXPECT_FALSE(dynamicPoint.EqualsParent(sameBody));
}

TEST_F(ConnectionPointTest, ADestroyedAgentReadsAsNone) {
    SceneObject* prop = Make("prop", {0, 0, 0});
    prop->AddComponent<RecordingAgent>();
    auto p = ConnectionPoint::FromGameObject(prop);
    // Asserted first, because the check after the destruction would also pass if no agent had ever
    // been found.
    ASSERT_TRUE(p.Agent);
    DestroyImmediate(prop->GetComponent<RecordingAgent>());
    EXPECT_FALSE(p.Agent);
}

TEST(ConnectionConfigTest, ConstructorsSetTheOverrideAsDocumented) {
    const GR::ConnectionConfig three(true, 0.5f, 0);
    EXPECT_TRUE(three.OverrideConnectionDepth);
    // Depth 0 is a real override, which is why a separate flag tells it from a depth that was left
    // unset at -1.
    EXPECT_EQ(three.ConnectionDepth, 0);
    const GR::ConnectionConfig two(false, 0.5f);
    EXPECT_FALSE(two.OverrideConnectionDepth);
    EXPECT_EQ(two.ConnectionDepth, -1);
    const auto d = GR::ConnectionConfig::Default();
    EXPECT_TRUE(d.ShowAnchorPoint);
    EXPECT_EQ(d.Width, 1);
    EXPECT_FALSE(d.OverrideConnectionDepth);
    EXPECT_EQ(d.ConnectionDepth, -1);
}

} // namespace
} // namespace RopeTests
