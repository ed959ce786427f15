/*
 * Tests how the panel copes with repeated activation, with documents that lack named elements, and
 * with its sliding side menu. DocumentWithout copies the shipped tree and strips elements by name,
 * and Make puts the result on the panel's object in place of the shipped document. The outcome is
 * read from the captured log, the tab list and the panel's enabled state. A start that completes
 * leaves the panel hidden, so a panel that is still enabled shows that the start stopped early.
 */
#include "DebugTestSupport.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;

// A document like the shipped one with some named elements left out.
VisualTreeAsset* DocumentWithout(Engine::Runtime& runtime, const VisualTreeAsset& shipped,
                                 std::vector<std::string> names) {
    // Held in a std::function so that the lambda can call itself. A matching child goes with its
    // whole subtree, then the remaining children are searched, so names match at any depth below
    // the root. The root itself is not tested.
    std::function<void(ElementTemplate&)> strip = [&](ElementTemplate& e) {
        std::erase_if(e.children, [&](const ElementTemplate& c) {
            return std::find(names.begin(), names.end(), c.name) != names.end();
        });
        for (ElementTemplate& c : e.children) {
            strip(c);
        }
    };
    // Works on a copy, so the shipped asset stays whole for later use.
    ElementTemplate root = shipped.Root();
    strip(root);
    auto* asset = runtime.Assets().Create<VisualTreeAsset>("Stripped");
    asset->SetRoot(std::move(root));
    return asset;
}

TEST_F(PanelTest, EnablingTheObjectAgainKeepsOneSetOfEverything) {
    MakeDefault();
    auto* options = object->AddComponent<TestOptionsProvider>();
    Start();
    // Taken after the first start as the baseline; subscribing again on each activation would make
    // the count grow.
    const std::size_t subscribers = panel->onEnableStateChanged().Count();
    for (int i = 0; i < 3; ++i) {
        object->SetActive(false);
        Frames();
        object->SetActive(true);
        Frames();
    }
    VisualElement& panelRoot = panel->GetUIDocument()->PanelRoot();
    EXPECT_EQ(panelRoot.Query(DebugPanel::WIDGETS_PARENT_NAME).size(), 1u);
    EXPECT_EQ(Root()->Query("SafeAreaTop").size(), 1u);
    // Three test tabs and the options tab.
    EXPECT_EQ(TabNames().size(), 4u);
    EXPECT_EQ(Root()->Q("ContentContainer")->ChildCount(), 4);
    EXPECT_EQ(panel->GetContentsHeader()->ChildCount(), 4) << "menu button, two zones, close button";
    EXPECT_EQ(panel->onEnableStateChanged().Count(), subscribers);
    for (TestProvider* p : providers) {
        // Content is built once and kept across the three off and on cycles.
        EXPECT_EQ(p->populated, 1);
    }
    EXPECT_EQ(options->populated, 1);
    EXPECT_FALSE(panel->IsEnabledPanel()) << "hidden once at the first start, not toggled again";
}

TEST_F(PanelTest, WithoutASideMenuThePanelLogsAndGoesOn) {
    Make(DocumentWithout(runtime, *tree, {"SideMenu"}));
    AddProvider("Second", 10);
    AddProvider("First", 5);
    Start();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Query element with name SideMenu and type SideMenu not found"));
    // The missing menu must be handled as a logged error and not surface as an exception.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(panel->GetSideMenu(), nullptr);
    EXPECT_EQ(Root()->Q("MenuCancelPlaceholder")->ResolvedVisibility(), Visibility::Hidden);
    ASSERT_EQ(panel->TabElements().size(), 2u);
    // providers[1] is "First", which was added last but has the lower priority number, 5 against
    // 10.
    EXPECT_TRUE(panel->FindTab(providers[1])->Selected()) << "the first tab by priority is still selected";
    EXPECT_EQ(providers[0]->MainGroupElement()->ClassListContains("hidden"), true);

    // The menu button has nothing to open; the close button still works.
    panel->ToggleDrawing();
    Frames();
    ContentsHeader* header = panel->GetContentsHeader();
    Click(*header->ElementAt(0));
    EXPECT_TRUE(panel->IsEnabledPanel());
    // The close button is the header's last child, whatever stands between it and the menu button.
    Click(*header->ElementAt(header->ChildCount() - 1));
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(PanelTest, MissingNamedElementsAreReportedInTheirOwnWords) {
    struct Case {
        std::vector<std::string> removed;
        // Null means that the start stops without logging an error.
        const char* error;
        // Whether the start gets as far as making tabs. Without the cancel area it does, although
        // an error is logged.
        bool tabs;
    };
    const Case cases[] = {
        {{"MenuCancelPlaceholder"},
         "Query element with name MenuCancelPlaceholder and type Button not found",
         true},
        {{"ContentParent"}, "Query element with name ContentParent not found", false},
        {{"ContentContainer"}, "Query element with name ContentContainer not found", false},
        {{"ContentHeader"}, nullptr, false},
    };
    for (const Case& c : cases) {
        // Removes the messages of the previous case, which could otherwise satisfy or spoil the
        // checks of this one.
        log.Clear();
        Make(DocumentWithout(runtime, *tree, c.removed));
        AddProvider("Only", 0);
        Start();
        if (c.error) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error)) << c.error;
        } else {
            EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty()) << c.removed[0] << " stops silently";
        }
        EXPECT_EQ(panel->TabElements().empty(), !c.tabs) << c.removed[0];
        EXPECT_EQ(panel->IsEnabledPanel(), !c.tabs) << "a stopped start does not hide the panel";
        // Make overwrites the object pointer, so the old panel is destroyed first. The provider
        // pointers end with it and are cleared too.
        Engine::DestroyImmediate(object);
        providers.clear();
    }
}

TEST_F(PanelTest, TheSideMenuSlidesTheContentAndClosesWithThePanel) {
    MakeDefault();
    Start();
    panel->ToggleDrawing();
    Frames();
    SideMenu* menu = panel->GetSideMenu();
    VisualElement* content = Root()->Q("ContentParent");
    EXPECT_FLOAT_EQ(menu->ResolvedWidth(), 700);
    EXPECT_FLOAT_EQ(menu->Layout().x, -700) << "closed at start";

    Click(*panel->GetContentsHeader()->ElementAt(0));
    EXPECT_TRUE(menu->IsMenuOpened());
    // The content moves right by the menu's width, 700 of the 1000 pixels, and so leaves 300
    // beside the open menu.
    EXPECT_EQ(content->Style().Left(), Length::Pixels(700));
    EXPECT_FLOAT_EQ(menu->Layout().x, 0);
    TabElement* second = panel->FindTab(providers[0]);
    EXPECT_EQ(second->ResolvedVisibility(), Visibility::Visible) << "the tabs show while the menu is open";

    // A tap on a tab selects it and closes the menu at the end of the frame.
    Click(*second);
    EXPECT_TRUE(second->Selected());
    EXPECT_FALSE(menu->IsMenuOpened());
    EXPECT_EQ(content->Style().Left(), Length::Pixels(0));
    // Tabs are hidden with the closed menu, not merely moved off the screen with it.
    EXPECT_EQ(second->ResolvedVisibility(), Visibility::Hidden);

    // The cancel area closes it too; so does hiding the panel.
    Click(*panel->GetContentsHeader()->ElementAt(0));
    // x 850 lies to the right of the 700 pixel menu. y 1000 is half the screen height, so it is
    // the same counted from the top or the bottom.
    Input().Click({850, 1000});
    Frames();
    EXPECT_FALSE(menu->IsMenuOpened()) << "a tap beside the menu";
    Click(*panel->GetContentsHeader()->ElementAt(0));
    ASSERT_TRUE(menu->IsMenuOpened());
    panel->ToggleDrawing();
    // Hiding the panel closes the menu and resets the content's offset at once, but the menu's
    // layout position follows with the next frame.
    EXPECT_FALSE(menu->IsMenuOpened());
    EXPECT_EQ(content->Style().Left(), Length::Pixels(0));
    Frames();
    EXPECT_FLOAT_EQ(menu->Layout().x, -700);
}

} // namespace
} // namespace DebugTests
