/*
 * Checks what a rope draws: which renderers a skin switches on, where line points, drawn ends and
 * lattice control points land, and how width and anchor models follow the two ends. A test takes a
 * rope from the shared fixture, ties it between scene objects where positions matter, steps frames
 * so the drawing catches up, and compares the outcome with Rope::GetRenderPositions or with fixed
 * numbers. Skins are looked up by guid, from the three small ones defined here as well as the
 * default and line skins, and are swapped on a live rope.
 */
#include "RopeTestSupport.h"

using ::testing::PrintToString;

#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Rope/Components/RopeLineRenderer.h"
#include "Game/Scripts/Runtime/Rope/ThreeDRopeUtility.h"
#include "Sdk/Lattice/Lattice.h"

namespace RopeTests {
namespace {

// Skins that differ from the shipped ones in one switch each.
constexpr const char* TestSkins = R"({"assets": [
  {"$type": "Game.Scripts.Runtime.RopeSkin", "guid": "skin-endpoints", "name": "Endpoints",
   "_useLineRenderer": true, "_lineRendererSettings": {"Width": 0.3, "UseOnlyEndpoints": true},
   "_anchorPointStagesSettings": {"BasePrefab": {"$asset": "rope-anchor-template"}}},
  {"$type": "Game.Scripts.Runtime.RopeSkin", "guid": "skin-flat", "name": "Flat",
   "_useLineRenderer": true, "_useCrossSectionedLineRenderer": false,
   "_anchorPointStagesSettings": {"BasePrefab": {"$asset": "rope-anchor-template"}}},
  {"$type": "Game.Scripts.Runtime.RopeSkin", "guid": "skin-nothing", "name": "Nothing",
   "_disable3DRenderer": true, "_useLineRenderer": false,
   "_anchorPointStagesSettings": {"BasePrefab": {"$asset": "rope-anchor-template"}}}
]})";

class RopeVisualsTest : public RopeTest {
protected:
    // The skins go in as a named, already parsed document, before the test body can ask for them
    // by guid. They refer to rope-anchor-template without defining it, so that asset has to be
    // loaded already.
    RopeVisualsTest() {
        std::vector<std::pair<std::string, nlohmann::json>> files{
            {"test-skins", nlohmann::json::parse(TestSkins)}};
        EXPECT_TRUE(runtime.Assets().LoadJson(files));
    }
    RopeLineRenderer* Lines(Rope* rope) { return rope->GetComponent<RopeLineRenderer>(); }
    // Connects the rope between new objects at a and b, with end directions +z and -z. It
    // therefore suits ropes that run along z with a at the lower end.
    Connection Tie(Rope* rope, Vector3 a, Vector3 b) {
        SceneObject* wa = Make("wa", a);
        SceneObject* wb = Make("wb", b);
        return rope->MakeConnection(ConnectionPoint::Static(&wa->GetTransform(), a, {0, 0, 1}),
                                    ConnectionPoint::Static(&wb->GetTransform(), b, {0, 0, -1}), true);
    }
};

// Both line renderers are fetched once and examined again after each skin change, so a switch has
// to toggle the same objects and not replace them.
TEST_F(RopeVisualsTest, SkinSwitchesDecideWhichLinesAreDrawn) {
    Rope* rope = NewRope();
    auto [flat, cross] = Lines(rope)->EnumerateRenderers();
    // The three flags are separate: skin-flat turns off just the cross-sectioned line and so keeps
    // the mesh beside the flat line, while skin-nothing turns off lines and mesh together.
    struct Case {
        const char* skin;
        bool flat, cross, mesh;
    } cases[] = {
        {"rope-skin-default", false, false, true},
        {"rope-skin-line", true, true, false},
        {"skin-flat", true, false, true},
        {"skin-nothing", false, false, false},
    };
    for (const Case& c : cases) {
        rope->SetCurrentSkin(Skin(c.skin));
        EXPECT_EQ(flat->Owner().ActiveSelf(), c.flat) << c.skin;
        EXPECT_EQ(cross->Owner().ActiveSelf(), c.cross) << c.skin;
        EXPECT_EQ(rope->Renderer()->Owner().ActiveSelf(), c.mesh) << c.skin;
    }
    // The table ends on a skin that draws nothing, so the line skin is set again. No connection is
    // made and no frame is stepped in this test; the counts must be right straight after the skin
    // change.
    rope->SetCurrentSkin(Skin("rope-skin-line"));
    EXPECT_EQ(flat->PositionCount(), 13);
    EXPECT_EQ(flat->WidthMultiplier(), 0.12f);
    EXPECT_EQ(flat->Alignment(), LineAlignment::TransformZ);
    EXPECT_EQ(flat->TextureMode(), LineTextureMode::Tile);
    // The point count follows the rope's length at once, without a frame: length 4 gives 7 points.
    rope->SetLength(4);
    EXPECT_EQ(cross->PositionCount(), 7);
}

TEST_F(RopeVisualsTest, LinesFollowTheRenderPositionsOrOnlyTheEnds) {
    Rope* rope = NewRope();
    rope->SetCurrentSkin(Skin("rope-skin-line"));
    Tie(rope, {0, 0, 0}, {0, 0, 8});
    Frames(3);
    auto [flat, cross] = Lines(rope)->EnumerateRenderers();
    const auto& points = Rope::GetRenderPositions(*rope);
    // Stops the test on a wrong count, because the loop below reads 13 positions from each
    // renderer.
    ASSERT_EQ(flat->PositionCount(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(flat->GetPosition(i), points[static_cast<std::size_t>(i)]);
        EXPECT_EQ(cross->GetPosition(i), points[static_cast<std::size_t>(i)]);
    }
    // The line skin draws every end at its anchor.
    EXPECT_NEAR(glm::distance(points.front(), Vector3(0, 0, 0)), 0, 1e-4f);

    // With UseOnlyEndpoints the line has two points, the first and last render positions. The
    // frame lets the new skin's positions reach the renderer.
    rope->SetCurrentSkin(Skin("skin-endpoints"));
    Frames(1);
    ASSERT_EQ(flat->PositionCount(), 2);
    EXPECT_EQ(flat->GetPosition(0), points.front());
    EXPECT_EQ(flat->GetPosition(1), points.back());
}

TEST_F(RopeVisualsTest, DrawnEndsLieTheEndDepthBeyondTheAnchor) {
    Rope* rope = NewRope();
    SceneObject* gun = Make("gun", {0, 0, 0});
    auto* agent = gun->AddComponent<RecordingAgent>();
    // The second argument is the end's width scale and the third its depth. A depth of 0 is a real
    // override here and does not fall back to the rope's own depth.
    agent->config = GR::ConnectionConfig(false, 0.1f, 0);
    SceneObject* wall = Make("wall", {0, 0, 6});
    rope->MakeConnection(ConnectionPoint::Static(&gun->GetTransform(), {0, 0, 0}, {0, 0, 1}),
                         ConnectionPoint::Static(&wall->GetTransform(), {0, 0, 6}, {0, 0, -1}), false);
    Frames(2);
    const auto& points = Rope::GetRenderPositions(*rope);
    // End A overrides its depth with 0: drawn at the anchor. End B uses the rope's 0.25, away from the rope.
    EXPECT_NEAR(glm::distance(points.front(), Vector3(0, 0, 0)), 0, 1e-4f);
    // The anchor is at z = 6 and the rope lies below it, so a depth of 0.25 away from the rope
    // means a drawn end at z = 6.25. The check itself measures just the distance.
    EXPECT_NEAR(glm::distance(points.back(), Vector3(0, 0, 6)), 0.25f, 1e-4f);
}

TEST_F(RopeVisualsTest, WidthCurveAndAnchorScalesFollowTheEnds) {
    Rope* rope = NewRope();
    SceneObject* gun = Make("gun", {0, 0, 0});
    auto* agent = gun->AddComponent<RecordingAgent>();
    agent->config = GR::ConnectionConfig(false, 0.1f, 0);
    SceneObject* wall = Make("wall", {0, 0, 6});
    Connection c =
        rope->MakeConnection(ConnectionPoint::Static(&gun->GetTransform(), {0, 0, 0}, {0, 0, 1}),
                             ConnectionPoint::Static(&wall->GetTransform(), {0, 0, 6}, {0, 0, -1}), false);
    Frames(1);
    // Time 0 is end A and time 1 is end B. A takes 0.1 from its agent and B, with no agent, gets
    // 1. The middle is 0.5 and not the average 0.55, so the curve is no straight blend of the
    // ends.
    EXPECT_NEAR(rope->CurrentWidthCurve().Evaluate(0), 0.1f, 1e-6f);
    EXPECT_NEAR(rope->CurrentWidthCurve().Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(rope->CurrentWidthCurve().Evaluate(1), 1, 1e-6f);
    // The anchor models are scaled by the same end values as the curve, which keeps rope and
    // anchor equally wide where they meet.
    EXPECT_NEAR(c.A().ConnectedAnchor->Model()->LocalScale().x, 0.1f, 1e-6f);
    EXPECT_NEAR(c.B().ConnectedAnchor->Model()->LocalScale().x, 1, 1e-6f);

    // A constant-width skin ignores the ends: every rope of it has the skin's curve.
    rope->SetCurrentSkin(Skin("rope-skin-line"));
    Frames(1);
    EXPECT_NEAR(rope->GetRopeWidthAtTime(0), 0.6f, 1e-6f);
    EXPECT_NEAR(rope->GetRopeWidthAtTime(0.5f), 0.3f, 1e-6f);
    // The same config under two skins: the constant-width skin ignores the agent's 0.1 and gives
    // its own 0.6, the default skin gives 0.1.
    EXPECT_NEAR(Rope::GetAnchorPointScale(agent->config, *Skin("rope-skin-line"), 0), 0.6f, 1e-6f);
    EXPECT_NEAR(Rope::GetAnchorPointScale(agent->config, *Skin("rope-skin-default"), 0), 0.1f, 1e-6f);
}

TEST_F(RopeVisualsTest, LatticeGetsFourControlPointsPerRenderPositionEachFrame) {
    Rope* rope = NewRope();
    Tie(rope, {0, 0, 0}, {0, 0, 6});
    Sdk::Lattice::Lattice* lattice = rope->Deformer();
    Frames(1);
    const auto before = lattice->ControlPointWrites();
    Frames(1);
    // The write counter keeps growing, so the earlier reading is subtracted. One frame writes 13
    // render positions times 4 points, which is 52.
    EXPECT_EQ(lattice->ControlPointWrites() - before, 52u);
    // Rows sit at plus and minus the width around the rope point, spread evenly in local y.
    const Vector3 x0 = lattice->GetControlPoint(0, 6, 0);
    // Row 6 is the middle of the 13 rows. Index 0 in x is the side with the larger x, while index
    // 0 in z is the side with the smaller z.
    const Vector3 x1 = lattice->GetControlPoint(1, 6, 0);
    EXPECT_GT(x0.x, x1.x);
    EXPECT_LT(lattice->GetControlPoint(0, 6, 0).z, lattice->GetControlPoint(0, 6, 1).z);
    // The per-frame pass places every point where the single-point rule does.
    const auto& points = Rope::GetRenderPositions(*rope);
    Vector3 a, b;
    // Fills a and b, which the single-point rule needs for every point of the same rope.
    ThreeDRopeUtility::GetRopeLocalConnectionPoints(points, lattice->GetTransform(), a, b);
    // The single-point rule has to be given half the width multiplier to agree with the per-frame
    // pass.
    const float width = 0.5f * rope->CurrentWidthMultiplier();
    // The samples take both end rows, 0 and 12, and two inner rows, with both values of x and z
    // among them.
    for (Vector3Int i :
         {Vector3Int(0, 0, 0), Vector3Int(1, 3, 0), Vector3Int(0, 12, 1), Vector3Int(1, 7, 1)}) {
        const Vector3 single = ThreeDRopeUtility::GetPositionForPoint(i.x, i.y, i.z, lattice->Resolution(),
                                                                      points, lattice->GetTransform(),
                                                                      rope->CurrentWidthCurve(), width, a, b);
        EXPECT_NEAR(glm::distance(single, lattice->GetControlPoint(i.x, i.y, i.z)), 0, 1e-4f);
    }

    const std::vector<Vector3> thirteen(13, Vector3(0));
    SceneObject* model = Make("model", {0, 0, 0});
    auto* other = model->AddComponent<Sdk::Lattice::Lattice>();
    // Five rows cannot take thirteen rope points, so UpdateDeformer must throw on the mismatch.
    other->Regenerate({2, 5, 2});
    EXPECT_THROW(ThreeDRopeUtility::UpdateDeformer(thirteen, model->GetTransform(), *other,
                                                   rope->CurrentWidthCurve(), 1),
                 InvalidOperationError);
}

TEST_F(RopeVisualsTest, AnchorStagesAndCustomModels) {
    const RopeSkin::AnchorPointStagesData& stages = Skin("rope-skin-default")->AnchorPointStagesSettings();
    SceneObject* preview = stages.GetStageInstance(0);
    ASSERT_NE(preview, nullptr);
    // A Ref turns false once its object is destroyed, which the raw pointer could not tell.
    const Ref<SceneObject> previewRef(preview);
    EXPECT_EQ(preview->Name().rfind("RopeAnchorPreview", 0), 0u);
    SceneObject* notFinite = stages.GetStageInstance(1);
    ASSERT_NE(notFinite, nullptr);
    const Ref<SceneObject> notFiniteRef(notFinite);
    // An index past the last stage throws, whereas a skin that sets just BasePrefab returns null
    // for stage 1.
    EXPECT_THROW(stages.GetStageInstance(2), OutOfRangeError);
    EXPECT_EQ(Skin("skin-flat")->AnchorPointStagesSettings().GetStageInstance(1), nullptr);

    AnchorPoint* anchor = Rope::CreateAnchor(Skin("rope-skin-default"),
                                             ConnectionPoint::FromGameObject(Make("wall", {1, 2, 3})), false);
    EXPECT_EQ(anchor->DisplayModel(), &anchor->Model()->Owner());
    // The anchor takes the model over: it becomes a child at the local origin and the anchor's own
    // model is switched off.
    anchor->SetCustomModel(preview);
    EXPECT_EQ(anchor->DisplayModel(), preview);
    EXPECT_FALSE(anchor->Model()->Owner().ActiveSelf());
    EXPECT_EQ(preview->GetTransform().Parent(), &anchor->GetTransform());
    EXPECT_EQ(preview->GetTransform().LocalPosition(), Vector3(0));
    // Replacing a custom model destroys the previous one, which is checked after a frame.
    anchor->SetCustomModel(notFinite);
    Frames(1);
    EXPECT_FALSE(previewRef);
    // Null destroys the current custom model and brings the anchor's own model back.
    anchor->SetCustomModel(nullptr);
    Frames(1);
    EXPECT_TRUE(anchor->Model()->Owner().ActiveSelf());
    EXPECT_FALSE(notFiniteRef);
}

} // namespace
} // namespace RopeTests
