/*
 * Sends clicks, presses and touches at document positions and checks which of two overlapping
 * buttons reacts. The fixture lays a small front button, with a label inside, over a larger back
 * button and counts the clicks of both. The tests then change picking, visibility or order, or
 * split a press from its release.
 */
#include "DocumentTestSupport.h"

#include "Engine/UI/Document/TextElement.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;

class PointerTest : public DocumentTest {
public:
    PointerTest() {
        back = Make<Button>("Back");
        Place(*back, 0, 0, 500, 500);
        front = Make<Button>("Front");
        Place(*front, 100, 100, 200, 200);
        label = Make<Label>("Label", front.get());
        Size(*label, 50, 50);
        back->clicked.Connect([this] { ++backClicks; });
        front->clicked.Connect([this] { ++frontClicks; });
        Frames();
    }
    // Absolute positions take both buttons out of the flow, so hiding or reordering one cannot
    // move the other.
    static void Place(VisualElement& e, float x, float y, float w, float h) {
        e.Style().SetPosition(Position::Absolute);
        e.Style().SetLeft(Length::Pixels(x));
        e.Style().SetTop(Length::Pixels(y));
        Size(e, w, h);
    }
    std::shared_ptr<Button> back, front;
    std::shared_ptr<Label> label;
    int backClicks = 0, frontClicks = 0;
};

TEST_F(PointerTest, AClickGoesToTheTopmostPickableElementAndBubbles) {
    struct Case {
        const char* what;
        std::function<void(PointerTest&)> arrange;
        float x, y;
        int back, front;
    };
    // The front at (250, 250) either lets the click through to the back or swallows it. Ignored,
    // invisible and undisplayed elements let it through; a disabled one is still hit, so neither
    // button counts a click.
    const Case cases[] = {
        {"on the back only", [](PointerTest&) {}, 50, 50, 1, 0},
        {"on the front, above the back", [](PointerTest&) {}, 250, 250, 0, 1},
        {"on the label inside the front", [](PointerTest&) {}, 110, 110, 0, 1},
        {"front ignores picking", [](PointerTest& t) { t.front->SetPickingMode(PickingMode::Ignore); }, 250,
         250, 1, 0},
        {"front invisible", [](PointerTest& t) { t.front->Style().SetVisibility(Visibility::Hidden); }, 250,
         250, 1, 0},
        {"front not displayed", [](PointerTest& t) { t.front->Style().SetDisplay(DisplayStyle::None); }, 250,
         250, 1, 0},
        {"front disabled", [](PointerTest& t) { t.front->SetEnabled(false); }, 250, 250, 0, 0},
        {"back brought to front", [](PointerTest& t) { t.back->BringToFront(); }, 250, 250, 1, 0},
        {"outside both", [](PointerTest&) {}, 800, 800, 0, 0},
        {"document off", [](PointerTest& t) { t.document->SetEnabled(false); }, 50, 50, 0, 0},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        // The frame brings layout and state up to date with the arrangement before the click
        // lands.
        Frames();
        backClicks = frontClicks = 0;
        ClickAt(c.x, c.y);
        EXPECT_EQ(backClicks, c.back) << c.what;
        EXPECT_EQ(frontClicks, c.front) << c.what;
        // Back to the fixture's state.
        document->SetEnabled(true);
        front->SetPickingMode(PickingMode::Position);
        // An empty value removes the inline style, so the element goes back to its resolved
        // default instead of being pinned to one.
        front->Style().SetVisibility({});
        front->Style().SetDisplay({});
        front->SetEnabled(true);
        // Undoes the case that raised the back button; without it the later cases would run with
        // the order reversed.
        front->BringToFront();
    }
}

TEST_F(PointerTest, PressAndReleaseMustShareAnElementAndTouchesCountToo) {
    std::vector<std::string> seen;
    front->pointerDown.Connect([&](const PointerEvent& e) { seen.push_back("down " + e.target->Name()); });
    front->pointerUp.Connect([&](const PointerEvent&) { seen.push_back("up"); });

    Input().PressPointer(Screen(250, 250));
    Frames();
    // The release lands on the back, so the front's pointerUp stays silent and the list keeps its
    // single entry.
    Input().ReleasePointer(Screen(50, 50));
    Frames();
    EXPECT_EQ(frontClicks + backClicks, 0) << "pressed on the front, released on the back";
    EXPECT_EQ(seen, (std::vector<std::string>{"down Front"}));

    Input().PressPointer(Screen(110, 110));
    Frames();
    // The label and the button are different targets, but the press climbs from the label to the
    // button, which makes the button the element both ends share.
    Input().ReleasePointer(Screen(250, 250));
    Frames();
    EXPECT_EQ(frontClicks, 1) << "pressed on the label, released on its button";

    // The touch begins and ends before a frame runs, and still adds one click.
    Input().BeginTouch(3, Screen(250, 250));
    Input().EndTouch(3, Screen(250, 250));
    Frames();
    EXPECT_EQ(frontClicks, 2);
}

} // namespace
} // namespace DocumentTests
