/*
 * Tests the whole rope component against the shipped template: how its chain is built and resized,
 * how its ends are tied, how attraction blends in, and how it returns to its pool. Most tests
 * create a rope, tie it between two points, run some frames and then read segments, joints and
 * render points. Agents and events are recorded, so the order of the calls made while tying is
 * checked as well. The last tests load altered templates to cover a missing start segment and
 * attraction without a blend.
 */
#include "RopeTestSupport.h"

#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Rope/Components/RopeLineRenderer.h"
#include "Sdk/Lattice/Lattice.h"

using ::testing::PrintToString;

namespace RopeTests {
namespace {

class RopeChainTest : public RopeTest {};

TEST_F(RopeChainTest, ShippedRopeBuildsItsChainRenderPointsAndLattice) {
    Rope* rope = NewRope();
    ASSERT_NE(rope, nullptr);
    // The three numbers hang together: length 10 gives 11 segments, and two more points make 13 to
    // render. The tests below rely on the same rule, with 10 points for length 7 and 3 for length
    // 0.
    EXPECT_EQ(rope->Length(), 10);
    EXPECT_EQ(rope->FullLength(), 11);
    EXPECT_EQ(rope->RenderLength(), 13);
    EXPECT_EQ(Rope::GetRenderPositions(*rope).size(), 13u);
    int segments = 0;
    for (RopeSegment* s : rope->EnumerateSegments()) {
        EXPECT_NE(s, nullptr);
        ++segments;
    }
    EXPECT_EQ(segments, 11);
    // The lattice has one layer along the rope for each render point, hence 13 in the middle.
    EXPECT_EQ(rope->Deformer()->Resolution(), Vector3Int(2, 13, 2));
    EXPECT_EQ(rope->CurrentSkin(), Skin("rope-skin-default"));
    EXPECT_NE(rope->Renderer(), nullptr);
    // The line renderer's creation ran first, so it heard the rope's first length and skin.
    EXPECT_EQ(rope->GetComponent<RopeLineRenderer>()->EnumerateRenderers()[0]->PositionCount(), 13);
}

TEST(ForcesConfigTest, LerpBlendsEveryFieldWithAClampedWeight) {
    const ForcesConfig a(0, 10, 1, 2, 3);
    const ForcesConfig b(100, 20, 3, 2, 1);
    struct Case {
        float t;
        ForcesConfig expected;
    } cases[] = {
        {0, a}, {1, b}, {0.5f, ForcesConfig(50, 15, 2, 2, 2)}, {-1, a}, {7, b},
    };
    // Halfway, 0 and 100 give 50, 10 and 20 give 15, and 3 and 1 give 2. Weights of -1 and 7 are
    // clamped, so they return the two ends unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(ForcesConfig::Lerp(a, b, c.t), c.expected) << c.t;
    }
    // The same five numbers are expected as the attraction set in the last test of this file.
    EXPECT_EQ(ForcesConfig::Default(), ForcesConfig(200, 50, 1, 1, 1));
}

TEST_F(RopeChainTest, EndsFollowTheirBodyOrParent) {
    Rope* rope = NewRope();
    SceneObject* wall = Make("wall", {0, 0, 0});
    Rigidbody* box = FreeBox("box", {0, 0, 4});
    Connection c =
        rope->MakeConnection(ConnectionPoint::Static(&wall->GetTransform(), {0, 0, 0.25f}, {0, 0, 1}),
                             ConnectionPoint::Dynamic(box, {0, 0, 3.75f}, {0, 0, -1}), true);
    AnchorPoint* staticEnd = c.A().ConnectedAnchor.Get();
    AnchorPoint* dynamicEnd = c.B().ConnectedAnchor.Get();
    // The two ends hold on in different ways: the static one is a kinematic anchor that follows
    // its parent, the dynamic one hangs on its body by a fixed joint.
    EXPECT_TRUE(staticEnd->Rigidbody()->IsKinematic());
    ASSERT_NE(dynamicEnd->GetComponent<FixedJoint>(), nullptr);
    EXPECT_EQ(dynamicEnd->GetComponent<FixedJoint>()->ConnectedBody(), box);
    wall->GetTransform().SetPosition({0, 2, 0});
    box->SetVelocity({0, 0, 3});
    Frames(20);
    // The anchor keeps its offset of 0.25 from the wall, which was lifted by 2.
    EXPECT_NEAR(glm::distance(staticEnd->GetTransform().Position(), Vector3(0, 2, 0.25f)), 0, 1e-4f);
    // The joint is solved by the physics and the box may turn a little, so this end gets a
    // tolerance of 0.1 instead of 1e-4.
    EXPECT_NEAR(glm::distance(dynamicEnd->Rigidbody()->Position(), box->Position() + Vector3(0, 0, -0.25f)),
                0, 0.1f);
    // The stored point goes through the box's full transform, rotation included, and therefore has
    // to match closely.
    EXPECT_NEAR(glm::distance(rope->PointB().GetConnectedPoint(c).OriginalPoint.WorldPoint(),
                              box->GetTransform().TransformPoint({0, 0, -0.25f})),
                0, 1e-4f);
}

TEST_F(RopeChainTest, LengthChangesRebuildTheChainOnlyWhenTheValueDiffers) {
    Rope* rope = NewRope();
    int raised = 0;
    rope->LengthChanged.Subscribe(this, [&](Rope*) { ++raised; });
    // A Ref rather than a raw pointer, so that the destruction of the segment can be seen below
    // without touching freed memory.
    const Ref<RopeSegment> last(rope->GetLastSegment());
    rope->SetLength(7);
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Rope::GetRenderPositions(*rope).size(), 10u);
    EXPECT_EQ(rope->Deformer()->Resolution().y, 10);
    EXPECT_FALSE(last);
    // Counted from zero this is segment 7. It has to survive the next change, since the new
    // segments are measured from it.
    RopeSegment* seventh = rope->GetLastSegment();
    rope->SetLength(10);
    EXPECT_EQ(raised, 2);
    const float d = rope->DistanceBetweenSegments();
    // Growing from 7 to 10 appends three segments in a straight line along the local -Z of the old
    // last one, so the new last lies 3 spacings behind it. No frame runs in between, so the
    // physics has not moved them yet.
    EXPECT_NEAR(glm::distance(rope->GetLastSegment()->GetTransform().Position(),
                              seventh->GetTransform().TransformPoint({0, 0, -3 * d})),
                0, 1e-4f);
    // The length is already 10, so no event may be raised and the count stays at 2.
    rope->SetLength(10);
    EXPECT_EQ(raised, 2);
}

TEST_F(RopeChainTest, ARopeOfLengthZeroStillHasItsThreeRenderPoints) {
    Rope* rope = NewRope();
    rope->SetLength(0);
    EXPECT_EQ(Rope::GetRenderPositions(*rope).size(), 3u);
    Rigidbody* a = FreeBox("a", {0, 0, 0});
    Rigidbody* b = FreeBox("b", {2, 0, 0});
    rope->MakeConnection(ConnectionPoint::Dynamic(a, {0.25f, 0, 0}, {1, 0, 0}),
                         ConnectionPoint::Dynamic(b, {1.75f, 0, 0}, {-1, 0, 0}), true);
    Frames(5);
    // The ends are 1.5 m apart while the rope has no length; a division by that zero would surface
    // here as NaN or infinity.
    for (Vector3 p : Rope::GetRenderPositions(*rope)) {
        EXPECT_TRUE(Finite(p));
    }

    // A template whose start length is 0 allocates them at creation too.
    auto* prefab = runtime.Assets().Find<Prefab>("rope-template");
    prefab->Root()->GetComponent<Rope>();
    SceneObject* copy = runtime.Instantiate(*prefab);
    Rope* other = copy->GetComponent<Rope>();
    other->SetLength(0);
    Frames(1);
    EXPECT_EQ(Rope::GetRenderPositions(*other).size(), 3u);
}

TEST_F(RopeChainTest, MakeConnectionTellsTheAgentsInOrderAndReTieKeepsTheSameEnd) {
    Rope* rope = NewRope();
    SceneObject* gun = Make("gun", {0, 1, 0});
    auto* gunAgent = gun->AddComponent<RecordingAgent>();
    gunAgent->label = "gun";
    // Width 0.1 and depth 0 come back from end A below, while end B, whose agent keeps the default
    // config, stays at 0.25. The false hides the anchor's model at the gun.
    gunAgent->config = GR::ConnectionConfig(false, 0.1f, 0);
    Rigidbody* first = FreeBox("first", {0, 1, 5});
    auto* firstAgent = first->Owner().AddComponent<RecordingAgent>();
    firstAgent->label = "first";
    Rigidbody* second = FreeBox("second", {5, 1, 0});
    auto* secondAgent = second->Owner().AddComponent<RecordingAgent>();
    secondAgent->label = "second";

    std::vector<std::string> events;
    // This event is static and the handler refers to a local vector, so it has to be unsubscribed
    // before the test ends.
    Rope::ConnectionMade.Subscribe(this, [&](Rope*, const Connection& c) {
        events.push_back(std::string("made:") + (c.IsFinite() ? "finite" : "hanging"));
    });
    rope->ConnectionDestroyed.Subscribe(this, [&](Rope*) { events.push_back("destroyed"); });

    const auto muzzle = ConnectionPoint::Static(&gun->GetTransform(), {0, 1, 0}, {0, 0, 1});
    const auto hit1 = ConnectionPoint::Dynamic(first, {0, 1, 4.75f}, {0, 0, -1});
    Connection c1 = rope->MakeConnection(muzzle, hit1, false);
    EXPECT_FALSE(rope->IsFiniteConnection());
    EXPECT_EQ(rope->PointA().Width(), 0.1f);
    EXPECT_EQ(rope->PointA().ConnectionDepth(), 0);
    EXPECT_EQ(rope->PointB().ConnectionDepth(), 0.25f);
    AnchorPoint* gunAnchor = c1.A().ConnectedAnchor.Get();
    // Watches the gun's anchor, which must be gone one frame after the rope is tied elsewhere.
    const Ref<AnchorPoint> gunAnchorRef(gunAnchor);
    ASSERT_NE(gunAnchor, nullptr);
    EXPECT_TRUE(gunAnchor->Rigidbody()->IsKinematic());
    EXPECT_EQ(gunAnchor->GetTransform().Parent(), &gun->GetTransform());
    EXPECT_FALSE(gunAnchor->Model()->Owner().ActiveSelf());
    EXPECT_TRUE(c1.B().ConnectedAnchor->Model()->Owner().ActiveSelf());
    // End A belongs to the first segment and end B to the last, whose closing joint holds the
    // connection.
    EXPECT_EQ(c1.A().ConnectedSegment.Get(), rope->GetFirstSegment());
    EXPECT_EQ(c1.B().ConnectedSegment.Get(), rope->GetLastSegment());
    EXPECT_EQ(c1.B().ConnectedJoint.Get(), rope->GetLastSegment()->LastJoint());

    Frames(3);
    const auto hit2 = ConnectionPoint::Dynamic(second, {4.75f, 1, 0}, {-1, 0, 0});
    // Ties the rope anew without destroying the old connection by hand. The former end B is passed
    // in again, so the body called first takes part in both connections.
    rope->MakeConnection(hit2, c1.B().OriginalPoint, true);
    EXPECT_TRUE(rope->IsFiniteConnection());
    // Both old ends are unregistered before the new ones register. The second body was not on the
    // rope before and is reported as new; the first one was, and is reported as old.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"gun:register:new", "first:register:new", "gun:unregister",
                                        "first:unregister", "second:register:new", "first:register:old"}));
    EXPECT_EQ(events, (std::vector<std::string>{"made:hanging", "destroyed", "made:finite"}));
    Frames(1);
    EXPECT_FALSE(gunAnchorRef);
    Rope::ConnectionMade.Unsubscribe(this);
}

TEST_F(RopeChainTest, DestroyConnectionNeedsAConnectionAndTheReturnGuardsIt) {
    Rope* rope = NewRope();
    EXPECT_THROW(rope->DestroyConnection(), InvalidOperationError);
    // Unlike the plain destroy, this call accepts a rope without a connection and leaves it
    // active.
    EXPECT_NO_THROW(rope->DestroyConnectionAndReturnToPool());
    EXPECT_TRUE(rope->Owner().ActiveSelf());
}

TEST_F(RopeChainTest, PointsWithoutReferenceAreRefused) {
    Rope* rope = NewRope();
    Rigidbody* a = FreeBox("a", {0, 0, 0});
    Rigidbody* b = FreeBox("b", {2, 0, 0});
    auto pa = ConnectionPoint::Dynamic(a, {0, 0, 0}, Vectors::Up);
    auto pb = ConnectionPoint::Dynamic(b, {2, 0, 0}, Vectors::Up);
    // The body dies after its point was made, so the point is well formed but has lost its
    // reference.
    DestroyImmediate(&b->Owner());
    EXPECT_THROW(rope->MakeConnection(pa, pb, true), ArgumentError);
    // The refusal must come before anything is stored, or the rope would hold half a connection.
    EXPECT_EQ(rope->CurrentConnection(), nullptr);
}

TEST_F(RopeChainTest, AttractionBlendsFromThePlainSetToTheAttractionSet) {
    Rope* rope = NewRope();
    rope->SetAttractionEnabled(false);
    Frames(10);
    const ForcesConfig plain = rope->CurrentForces();
    EXPECT_EQ(rope->AttractionProgress(), 0);
    rope->SetAttractionEnabled(true);
    Frames(25);
    // After 25 frames the blend is about half done, so a full one takes roughly 50.
    const float halfway = rope->AttractionProgress();
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 0.6f);
    EXPECT_GT(rope->CurrentForces().springForce, plain.springForce);
    rope->SetAttractionEnabled(false);
    Frames(10);
    // Switching attraction off freezes the progress instead of running it back, so the next start
    // resumes from here. The 60 frames that follow are more than the remaining half needs, and the
    // progress stops at 1.
    EXPECT_EQ(rope->AttractionProgress(), halfway);
    rope->SetAttractionEnabled(true);
    Frames(60);
    EXPECT_EQ(rope->AttractionProgress(), 1);
    EXPECT_NE(rope->CurrentForces(), plain);
    // The blended forces have to reach the joints themselves, not just the value the rope reports.
    EXPECT_EQ(rope->GetFirstSegment()->Joint()->Spring(), rope->CurrentForces().springForce);
    EXPECT_EQ(rope->GetFirstSegment()->Joint()->Anchor(), Vector3(0, 0, -rope->DistanceBetweenSegments()));
}

TEST_F(RopeChainTest, AttractionPullsTwoFreeBoxesTogether) {
    // Floating in space: only the rope moves them.
    PhysicsWorld::Current().SetGravity(Vector3(0));
    Rigidbody* a = FreeBox("a", {0, 0, 0});
    Rigidbody* b = FreeBox("b", {6, 0, 0});
    auto* agentA = a->Owner().AddComponent<RecordingAgent>();
    agentA->label = "a";
    auto* agentB = b->Owner().AddComponent<RecordingAgent>();
    agentB->label = "b";
    Rope* rope = NewRope({0.25f, 0, 0});
    rope->SetAttractionEnabled(true);
    rope->MakeConnection(ConnectionPoint::Dynamic(a, {0.25f, 0, 0}, {1, 0, 0}),
                         ConnectionPoint::Dynamic(b, {5.75f, 0, 0}, {-1, 0, 0}), true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:register:new", "b:register:new"}));
    bool finite = true;
    // 150 steps of 0.02 s make 3 s. The results are gathered in one flag, so a simulation that
    // blows up gives one failure instead of thousands.
    for (int i = 0; i < 150; ++i) {
        runtime.Step(0.02f);
        finite = finite && Finite(a->Position()) && Finite(b->Position());
        for (Vector3 p : Rope::GetRenderPositions(*rope)) {
            finite = finite && Finite(p);
        }
    }
    EXPECT_TRUE(finite);
    // The boxes start 6 m apart and have to close at least 2 m of that.
    EXPECT_LT(glm::distance(a->Position(), b->Position()), 4.0f);
}

TEST_F(RopeChainTest, ReleasedRopeGoesBackToItsPoolWithoutAnchorsOrOutsideJoints) {
    auto* prefab = runtime.Assets().Find<Prefab>("rope-template");
    auto pool = std::make_unique<Tavrin::Pooling::Runtime::ComponentPool<Rope>>(
        prefab->Root()->GetComponent<Rope>(), nullptr);
    Rope* rope = pool->Get();
    Rigidbody* a = FreeBox("a", {0, 0, 0});
    Rigidbody* b = FreeBox("b", {3, 0, 0});
    Connection c = rope->MakeConnection(ConnectionPoint::Dynamic(a, {0.25f, 0, 0}, {1, 0, 0}),
                                        ConnectionPoint::Dynamic(b, {2.75f, 0, 0}, {-1, 0, 0}), true);
    Frames(20);
    rope->DestroyConnectionAndReturnToPool();
    Frames(1);
    EXPECT_FALSE(rope->Owner().ActiveSelf());
    EXPECT_EQ(pool->CountInactive(), 1);
    // The copy of the connection is still here, but its references must read as empty once the
    // anchors are destroyed.
    EXPECT_FALSE(c.A().ConnectedAnchor);
    EXPECT_FALSE(c.B().ConnectedAnchor);
    EXPECT_TRUE(runtime.FindObjectsOfType<AnchorPoint>(true).empty());
    EXPECT_TRUE(runtime.FindObjectsOfType<FixedJoint>(true).empty());
    // The rope's own bodies are collected first. A spring joint may lead to one of them or to
    // nothing; one still tied to a box would drag the next user of the pooled rope.
    const std::vector<Rigidbody*> own = rope->Owner().GetComponentsInChildren<Rigidbody>(true);
    for (SpringJoint* j : rope->Owner().GetComponentsInChildren<SpringJoint>(true)) {
        Rigidbody* to = j->ConnectedBody();
        EXPECT_TRUE(to == nullptr || std::find(own.begin(), own.end(), to) != own.end()) << j->Owner().Name();
    }
    // The chain must lie straight again: the first segment at the origin and the last, number 10
    // from zero, ten spacings along -Z.
    EXPECT_EQ(rope->GetFirstSegment()->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_NEAR(rope->GetLastSegment()->GetTransform().LocalPosition().z,
                -10 * rope->DistanceBetweenSegments(), 1e-4f);

    Rope* again = pool->Get();
    // The pool holds one rope, so the same one comes back, with its attraction progress reset.
    EXPECT_EQ(again, rope);
    EXPECT_EQ(again->AttractionProgress(), 0);
}

} // namespace
} // namespace RopeTests

namespace RopeTests {
namespace {

TEST_F(RopeTest, ATemplateWithoutItsStartSegmentFailsClearly) {
    const nlohmann::json broken = {{"assets",
                                    {{{"$type", "Engine.Prefab"},
                                      {"guid", "broken-rope"},
                                      {"name", "BrokenRope"},
                                      {"root",
                                       {{"name", "BrokenRope"},
                                        {"components",
                                         {{{"$type", "Game.Scripts.Runtime.Rope"},
                                           {"_segmentPrefab", {{"$asset", "rope-segment-template"}}},
                                           {"_defaultSkin", {{"$asset", "rope-skin-default"}}}}}}}}}}}};
    std::vector<std::pair<std::string, nlohmann::json>> files{{"broken", broken}};
    ASSERT_TRUE(runtime.Assets().LoadJson(files));
    SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Prefab>("broken-rope"));
    // The failure is logged as an exception and does not escape from Instantiate, so the object
    // exists and can be examined further.
    EXPECT_TRUE(log.Contains(LogType::Exception, "start segment"))
        << PrintToString(log.Texts(LogType::Exception));
    Rope* rope = o->GetComponent<Rope>();
    SceneObject* wall = Make("wall", {0, 0, 0});
    const auto p = ConnectionPoint::FromGameObject(wall);
    // The point itself is valid, so the error must come from the rope that was never built and not
    // from the check of the points.
    EXPECT_THROW(rope->MakeConnection(p, p, true), NullReferenceError);
    EXPECT_EQ(rope->CurrentConnection(), nullptr);
    // The broken rope stays in the scene, and its updates must cope with the missing chain.
    EXPECT_NO_THROW(Frames(3));
}

} // namespace
} // namespace RopeTests

namespace RopeTests {
namespace {

// The shipped rope with one setting changed, under a new GUID.
Rope* VariantRope(Engine::Runtime& runtime, const std::string& field, const nlohmann::json& value) {
    nlohmann::json file = ContentLoader::ReadJsonFile(TV_CONTENT_DIR "/Rope/RopeTemplates.json");
    nlohmann::json variant;
    for (const auto& asset : file["assets"]) {
        if (asset["guid"] == "rope-template") {
            variant = asset;
        }
    }
    // The GUID is built from the field name, so two variants of the same field in one runtime
    // would share it.
    variant["guid"] = "rope-variant-" + field;
    for (auto& component : variant["root"]["components"]) {
        if (component["$type"] == "Game.Scripts.Runtime.Rope") {
            // Assigning by key adds the field if the template lacks it, so a misspelt name raises
            // no error here.
            component[field] = value;
        }
    }
    std::vector<std::pair<std::string, nlohmann::json>> files{{"variant", {{"assets", {variant}}}}};
    EXPECT_TRUE(runtime.Assets().LoadJson(files));
    SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Prefab>("rope-variant-" + field));
    return o->GetComponent<Rope>();
}

TEST_F(RopeTest, WithoutContinuousAttractionTheForcesJumpBetweenTheSets) {
    Rope* rope = VariantRope(runtime, "_useContiniousAttraction", false);
    rope->SetAttractionEnabled(false);
    Frames(1);
    const ForcesConfig plain = rope->CurrentForces();
    EXPECT_EQ(plain.springForce, 60);
    rope->SetAttractionEnabled(true);
    Frames(1);
    // One frame is enough for the whole set, where the continuous blend above needs about 50.
    EXPECT_EQ(rope->CurrentForces(), ForcesConfig(200, 50, 1, 1, 1)) << "the whole set in the next step";
    rope->SetAttractionEnabled(false);
    Frames(1);
    // Switching off goes straight back to the plain set, as there is no progress to hold on to.
    EXPECT_EQ(rope->CurrentForces(), plain);
}

} // namespace
} // namespace RopeTests
