#include "DebugTestSupport.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace DebugTests {

// A tab authored in a scene: its name and priority are serialized fields.
class SceneProvider : public ContentProvider {
public:
    static void Reflect(Engine::TypeBuilder<SceneProvider>& type) {
        type.Name("DebugTests.SceneProvider")
            .Module("DebugTests")
            .Base<ContentProvider>()
            .Field("_tabName", &SceneProvider::_tabName)
            .Field("_priority", &SceneProvider::_priority);
    }
    int GetTabPriority() const override { return _priority; }
    std::string GetTabName() const override { return _tabName; }

protected:
    void PopulateContent() override {
        AddButton(_tabName + " action", [] {});
        BeginGroup(GroupOptions::Horizontal, _tabName);
        AddToggle("Flag", false, [](bool) {});
        EndGroup();
    }

private:
    std::string _tabName;
    int _priority = 0;
};
ENGINE_REFLECT_MEMBER(SceneProvider);

namespace {

using namespace Engine::Document;

// The shipped panel in a scene with three tabs, driven only through the input queue.
TEST_F(PanelTest, TheShippedPanelInASceneOpensShowsItsTabsAndCloses) {
    Engine::Scene scene = runtime.LoadScene("Framework/2_Modules/4_Debug/Scenes/DebugPanelScene.json");
    ASSERT_TRUE(scene.IsValid());
    Frames();
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    object = scene.RootObjects()[0];
    panel = object->GetComponent<DebugPanel>();
    ASSERT_NE(panel, nullptr);
    const std::vector<SceneProvider*> tabs = object->GetComponents<SceneProvider>();
    ASSERT_EQ(tabs.size(), 3u);
    SceneProvider* cheats = tabs[0];
    SceneProvider* levels = tabs[1];
    SceneProvider* info = tabs[2];
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());

    // Priority order, equal priorities in component order; hidden at start.
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"TabInfo", "TabCheats", "TabLevels"}));
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_EQ(Root()->ResolvedVisibility(), Visibility::Hidden);

    // Three fingers open it; held on, they close it only after the lockout.
    HoldTouches(3);
    Frames();
    EXPECT_TRUE(panel->IsEnabledPanel());
    Frames(20);
    EXPECT_TRUE(panel->IsEnabledPanel()) << "still within the lockout";
    Frames();
    EXPECT_FALSE(panel->IsEnabledPanel()) << "21 frames after it opened";
    ReleaseTouches(3);
    Frames(25);
    HoldTouches(3);
    Frames();
    ReleaseTouches(3);
    Frames();
    ASSERT_TRUE(panel->IsEnabledPanel());

    // The selected tab's content shows and its provider is enabled; the others are hidden.
    EXPECT_TRUE(panel->FindTab(info)->Selected());
    EXPECT_EQ(info->MainGroupElement()->ResolvedDisplay(), DisplayStyle::Flex);
    EXPECT_GT(info->MainGroupElement()->ResolvedHeight(), 0);
    EXPECT_TRUE(info->EnableState());
    for (SceneProvider* other : {cheats, levels}) {
        EXPECT_EQ(other->MainGroupElement()->ResolvedDisplay(), DisplayStyle::None) << other->GetTabName();
        EXPECT_FALSE(other->EnableState()) << other->GetTabName();
    }

    // Picking another tab from the side menu.
    Click(*panel->GetContentsHeader()->ElementAt(0));
    ASSERT_TRUE(panel->GetSideMenu()->IsMenuOpened());
    Click(*panel->FindTab(levels));
    EXPECT_TRUE(levels->EnableState());
    EXPECT_FALSE(info->EnableState());
    EXPECT_EQ(info->MainGroupElement()->ResolvedDisplay(), DisplayStyle::None);
    EXPECT_FALSE(panel->GetSideMenu()->IsMenuOpened());

    // The hide key closes it, and opens it again; the header's close button closes it.
    Input().TapKey(Engine::KeyCode::Escape);
    Frames();
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_FALSE(levels->EnableState());
    Input().TapKey(Engine::KeyCode::Escape);
    Frames();
    EXPECT_TRUE(panel->IsEnabledPanel());
    EXPECT_TRUE(levels->EnableState());
    ContentsHeader* header = panel->GetContentsHeader();
    Click(*header->ElementAt(header->ChildCount() - 1));
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_FALSE(levels->EnableState());

    // The bottom spacer follows a safe-area modifier, in the panel and in the widget layer.
    panel->SetSafeAreaModifier(SafeAreaZone::Bottom, "banner", 100);
    Frames();
    for (VisualElement* parent : {Root(), panel->WidgetsContent()->Parent()}) {
        VisualElement* bottom = parent->Q("SafeAreaBottom");
        EXPECT_EQ(bottom->Style().Height(), Length::Percent(8));
        EXPECT_FLOAT_EQ(bottom->ResolvedHeight(), 160);
        EXPECT_FLOAT_EQ(bottom->WorldBound().y, 2000 - 160);
    }

    // Switching the object off and on again leaves one set of tabs.
    object->SetActive(false);
    Frames();
    object->SetActive(true);
    Frames();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"TabInfo", "TabCheats", "TabLevels"}));
    EXPECT_EQ(Root()->Q("ContentContainer")->ChildCount(), 3);
    EXPECT_EQ(panel->GetUIDocument()->PanelRoot().Query(DebugPanel::WIDGETS_PARENT_NAME).size(), 1u);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

} // namespace
} // namespace DebugTests
