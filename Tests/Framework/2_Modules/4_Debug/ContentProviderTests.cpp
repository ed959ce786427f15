/*
 * Checks what a tab's content is built from and when it counts as shown. One test makes group
 * elements directly from tables of options and titles; the others run a whole panel, where a
 * provider's populate callback fills its main group during Start. Settings, callbacks and extra
 * tabs therefore have to be in place between MakeDefault and Start. The panel comes up hidden, so
 * a test that clicks or expects an enabled tab first calls ToggleDrawing and runs frames. The
 * provider at index 2 owns the tab selected at start, index 0 the second tab and index 1 the
 * third.
 */
#include "DebugTestSupport.h"

#include <cstdint>
#include <iterator>

#include "Framework/2_Modules/4_Debug/Runtime/Content/Group.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/OpenDebugPanelWidget.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;

// Keeps the element's own class order, so comparing the result with a list checks the order as
// well as the names.
std::vector<std::string> Classes(const VisualElement& e) {
    return e.GetClasses();
}

TEST(GroupElementTest, OptionsGiveTheirClasses) {
    using V = std::vector<std::string>;
    const std::string g = "debug-panel-group", h = "debug-panel-horizontal", v = "debug-panel-vertical";
    struct Case {
        GroupOptions options;
        // The outer optional picks the constructor, the inner one is the title passed to it. A row
        // holding an empty inner optional thus counts as titled: it gets the "no-title" class and
        // a label with empty text, while an untitled row gets no label at all.
        std::optional<std::optional<std::string>> title; // none: untitled
        V group;
        V content;
        bool expander;
        std::string name;
    };
    // The vertical class comes before the horizontal one even though the flags are combined the
    // other way round. "no-title" comes from an empty title or from Borderless, which adds it even
    // when a title is given, as in the "Cheats" row; merely leaving the title out does not add it.
    const Case cases[] = {
        {GroupOptions::None, std::nullopt, {g}, {}, false, "Group"},
        {GroupOptions::Horizontal, std::nullopt, {g}, {h}, false, "Group"},
        {GroupOptions::Vertical, std::nullopt, {g}, {v}, false, "Group"},
        {GroupOptions::Horizontal | GroupOptions::Vertical, std::nullopt, {g}, {v, h}, false, "Group"},
        {GroupOptions::Borderless, std::nullopt, {g, "borderless", "no-title"}, {}, false, "Group"},
        {GroupOptions::Expandable, std::nullopt, {g}, {}, true, "Group"},
        {GroupOptions::Vertical, std::optional<std::string>("Speed"), {g}, {v}, false, "GroupSpeed"},
        {GroupOptions::None, std::optional<std::string>(""), {g, "no-title"}, {}, false, "Group"},
        {GroupOptions::None, std::optional<std::string>(), {g, "no-title"}, {}, false, "Group"},
        {GroupOptions::Expandable | GroupOptions::Borderless,
         std::optional<std::string>("Cheats"),
         {g, "borderless", "no-title"},
         {},
         true,
         "GroupCheats"},
    };
    for (const Case& c : cases) {
        auto group = c.title ? std::make_shared<GroupElement>(c.options, *c.title)
                             : std::make_shared<GroupElement>(c.options);
        const std::string what = group->Name() + " options " + std::to_string(static_cast<int>(c.options));
        EXPECT_EQ(Classes(*group), c.group) << what;
        // Asked of the group itself, because the container sits at a different depth with and
        // without a foldout.
        VisualElement* content = group->GroupContentContainer();
        EXPECT_EQ(content->Name(), "ContentContainer");
        EXPECT_EQ(Classes(*content), c.content) << what;
        EXPECT_EQ(group->Name(), c.name);
        EXPECT_EQ(group->Expander() != nullptr, c.expander) << what;
        if (c.expander) {
            EXPECT_EQ(group->Expander()->Name(), "Expander");
            EXPECT_TRUE(group->Expander()->ClassListContains("debug-panel-group-expander"));
            EXPECT_TRUE(group->Expander()->Contains(content));
            EXPECT_TRUE(group->Expanded());
            EXPECT_EQ(group->Expander()->Text(), c.title ? c.title->value_or("") : "")
                << "the title is the foldout's";
            EXPECT_EQ(group->ChildCount(), 1) << "no title label beside the foldout: " << what;
        } else {
            EXPECT_EQ(content->Parent(), group.get());
            EXPECT_FALSE(group->Expanded());
            // Without a title the first child is the content container, whose name is not "Label",
            // so the result is null and the next check expects just that.
            auto* title =
                group->ElementAt(0)->Name() == "Label" ? dynamic_cast<Label*>(group->ElementAt(0)) : nullptr;
            // Holds for empty titles too: the label exists, only its text is empty.
            EXPECT_EQ(title != nullptr, c.title.has_value()) << what;
            if (title) {
                EXPECT_TRUE(title->ClassListContains("debug-panel-group-title"));
                EXPECT_EQ(title->Text(), c.title->value_or(""));
            }
        }
    }
}

TEST_F(PanelTest, BuilderOperationsFillTheCurrentGroup) {
    MakeDefault();
    std::vector<std::string> calls;
    std::vector<std::string> choices{"a", "b"};
    std::shared_ptr<GroupElement> outer, inner, closed, extra;
    std::shared_ptr<Button> button, afterInner;
    std::shared_ptr<RepeatButton> repeatDefault, repeatShort;
    std::shared_ptr<Toggle> toggle;
    std::shared_ptr<DropdownField> dropdown;
    std::shared_ptr<Label> label;
    std::shared_ptr<VisualElement> space;
    // Runs inside Start and captures the locals above by reference. The shared pointers it fills
    // let the checks below look at each element after the build. Elements go to whichever group is
    // open at the time of the call, so the order of these lines decides the expected parents.
    providers[2]->populate = [&](TestProvider& p) {
        label = p.AddLabel("plain");
        outer = p.BeginGroup(GroupOptions::Vertical, "Outer");
        inner = p.BeginGroup(GroupOptions::Horizontal);
        button = p.AddButton("Press", [&] { calls.push_back("press"); });
        p.EndGroup();
        afterInner = p.AddButton("After", {});
        {
            // The braces matter: the group closes when this object goes out of scope, without an
            // EndGroup call. Elements added after the brace land in "Outer" again.
            Group scoped(p, GroupOptions::Expandable, "Closed", false);
            repeatDefault = p.AddRepeatButton("Repeat", [&] { calls.push_back("repeat"); });
            // Has to be asked before the scope ends, while the scoped group is still the current
            // one.
            closed = std::static_pointer_cast<GroupElement>(p.GetCurrentGroup()->shared_from_this());
        }
        // 0.0125 s is 12.5 ms and 0.0999 s is 99.9 ms; 12 and 99 are expected, so the value is
        // cut, not rounded.
        repeatShort = p.AddRepeatButton("Short", {}, 0.0125f, 0.0999f);
        toggle = p.AddToggle("Toggle", true, [&](bool v) { calls.push_back(v ? "on" : "off"); });
        // The choices come from a callback, not a fixed list, so the test can change them after
        // the build. The last argument is the index chosen at first.
        dropdown = p.AddDropdown(
            "Drop", [&] { return choices; }, [&](int i) { calls.push_back("pick " + std::to_string(i)); }, 1);
        // Closes "Outer", the last open group. The next EndGroup finds none to close: it returns
        // null and logs an error, and the space added afterwards still goes to the main group.
        p.EndGroup();
        extra = p.EndGroup();
        space = p.AddFlexGrowSpace(2);
    };
    Start();
    GroupElement* main = providers[2]->MainGroupElement();

    EXPECT_EQ(label->Parent(), main->GroupContentContainer()->ContentContainer());
    EXPECT_TRUE(label->GetClasses().empty());
    EXPECT_EQ(outer->Parent(), main->GroupContentContainer()->ContentContainer());
    EXPECT_EQ(inner->Parent(), outer->GroupContentContainer()) << "nested in the open group";
    EXPECT_EQ(button->Parent(), inner->GroupContentContainer());
    EXPECT_EQ(afterInner->Parent(), outer->GroupContentContainer()) << "back in the outer group";
    EXPECT_EQ(closed->Parent(), outer->GroupContentContainer());
    EXPECT_FALSE(closed->Expanded()) << "made with expanded false";
    EXPECT_EQ(repeatDefault->Parent(), closed->GroupContentContainer());
    EXPECT_EQ(repeatShort->Parent(), outer->GroupContentContainer()) << "the scoped group closed";
    EXPECT_EQ(extra, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "EndGroup called more times than BeginGroup"));
    EXPECT_EQ(space->Parent(), main->GroupContentContainer()->ContentContainer());
    EXPECT_EQ(space->Style().FlexGrow(), 2.0f);

    EXPECT_TRUE(button->ClassListContains("debug-panel-button"));
    EXPECT_TRUE(repeatDefault->ClassListContains("debug-panel-button"));
    EXPECT_EQ(repeatDefault->DelayMs(), 500);
    EXPECT_EQ(repeatDefault->IntervalMs(), 100);
    EXPECT_EQ(repeatShort->DelayMs(), 12);
    EXPECT_EQ(repeatShort->IntervalMs(), 99) << "the fraction is dropped";
    EXPECT_TRUE(toggle->ClassListContains("debug-panel-toggle"));
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(dropdown->ClassListContains("debug-panel-dropdown"));
    EXPECT_EQ(dropdown->Index(), 1);
    EXPECT_TRUE(calls.empty()) << "initial values are not reported";

    // Through the input queue in the open panel.
    panel->ToggleDrawing();
    Frames();
    Click(*button);
    // The toggle was built with true, so one click reports "off".
    Click(*toggle);
    // Index 2 does not exist in the two choices the field was built with; it becomes valid once
    // the press has read the longer list.
    choices = {"a", "b", "c"};
    Click(*dropdown);
    EXPECT_EQ(dropdown->Choices().size(), 3u) << "read again when pressed";
    dropdown->SetIndex(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "off", "pick 2"}));
}

TEST_F(PanelTest, RepeatTimesAreTheSecondsInWholeMilliseconds) {
    MakeDefault();
    struct Row {
        float seconds;
        std::int64_t ms;
    };
    // Each of the first three is a hair below its decimal in single precision.
    const Row rows[] = {{0.7f, 700},   {0.9f, 900}, {0.35f, 350}, {0.0125f, 12},
                        {0.0999f, 99}, {2, 2000},   {0, 0},       {-0.3f, 0}};
    std::vector<std::shared_ptr<RepeatButton>> buttons;
    std::shared_ptr<RepeatButton> defaults;
    providers[2]->populate = [&](TestProvider& p) {
        defaults = p.AddRepeatButton("Defaults", {});
        for (const Row& r : rows) {
            // The same time is passed as delay and as interval, so each row checks both
            // conversions.
            buttons.push_back(p.AddRepeatButton("Row", {}, r.seconds, r.seconds));
        }
    };
    Start();
    // Stops the test if populate never ran, before the pointer is used; the size check below does
    // the same for the indexing into both lists.
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->DelayMs(), 500);
    EXPECT_EQ(defaults->IntervalMs(), 100);
    ASSERT_EQ(buttons.size(), std::size(rows));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->DelayMs(), rows[i].ms) << rows[i].seconds << " s";
        EXPECT_EQ(buttons[i]->IntervalMs(), rows[i].ms) << rows[i].seconds << " s";
    }
}

TEST_F(PanelTest, EnableStatesFollowThePanelAndTheSelectedTab) {
    MakeDefault();
    struct Seen {
        int raised = 0;
        bool last = false;
    };
    std::vector<Seen> seen(3);
    for (std::size_t i = 0; i < 3; ++i) {
        // Subscribed before Start, so a change raised while starting would be counted too. The
        // index is captured by value because the loop variable is gone when the event is raised.
        providers[i]->onEnableStateChanged().Subscribe(this, [&seen, i](bool v) {
            ++seen[i].raised;
            seen[i].last = v;
        });
    }
    Start();
    TestProvider* first = providers[2];
    TestProvider* second = providers[0];
    for (TestProvider* p : providers) {
        EXPECT_FALSE(p->EnableState()) << "the panel starts hidden";
        // Starting hidden must not call the disabled hook either, since the tab was never enabled.
        EXPECT_EQ(p->enabledCalls + p->disabledCalls, 0);
    }

    panel->ToggleDrawing();
    Frames(2);
    EXPECT_TRUE(first->EnableState());
    EXPECT_EQ(first->enabledCalls, 1);
    EXPECT_FALSE(second->EnableState());

    // Changing tabs in the open panel disables the old provider and enables the new one, once
    // each.
    panel->FindTab(second)->Select();
    Frames(2);
    EXPECT_FALSE(first->EnableState());
    EXPECT_EQ(first->disabledCalls, 1);
    EXPECT_TRUE(second->EnableState());
    EXPECT_EQ(second->enabledCalls, 1);
    EXPECT_TRUE(first->MainGroupElement()->ClassListContains("hidden"));
    EXPECT_FALSE(first->MainGroupElement()->EnabledSelf());

    panel->ToggleDrawing();
    Frames(2);
    EXPECT_FALSE(second->EnableState());
    EXPECT_EQ(second->disabledCalls, 1);
    // Two changes for each tab that was shown: this one went on when selected and off when the
    // panel closed; index 2 went on when the panel opened and off when the other tab was selected.
    EXPECT_EQ(seen[0].raised, 2);
    EXPECT_FALSE(seen[0].last);
    EXPECT_EQ(seen[2].raised, 2);
    EXPECT_EQ(seen[1].raised, 0) << "the third tab was never shown";
    EXPECT_EQ(providers[1]->enabledCalls + providers[1]->disabledCalls, 0);
}

TEST_F(PanelTest, TheOptionsTabOwnsTheHeaderButtonOfTheOpenPanelWidget) {
    MakeDefault();
    // Added before Start so that its tab is created along with the test tabs.
    auto* options = object->AddComponent<TestOptionsProvider>();
    Start();
    panel->ToggleDrawing();
    Frames();
    VisualElement& right = panel->GetContentsHeader()->RightContainer();
    Button* button = options->HeaderButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "OptionsHeader-OpenPanelWidget");
    EXPECT_TRUE(button->ClassListContains("dp-header-button"));
    EXPECT_EQ(button->Parent(), nullptr) << "its tab is not selected";
    EXPECT_EQ(TabNames().back(), "TabOptions") << "priority 100 after the test tabs";

    panel->FindTab(options)->Select();
    // Checked without running a frame: selecting the tab puts the button into the header at once.
    EXPECT_EQ(button->Parent(), &right);
    Frames();
    Click(*button);
    auto* widget = options->OpenPanelWidget();
    EXPECT_EQ(widget->Parent(), panel->WidgetsContent());
    EXPECT_TRUE(button->ClassListContains("debug-panel-selected"));
    Frames();
    // 20 pixels from the top right corner of the widget layer's content.
    const float layerWidth = panel->WidgetsContent()->ResolvedWidth();
    // The widget is placed by its left edge, so the gap on the right has to be worked out: in a
    // layer 1000 pixels wide, left is 980 minus the widget's size.
    EXPECT_EQ(widget->Style().Left(), Length::Pixels(layerWidth - Widgets::OpenDebugPanelWidget::Size - 20));
    EXPECT_EQ(widget->Style().Top(), Length::Pixels(20));

    // The widget stays while the panel is hidden and opens it again, from its second release on.
    panel->ToggleDrawing();
    Frames();
    Click(*widget);
    EXPECT_FALSE(panel->IsEnabledPanel()) << "the first release toggles nothing";
    Click(*widget);
    EXPECT_TRUE(panel->IsEnabledPanel());

    // The options tab is still selected after the panel reopens, so its button is in the header
    // and can be clicked. Button and widget are read through plain pointers even after they are
    // detached, so the provider has to keep both alive.
    Click(*button);
    EXPECT_EQ(widget->Parent(), nullptr) << "toggled twice: gone again";
    EXPECT_FALSE(button->ClassListContains("debug-panel-selected"));
    panel->FindTab(providers[2])->Select();
    EXPECT_EQ(button->Parent(), nullptr) << "removed with its tab";
}

} // namespace
} // namespace DebugTests
