/*
 * Follows pointer input from the input system through canvases and graphics to the component that
 * reacts. Tests queue clicks, presses, moves or touches, step the runtime so that they are routed,
 * then read click counters or a recording component. Canvas order, canvas groups, listeners on
 * parents and dragging each change who receives an event. Positions are in screen units with y
 * growing upwards.
 */
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

// Records every pointer event it takes.
class Probe : public Component, public IPointerListener {
public:
    std::vector<PointerEventType> events;
    // TakesPointer answers from this list, so types missing here are declined and do not reach the
    // events record.
    std::vector<PointerEventType> takes{PointerEventType::Down, PointerEventType::Up, PointerEventType::Click,
                                        PointerEventType::Move};
    bool TakesPointer(PointerEventType type) const override {
        return std::find(takes.begin(), takes.end(), type) != takes.end();
    }
    void OnPointer(PointerEventType type, PointerEventData&) override { events.push_back(type); }
    int Count(PointerEventType t) const {
        return static_cast<int>(std::count(events.begin(), events.end(), t));
    }
};
ENGINE_REFLECT(Probe) {
    type.Name("Tests.Probe").Base<Component>();
}

class PointerRoutingTest : public EngineTests::UITest {
protected:
    // The runtime belongs to the base fixture and is built before this member, so the reference
    // can be bound here.
    InputSystem& input = runtime.System<InputSystem>();
    Button* MakeButton(SceneObject* parent, const std::string& name, Vector2 centre, int* clicks) {
        auto* button = Element<Button>(parent, name, centre, {100, 100});
        // The lambda keeps the bare pointer, so the counter must outlive the last click on the
        // button.
        button->onClick.Connect([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(PointerRoutingTest, TopmostGraphicOfTopmostCanvasTakesTheClick) {
    int back = 0, front = 0, other = 0;
    MakeButton(canvasObject, "Back", {100, 100}, &back);
    MakeButton(canvasObject, "Front", {120, 100}, &front); // later sibling: drawn on top
    // A second canvas with a higher sorting order covers both.
    auto* top = SceneObject::Create("Top");
    auto* topCanvas = top->AddComponent<Canvas>();
    // The three buttons are 100 wide: Back covers x 50 to 150, Front 70 to 170 and Cover 100 to
    // 200. A click at x = 110 is inside all of them, so the order alone decides.
    MakeButton(top, "Cover", {150, 100}, &other);

    // A negative order puts the second canvas below the first, although it was made later.
    topCanvas->SetSortingOrder(-1);
    input.Click({110, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(other, 0);

    topCanvas->SetSortingOrder(5);
    input.Click({110, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(front, 1);

    // Outside the cover only the back button is hit.
    input.Click({55, 100});
    // At x = 55 the point is left of Front, which starts at 70, and of Cover, which starts at 100.
    runtime.Step(0.02f);
    EXPECT_EQ(back, 1);
    // Nothing under the pointer: nothing happens.
    input.Click({900, 1900});
    runtime.Step(0.02f);
    EXPECT_EQ(back + front + other, 3);
}

TEST_F(PointerRoutingTest, ANestedCanvasSortingItselfTakesTouchesAboveOthersOnlyWithARaycaster) {
    int lifted = 0, cover = 0;
    Button* button = MakeButton(canvasObject, "Lifted", {100, 100}, &lifted);
    auto* top = SceneObject::Create("Top");
    // This canvas stands at the top of the scene and takes clicks with no raycaster added here;
    // the nested canvas below has to bring its own.
    top->AddComponent<Canvas>()->SetSortingOrder(50);
    MakeButton(top, "Cover", {100, 100}, &cover);

    auto* own = button->Owner().AddComponent<Canvas>();
    // The override makes the nested canvas sort by its own order, 100, against the cover's 50,
    // instead of along with its parent canvas.
    own->SetOverrideSorting(true);
    own->SetSortingOrder(100);
    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(cover, 1) << "without a raycaster the lifted button takes no touch";
    EXPECT_EQ(lifted, 0);

    auto* raycaster = button->Owner().AddComponent<GraphicRaycaster>();
    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(lifted, 1);

    // Removed at run time, the button is back below the cover.
    Destroy(raycaster);
    Destroy(own);
    // The step lets both removals take effect before the next click is routed; the button then
    // belongs to the outer canvas again, under the cover.
    runtime.Step(0.02f);
    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(cover, 2);
    EXPECT_EQ(lifted, 1);
}

TEST_F(PointerRoutingTest, NonInteractableGroupRefusesClicksAndNonBlockingGroupPassesThrough) {
    int under = 0, over = 0;
    MakeButton(canvasObject, "Under", {100, 100}, &under);
    // Anchors from (0, 0) to (1, 1) with no extra size stretch the panel over its parent. It has
    // no graphic of its own, so hits come from the button on it.
    auto* panel = Rect(canvasObject, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = panel->Owner().AddComponent<CanvasGroup>();
    Button* overButton = MakeButton(&panel->Owner(), "Over", {100, 100}, &over);

    group->SetInteractable(false);
    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(over, 0); // refused, and the press does not fall through
    EXPECT_EQ(under, 0);
    // Calling Click directly meets the same refusal as a pointer does, and the result tells the
    // caller so.
    EXPECT_FALSE(overButton->Click());
    EXPECT_FALSE(overButton->IsInteractable());

    group->SetBlocksRaycasts(false);
    // The group is still not interactable, but it no longer stops the pointer, so the press
    // reaches Under.
    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(under, 1);

    // A nested group that ignores its parents makes its part usable again.
    group->SetBlocksRaycasts(true);
    auto* inner = overButton->Owner().AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    // Click runs the handler before it returns, so the counter is checked without a step. The
    // outer group still refuses; the inner one cuts the button off from it.
    EXPECT_TRUE(overButton->Click());
    EXPECT_EQ(over, 1);
    // Not interactable itself.
    overButton->SetInteractable(false);
    // The button's own switch counts too: the inner group allows the click, yet the counter stays
    // at 1.
    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(over, 1);
}

TEST_F(PointerRoutingTest, PressAndReleaseMustMeetOnOneListenerAndEventsClimbToParents) {
    auto* panel = Rect(canvasObject, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* probe = panel->Owner().AddComponent<Probe>();
    // The leaf is what the pointer hits; the panel has no graphic, so the events counted below
    // reached the probe by climbing from the leaf to its parent.
    Element(&panel->Owner(), "Leaf", {100, 100}, {100, 100}); // an image without listeners
    int clicks = 0;
    MakeButton(canvasObject, "Button", {500, 500}, &clicks);

    input.Click({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(probe->Count(PointerEventType::Down), 1);
    EXPECT_EQ(probe->Count(PointerEventType::Up), 1);
    EXPECT_EQ(probe->Count(PointerEventType::Click), 1);

    // Pressed on the button, released elsewhere: no click.
    input.PressPointer({500, 500});
    // The release falls on the leaf, outside the button's 450 to 550 square, so the two ends have
    // no listener in common.
    input.ReleasePointer({100, 100});
    runtime.Step(0.02f);
    EXPECT_EQ(clicks, 0);
    // Moves reach move listeners with or without a press.
    input.MovePointer({120, 120});
    // The count of 1 also shows that the earlier presses and releases sent the probe no moves.
    runtime.Step(0.02f);
    EXPECT_EQ(probe->Count(PointerEventType::Move), 1);
    // Touches route the same way.
    input.BeginTouch(4, {500, 500});
    input.EndTouch(4, {500, 500});
    runtime.Step(0.02f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, DragPastThresholdGoesToTheDragListenerAndCancelsTheClick) {
    auto* view = Rect(canvasObject, "View", {0, 0}, {0, 0}, {250, 250}, {500, 500});
    view->Owner().AddComponent<Image>();
    auto* scroll = view->Owner().AddComponent<ScrollRect>();
    // The content hangs from the view's top edge and is 1500 tall in a view of 500, so its y runs
    // from 0 at the top to 1000 at the bottom.
    auto* content = Rect(&view->Owner(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1500}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    scroll->SetMovement(ScrollMovement::Clamped);
    // Without inertia, and with clamped movement, the content stops where the pointer leaves it,
    // so exact positions can be compared.
    scroll->SetInertia(false);
    int clicks = 0;
    auto* button = MakeButton(&content->Owner(), "Item", {0, 0}, &clicks);
    button->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The button hangs 100 below the content's top, which is at screen y 500, so its centre is at
    // (250, 400), where the press goes.
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f); // at the top

    input.PressPointer({250, 400});
    input.MovePointer({250, 405});
    runtime.Step(0.02f);
    EXPECT_EQ(content->AnchoredPosition().y, 0); // under the threshold
    input.MovePointer({250, 600});
    // The content follows the pointer by 600 - 400 = 200, the five units under the threshold
    // included, and the position is 1 - 200 / 1000 = 0.8. The button rises by 200 as well and ends
    // under the pointer, so the missing click is due to the drag, not to a miss.
    input.ReleasePointer({250, 600});
    runtime.Step(0.02f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3f); // follows the finger from the press
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.8f, 1e-4f);
    // Dragging further down than the content reaches stops at its top.
    input.PressPointer({250, 300});
    // Down by 300 from an offset of 200 would give -100; clamping holds it at 0.
    input.MovePointer({250, 0});
    runtime.Step(0.02f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
    input.ReleasePointer({250, 0});
    runtime.Step(0.02f);
    // The normalized y is 1 at the top and 0 at the bottom, so this is the full range, 1500 - 500
    // = 1000, applied without a step.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->AnchoredPosition().y, 1000, 1e-3f);
}

} // namespace
