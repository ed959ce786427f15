#include "Engine/UI/LayoutGroup.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class LayoutTest : public EngineTests::UITest {
protected:
    // A 400 x 300 panel with its bottom-left corner at (100, 100) and n children of the given sizes.
    template <typename G>
    G* Panel(std::vector<Vector2> sizes) {
        auto* panel = Rect(canvasObject, "Panel", {0, 0}, {0, 0}, {300, 250}, {400, 300});
        auto* group = panel->Owner().AddComponent<G>();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(
                Rect(&panel->Owner(), "c" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, sizes[i]));
        }
        return group;
    }
    Engine::Rect At(std::size_t i) { return children[i]->WorldRect(); }
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    auto* v = Panel<VerticalLayoutGroup>({{100, 50}, {80, 30}, {60, 20}});
    v->SetPadding({10, 10, 5, 5});
    v->SetSpacing(4);
    v->SetChildForceExpand(false, false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(At(0), (Engine::Rect{110, 345, 100, 50}));
    EXPECT_EQ(At(1), (Engine::Rect{110, 311, 80, 30}));
    EXPECT_EQ(At(2), (Engine::Rect{110, 287, 60, 20}));
    // Centred, with widths controlled and expanded.
    v->SetChildAlignment(TextAnchor::MiddleCenter);
    v->SetChildControl(true, false);
    v->SetChildForceExpand(true, false);
    Canvas::ForceUpdateCanvases();
    // Content 108 high in 290: offset (290 - 108) / 2 = 91 from the top padding.
    EXPECT_EQ(At(0), (Engine::Rect{110, 400 - 5 - 91 - 50, 380, 50}));
    EXPECT_EQ(v->PreferredSize(), Vector2(20 + 0, 10 + 100 + 8));
    // Inactive children and ignored elements take no place.
    children[0]->Owner().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(At(1).yMax(), 400 - 5 - (290 - 54) / 2.0f, 1e-3f);
}

TEST_F(LayoutTest, HorizontalExpandsSlotsAndReverses) {
    auto* h = Panel<HorizontalLayoutGroup>({{100, 50}, {50, 50}});
    h->SetChildForceExpand(true, false);
    h->SetChildAlignment(TextAnchor::UpperLeft);
    Canvas::ForceUpdateCanvases();
    // 400 wide, 250 spare: 125 extra per slot; children keep their size at the slot's left.
    EXPECT_EQ(At(0), (Engine::Rect{100, 350, 100, 50}));
    EXPECT_EQ(At(1), (Engine::Rect{325, 350, 50, 50}));
    h->SetChildControl(true, true);
    h->SetChildForceExpand(true, true);
    children[0]->Owner().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    children[1]->Owner().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    h->SetReverseArrangement(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(At(1), (Engine::Rect{100, 100, 200, 300}));
    EXPECT_EQ(At(0), (Engine::Rect{300, 100, 200, 300}));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto* g = Panel<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    g->SetCellSize({100, 100});
    g->SetSpacing({10, 10});
    g->SetPadding({5, 5, 5, 5});
    Canvas::ForceUpdateCanvases();
    // (400 - 10 + 10) / 110 = 3 columns.
    EXPECT_EQ(g->CellCounts(5), Vector2Int(3, 2));
    EXPECT_EQ(At(0), (Engine::Rect{105, 295, 100, 100}));
    EXPECT_EQ(At(2), (Engine::Rect{325, 295, 100, 100}));
    EXPECT_EQ(At(3), (Engine::Rect{105, 185, 100, 100}));
    g->SetStartCorner(GridCorner::LowerRight);
    g->SetConstraint(GridConstraint::FixedColumnCount, 2);
    Canvas::ForceUpdateCanvases();
    // Two columns, three rows (320 high, overflowing the 290 below the top padding), filled from the
    // bottom right.
    EXPECT_EQ(At(0), (Engine::Rect{215, 75, 100, 100}));
    EXPECT_EQ(At(1), (Engine::Rect{105, 75, 100, 100}));
    EXPECT_EQ(At(4), (Engine::Rect{215, 295, 100, 100}));
    EXPECT_EQ(g->PreferredSize(), Vector2(10 + 210, 10 + 320));
}

TEST_F(LayoutTest, ContentSizeFitterAndTheLayoutPassRunAfterLateUpdate) {
    auto* v = Panel<VerticalLayoutGroup>({{100, 50}, {100, 50}});
    v->SetChildForceExpand(false, false);
    auto* fitter = v->Owner().AddComponent<ContentSizeFitter>();
    fitter->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    runtime.Step(0.02f);
    EXPECT_EQ(v->GetComponent<RectTransform>()->Size(), Vector2(400, 100));
    EXPECT_EQ(At(1).y, 250 - 50);
}

} // namespace

namespace {

// The layout pass visits the canvases that are enabled now, whenever they were made, and forgets
// those switched off or destroyed.
TEST_F(LayoutTest, TheLayoutPassFollowsCanvasesAsTheyComeAndGo) {
    auto* v = Panel<VerticalLayoutGroup>({{100, 50}});
    v->SetChildForceExpand(false, false);
    Frames(1);
    const Engine::Rect laidOut = At(0);

    canvas->SetEnabled(false);
    v->SetPadding({0, 0, 30, 0});
    Frames(1);
    EXPECT_EQ(At(0).yMax(), laidOut.yMax()) << "a switched-off canvas is not laid out";
    canvas->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(At(0).yMax(), laidOut.yMax() - 30);

    // A canvas made after the first frame, then destroyed.
    auto* second = SceneObject::Create("Second");
    second->AddComponent<Canvas>();
    auto* panel = Rect(second, "Panel", {0, 0}, {0, 0}, {300, 250}, {400, 300});
    panel->Owner().AddComponent<VerticalLayoutGroup>()->SetChildForceExpand(false, false);
    auto* item = Rect(&panel->Owner(), "item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 20});
    Frames(1);
    EXPECT_EQ(item->WorldRect().yMax(), 400) << "stacked from the top of the new canvas's panel";
    Destroy(second);
    v->SetPadding({0, 0, 10, 0});
    Frames(2);
    EXPECT_EQ(At(0).yMax(), laidOut.yMax() - 10);
}

} // namespace

namespace {

// The pass keeps what it found below a canvas only while the hierarchy stands: a child added, a
// group added to it, a child moved away or a group destroyed after a frame all show in the next one.
TEST_F(LayoutTest, TheLayoutPassFollowsObjectsAndGroupsThatChangeAfterAFrame) {
    auto* v = Panel<VerticalLayoutGroup>({{100, 50}});
    v->SetChildForceExpand(false, false);
    Frames(1);
    auto* added = Rect(&v->Owner(), "added", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    Frames(1);
    EXPECT_EQ(added->WorldRect().yMax(), At(0).y) << "the new child is stacked under the first";

    // A group added to the new child lays out its own child.
    auto* inner = Rect(&added->Owner(), "inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10});
    Frames(1);
    added->Owner().AddComponent<HorizontalLayoutGroup>()->SetChildForceExpand(false, false);
    Frames(1);
    EXPECT_EQ(inner->WorldRect().x, added->WorldRect().x);

    // Moved out from the panel, the first child no longer holds a slot.
    children[0]->Owner().SetParent(canvasObject);
    Frames(1);
    EXPECT_EQ(added->WorldRect().yMax(), 400);

    // A destroyed group stops placing: the child keeps where it was last put.
    Destroy(v);
    Frames(1);
    v = nullptr;
    added->SetAnchoredPosition({0, -200});
    const Engine::Rect kept = added->WorldRect();
    Frames(1);
    EXPECT_EQ(added->WorldRect(), kept);
}

} // namespace
