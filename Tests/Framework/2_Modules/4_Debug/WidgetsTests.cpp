/*
 * Drives the floating open-panel widget with simulated pointer input, and checks the label that
 * sizes its own font. The fixture places the widget in a started panel and leaves that panel
 * closed. Input is queued through press, move and release calls and takes effect when frames are
 * run, so the tests run frames before they look at the result. The label test stands apart and
 * builds a small document for each case.
 */
#include "DebugTestSupport.h"

#include "Engine/UI/Document/ElementFactory.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/LabelAutoFit.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/OpenDebugPanelWidget.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;
using Widgets::OpenDebugPanelWidget;

// The open-panel widget at (100, 100) in the widget layer of a started, open panel.
class OpenWidgetTest : public PanelTest {
public:
    // Frames run after the widget is added so that its WorldBound is laid out before a test reads
    // it. The second toggle closes the panel, so tests begin with it hidden.
    void SetUp() override {
        MakeDefault();
        Start();
        panel->ToggleDrawing();
        widget = std::make_shared<OpenDebugPanelWidget>(*panel);
        widget->Style().SetLeft(Length::Pixels(100));
        widget->Style().SetTop(Length::Pixels(100));
        panel->WidgetsContent()->Add(widget);
        Frames();
        ASSERT_TRUE(panel->IsEnabledPanel());
        // Out of the way of the panel, which would cover the widget while shown.
        panel->ToggleDrawing();
        Frames();
    }
    // Panel points to input points.
    static Engine::Vector2 At(float x, float y) { return {x, 2000 - y}; }
    Engine::Vector2 Centre() const {
        const Engine::Rect& r = widget->WorldBound();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    std::shared_ptr<OpenDebugPanelWidget> widget;
};

TEST_F(OpenWidgetTest, ReleasesToggleThePanelOnlyWithoutADragAndNeverTheFirstTime) {
    struct Step {
        const char* what;
        float dragBy; // 0: a press and release in place
        bool toggles;
    };
    // The steps share one widget, so their order matters. The very first release is swallowed
    // once, whether or not there was a drag. The release after the drag toggles again, so a drag
    // counts for its own press only. A move of a single pixel is enough to be a drag.
    const Step steps[] = {
        {"the first release, in place", 0, false},      {"a release in place", 0, true},
        {"a release in place again", 0, true},          {"a release after a drag", 150, false},
        {"a release in place after the drag", 0, true}, {"a tiny drag is a drag", 1, false},
    };
    for (const Step& s : steps) {
        const bool before = panel->IsEnabledPanel();
        // Read anew in each step, because a drag leaves the widget in another place.
        const Engine::Vector2 from = Centre();
        // At() flips y against a height of 2000, since input points count upwards: panel y 150
        // becomes input y 1850.
        Input().PressPointer(At(from.x, from.y));
        Frames();
        EXPECT_TRUE(widget->IsCaptured()) << s.what;
        if (s.dragBy != 0) {
            Input().MovePointer(At(from.x + s.dragBy, from.y + s.dragBy));
            Frames();
        }
        Input().ReleasePointer(At(from.x + s.dragBy, from.y + s.dragBy));
        Frames();
        EXPECT_FALSE(widget->IsCaptured()) << s.what;
        // Compares with the state before the press, so the check covers a change in either
        // direction.
        EXPECT_EQ(panel->IsEnabledPanel() != before, s.toggles) << s.what;
        // Closes the panel again, as it would cover the widget and take the next press.
        if (panel->IsEnabledPanel()) {
            panel->ToggleDrawing();
            Frames();
        }
    }
}

TEST_F(OpenWidgetTest, ADragFollowsThePointerAnywhereThroughTheCatchArea) {
    VisualElement& zone = widget->AdditionalRaycastZone();
    EXPECT_EQ(zone.Name(), "RayZone");
    EXPECT_EQ(zone.ResolvedDisplay(), DisplayStyle::None);
    // Pressed 10 pixels into the widget; the widget keeps that offset to the pointer.
    const Engine::Rect start = widget->WorldBound();
    Input().PressPointer(At(start.x + 10, start.y + 10));
    Frames();
    EXPECT_EQ(widget->Parent()->Children().back().get(), widget.get()) << "brought to the front";
    EXPECT_EQ(zone.ResolvedDisplay(), DisplayStyle::Flex);
    // The zone reaches 1000 pixels to either side of the widget's corner and 2000 above and below
    // it. From a corner at (100, 100) it spans x from -900 to 1100 and y from -1900 to 2100, which
    // holds the far point (990, 1990).
    EXPECT_EQ(zone.WorldBound(), (Engine::Rect{start.x - 1000, start.y - 2000, 2000, 4000}));
    for (Engine::Vector2 p : {Engine::Vector2{600, 900}, Engine::Vector2{990, 1990}, Engine::Vector2{5, 5}}) {
        Input().MovePointer(At(p.x, p.y));
        Frames();
        // Left and Top are relative to the parent, so the parent's origin is subtracted. A pointer
        // at x 600, held 10 pixels in, puts the widget's left edge at 590 in panel space.
        EXPECT_EQ(widget->Style().Left(), Length::Pixels(p.x - 10 - panel->WidgetsContent()->WorldBound().x));
        EXPECT_EQ(widget->Style().Top(), Length::Pixels(p.y - 10 - panel->WidgetsContent()->WorldBound().y));
    }
    Input().ReleasePointer(At(5, 5));
    Frames();
    EXPECT_EQ(zone.ResolvedDisplay(), DisplayStyle::None);
    // After the release the widget no longer follows.
    const auto left = widget->Style().Left();
    Input().MovePointer(At(500, 500));
    Frames();
    EXPECT_EQ(widget->Style().Left(), left);
}

TEST(LabelAutoFitTest, TheFontFitsTheWidthWithinOneAndTheHeight) {
    // The expected font is the width divided by 0.4 times the character count, capped by the
    // height and then raised to at least 1. "60" in 80 gives 80 / 0.8 = 100, and a height of 40
    // cuts that to 40. Nine characters in a width of 2 give about 0.56, which becomes 1.
    struct Case {
        const char* text;
        float width, height, font;
    };
    // Headless glyphs are 0.4 of the font size wide.
    const Case cases[] = {
        {"60", 80, 200, 100},    // fits the width
        {"60", 80, 40, 40},      // capped by the height
        {"123456789", 2, 40, 1}, // never below 1
        {"", 80, 40, 20},        // nothing to fit: left alone
    };
    for (const Case& c : cases) {
        Engine::Runtime runtime;
        auto* doc = Engine::SceneObject::Create("Doc")->AddComponent<UIDocument>();
        // Created by name, so the case also fails if the element is not registered with the
        // factory.
        auto label = std::static_pointer_cast<Widgets::LabelAutoFit>(ElementFactory::Create("LabelAutoFit"));
        ASSERT_NE(label, nullptr);
        label->SetText(c.text);
        // Absolute position keeps the given width and height from being changed by the layout of
        // the root.
        label->Style().SetPosition(Position::Absolute);
        label->Style().SetWidth(Length::Pixels(c.width));
        label->Style().SetHeight(Length::Pixels(c.height));
        doc->RootVisualElement()->Add(label);
        // A single step runs the layout that the label needs to know its size.
        runtime.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(label->FontSize(), c.font) << c.text << " in " << c.width;
    }
}

} // namespace
} // namespace DebugTests
