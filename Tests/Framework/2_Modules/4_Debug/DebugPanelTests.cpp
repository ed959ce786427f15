/*
 * Starts the shipped panel under different settings and checks its element tree, the tab selected
 * first, the input that toggles it, the height of its safe-area spacers and the error for an
 * unknown zone. The two table-driven tests build a new panel for each row on the same fixture, so
 * each pass ends by destroying the object and clearing the provider list. Settings are written
 * before the object becomes active, and screen values before the panel is made. Input is queued
 * ahead of a frame and takes effect in that frame.
 */
#include "DebugTestSupport.h"

#include "Engine/Core/Exceptions.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;

TEST_F(PanelTest, InitialisesTheShippedDocument) {
    MakeDefault();
    Start();
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
    VisualElement* root = Root();
    VisualElement& panelRoot = panel->GetUIDocument()->PanelRoot();
    EXPECT_TRUE(root->ClassListContains("debug-panel-root"));
    EXPECT_TRUE(panelRoot.HasStyleSheet(style));

    // The widget layer lies beneath the document root, with spacers of its own.
    ASSERT_EQ(panelRoot.ChildCount(), 2);
    VisualElement* layer = panelRoot.ElementAt(0);
    EXPECT_EQ(layer->Name(), DebugPanel::WIDGETS_PARENT_NAME);
    EXPECT_TRUE(layer->HasStyleSheet(widgetsStyle));
    EXPECT_EQ(layer->Picking(), PickingMode::Ignore);
    // The counts are asserted before the indexed access below, so a changed document ends the test
    // instead of reading a child that is not there.
    ASSERT_EQ(layer->ChildCount(), 3);
    EXPECT_EQ(layer->ElementAt(0)->Name(), "SafeAreaTop");
    EXPECT_EQ(layer->ElementAt(1), panel->WidgetsContent());
    EXPECT_EQ(layer->ElementAt(2)->Name(), "SafeAreaBottom");
    EXPECT_EQ(panel->WidgetsContent()->Picking(), PickingMode::Ignore);
    EXPECT_EQ(root->ElementAt(0)->Name(), "SafeAreaTop");
    EXPECT_EQ(root->ElementAt(root->ChildCount() - 1)->Name(), "SafeAreaBottom");

    // Header: the menu button first, the close button last.
    ContentsHeader* header = panel->GetContentsHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->ClassListContains("dp-background"));
    EXPECT_TRUE(header->ElementAt(0)->ClassListContains("dp-menu-button"));
    EXPECT_TRUE(header->ElementAt(0)->ClassListContains("dp-header-button"));
    EXPECT_TRUE(header->ElementAt(header->ChildCount() - 1)->ClassListContains("dp-close-button"));
    EXPECT_TRUE(panel->GetSideMenu()->ClassListContains("dp-background"));
    EXPECT_EQ(root->Q("MenuCancelPlaceholder")->ResolvedVisibility(), Visibility::Hidden);

    // Tabs by priority, equal priorities in component order; the first is selected.
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"TabFirst", "TabSecond", "TabThird"}));
    VisualElement* container = root->Q("ContentContainer");
    ASSERT_EQ(container->ChildCount(), 3);
    // The content groups follow the tab order, not the order in which the components were added:
    // the provider at index 2 comes first.
    EXPECT_EQ(container->ElementAt(0), providers[2]->MainGroupElement());
    ASSERT_EQ(panel->TabElements().size(), 3u);
    EXPECT_EQ(panel->TabElements()[0].first, providers[2]);
    for (TestProvider* p : providers) {
        EXPECT_EQ(p->populated, 1);
        EXPECT_EQ(p->LinkedDebugPanel(), panel);
        // Selection shows in three places that have to agree: the tab, the "hidden" class and the
        // enabled state of the main group. One provider passes as first, the others must show the
        // opposite.
        const bool first = p == providers[2];
        EXPECT_EQ(panel->FindTab(p)->Selected(), first) << p->tabName;
        EXPECT_EQ(p->MainGroupElement()->ClassListContains("hidden"), !first) << p->tabName;
        EXPECT_EQ(p->MainGroupElement()->EnabledSelf(), first) << p->tabName;
        EXPECT_TRUE(p->MainGroupElement()->ClassListContains("debug-panel-main-group"));
    }

    // Hidden at the end of its start while playing.
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_FALSE(root->EnabledSelf());
    EXPECT_EQ(root->ResolvedVisibility(), Visibility::Hidden);
    // Hiding acts on the document root alone. The widget layer is its sibling, not its child, and
    // so stays visible while the panel is closed.
    EXPECT_EQ(panel->WidgetsContent()->ResolvedVisibility(), Visibility::Visible);
}

TEST_F(PanelTest, TheFirstProviderOptionAndEditModeDecideWhatShowsAtStart) {
    // Set before the panel is made, so that its whole start runs outside play.
    Engine::Platform::SetPlaying(false);
    MakeDefault();
    // This provider's tab is last in priority order, so only the setting can explain its being
    // selected.
    panel->GetBaseSettings()._firstProvider = Engine::Ref<ContentProvider>(providers[1]);
    Start();
    EXPECT_TRUE(panel->IsEnabledPanel()) << "not hidden outside play";
    EXPECT_TRUE(panel->FindTab(providers[1])->Selected());
    EXPECT_FALSE(panel->FindTab(providers[2])->Selected());
}

// Touches and keys go through the input queue; the panel starts shown (hideAtStart off), and each
// case lists the frames on which it toggled.
TEST_F(PanelTest, TogglesByMultiTouchWithItsLockoutAndByTheHideKey) {
    enum class Act { None, Touch3, Touch2, Release3, Release2, Escape, F1 };
    struct Case {
        const char* what;
        bool multitouch;
        bool hideKey;
        Engine::KeyCode key;
        // Frames count from 1. Several actions on one frame would run in the order listed.
        std::vector<std::pair<int, Act>> acts; // frame, action before it
        int frames;
        // Opening and closing both count, so the list holds every frame on which the state
        // changed.
        std::vector<int> toggles;
    };
    // With three fingers held, a toggle on frame 1 allows the next on 1 + 21 = 22 and then on 43;
    // the one after, 64, lies beyond the 45 frames. Lifting the fingers does not shorten the wait:
    // in the second case they are back on frame 10, yet the next toggle still comes on 22. The
    // hide key does not wait, as the toggle on frame 4 shows.
    const Case cases[] = {
        {"three held: again 21 frames later",
         true,
         true,
         Engine::KeyCode::Escape,
         {{1, Act::Touch3}},
         45,
         {1, 22, 43}},
        {"released before the lockout ends",
         true,
         true,
         Engine::KeyCode::Escape,
         {{1, Act::Touch3}, {3, Act::Release3}, {10, Act::Touch3}},
         30,
         {1, 22}},
        {"two touches are not enough", true, true, Engine::KeyCode::Escape, {{1, Act::Touch2}}, 30, {}},
        {"the hide key",
         true,
         true,
         Engine::KeyCode::Escape,
         {{2, Act::Escape}, {5, Act::Escape}},
         8,
         {2, 5}},
        {"the key within the lockout still toggles",
         true,
         true,
         Engine::KeyCode::Escape,
         {{1, Act::Touch3}, {4, Act::Escape}},
         6,
         {1, 4}},
        {"another hide key", true, true, Engine::KeyCode::F1, {{2, Act::Escape}, {4, Act::F1}}, 6, {4}},
        {"multi-touch off: the key alone",
         false,
         true,
         Engine::KeyCode::Escape,
         {{1, Act::Touch3}, {3, Act::Escape}},
         30,
         {3}},
        {"both off: neither",
         false,
         false,
         Engine::KeyCode::Escape,
         {{1, Act::Touch3}, {3, Act::Escape}},
         30,
         {}},
    };
    for (const Case& c : cases) {
        Make();
        AddProvider("Only", 0);
        BaseSettings& s = panel->GetBaseSettings();
        // Must be off before the object becomes active, or the panel would hide itself at its
        // start and that change could mix with the ones the case counts.
        s.hideAtStart = false;
        s.activateWithMultitouch.Enabled = c.multitouch;
        s.hideButton.Enabled = c.hideKey;
        s.hideButton.Value = c.key;
        object->SetActive(true);
        int frame = 0;
        std::vector<int> toggles;
        // The counter is captured by reference, so each change records the frame running at that
        // moment. The counter is declared outside the loop for this reason.
        panel->onEnableStateChanged().Subscribe(this, [&](bool) { toggles.push_back(frame); });
        for (frame = 1; frame <= c.frames; ++frame) {
            for (const auto& [at, act] : c.acts) {
                if (at != frame) {
                    continue;
                }
                switch (act) {
                case Act::Touch3:
                    HoldTouches(3);
                    break;
                case Act::Touch2:
                    HoldTouches(2);
                    break;
                case Act::Release3:
                    ReleaseTouches(3);
                    break;
                case Act::Release2:
                    ReleaseTouches(2);
                    break;
                case Act::Escape:
                    Input().TapKey(Engine::KeyCode::Escape);
                    break;
                case Act::F1:
                    Input().TapKey(Engine::KeyCode::F1);
                    break;
                case Act::None:
                    break;
                }
            }
            // Runs after the actions, so input queued for a frame is seen in it: a touch on frame
            // 1 toggles on frame 1.
            Frames();
        }
        EXPECT_EQ(toggles, c.toggles) << c.what;
        // Some cases end with fingers still down. They are lifted, and a frame is run to process
        // that, so the next case does not start with touches held.
        ReleaseTouches(3);
        Frames();
        // Destroyed within the pass because the subscription refers to this pass's list of
        // toggles. The provider list holds plain pointers to components of this object, so it is
        // emptied right after.
        Engine::DestroyImmediate(object);
        providers.clear();
    }
}

TEST_F(PanelTest, SafeAreaZonesFollowTheScreenAndTheModifiers) {
    // The reason acts as a key within its zone: different reasons add up, while setting the same
    // one again replaces its size.
    struct Modifier {
        SafeAreaZone zone;
        const char* reason;
        int size;
    };
    struct Case {
        const char* what;
        Engine::Vector2Int screen;
        Engine::Rect safe;
        std::vector<Modifier> modifiers;
        // Expected heights in whole percent of the screen height.
        int top, bottom;
    };
    // A safe area from 60 with height 1880 leaves 2000 - 60 - 1880 = 60 pixels at the other edge,
    // which is 3 percent. A banner of 100 makes it 160 pixels, or 8 percent; replaced by 40 it is
    // 100 pixels, or 5. Halves go to the even number, so 3.5 and 4.5 both give 4. The screen's own
    // inset is stored under "default-safearea", so setting that reason to 0 removes it. A height
    // of zero gives 0 percent rather than a division by zero.
    const Case cases[] = {
        {"60 pixels of 2000 each", {1000, 2000}, {0, 60, 1000, 1880}, {}, 3, 3},
        {"a banner of 100 more",
         {1000, 2000},
         {0, 60, 1000, 1880},
         {{SafeAreaZone::Bottom, "banner", 100}},
         3,
         8},
        {"the same reason replaces",
         {1000, 2000},
         {0, 60, 1000, 1880},
         {{SafeAreaZone::Bottom, "banner", 100}, {SafeAreaZone::Bottom, "banner", 40}},
         3,
         5},
        {"3.5 rounds up to 4", {1000, 2000}, {0, 70, 1000, 1860}, {}, 4, 4},
        {"4.5 rounds down to 4", {1000, 2000}, {0, 90, 1000, 1820}, {}, 4, 4},
        {"no unsafe edges", {1000, 2000}, {0, 0, 1000, 2000}, {{SafeAreaZone::Top, "notch", 60}}, 3, 0},
        {"the default reason can be replaced",
         {1000, 2000},
         {0, 60, 1000, 1880},
         {{SafeAreaZone::Top, "default-safearea", 0}},
         0,
         3},
        {"a screen without height", {0, 0}, {0, 0, 0, 0}, {{SafeAreaZone::Bottom, "banner", 100}}, 0, 0},
    };
    for (const Case& c : cases) {
        Engine::Platform::SetScreenSize(c.screen);
        Engine::Platform::SetSafeArea(c.safe);
        MakeDefault();
        Start();
        for (const Modifier& m : c.modifiers) {
            panel->SetSafeAreaModifier(m.zone, m.reason, m.size);
        }
        Frames();
        EXPECT_EQ(panel->SafeAreaPercent(SafeAreaZone::Top), c.top) << c.what;
        EXPECT_EQ(panel->SafeAreaPercent(SafeAreaZone::Bottom), c.bottom) << c.what;
        // The document root and the widget layer each have spacers with the same names, so each is
        // searched separately and both must follow.
        for (VisualElement* parent : {Root(), panel->WidgetsContent()->Parent()}) {
            VisualElement* top = parent->Q("SafeAreaTop");
            VisualElement* bottom = parent->Q("SafeAreaBottom");
            EXPECT_EQ(top->Style().Height(), Length::Percent(static_cast<float>(c.top))) << c.what;
            EXPECT_EQ(bottom->Style().Height(), Length::Percent(static_cast<float>(c.bottom))) << c.what;
            // The height is converted to float first, so the division keeps its fraction: 2000 * 8
            // / 100 is 160 pixels.
            EXPECT_FLOAT_EQ(bottom->ResolvedHeight(), static_cast<float>(c.screen.y) * c.bottom / 100)
                << c.what;
        }
        Engine::DestroyImmediate(object);
        providers.clear();
    }
}

TEST_F(PanelTest, AZoneOutsideTopAndBottomIsAnError) {
    MakeDefault();
    Start();
    try {
        // The cast makes a zone value that is neither Top nor Bottom. If the call returns
        // normally, the next line fails the test, so a missing exception cannot pass unnoticed.
        panel->SetSafeAreaModifier(static_cast<SafeAreaZone>(2), "odd", 10);
        FAIL() << "no exception";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Missing resolution data");
    }
}

} // namespace
} // namespace DebugTests
