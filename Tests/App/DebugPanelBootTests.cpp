/*
 * Boots the shipped content once and walks the debug panel through one long session of simulated
 * keys, clicks and drags. The test body finds the panel and its providers after the boot and
 * stores them in the fixture, where the helpers that open tabs and list messages expect them. Each
 * stage starts from the state the previous one left, such as panel open or hidden, filter on or
 * off and the number of errors so far, so stages can't be reordered or removed on their own.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/UI/Document/DropdownField.h"
#include "Engine/UI/Document/UIDocument.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/AnalysisProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/ExtendedFPSWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/SideMenu.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogNotifierWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogTypeFilterButton.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LoggerProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsViewerElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/OpenDebugPanelWidget.h"
#include "Support/TempStorage.h"

using namespace Tavrin::Core::Runtime::Debugging;
using namespace Engine::Document;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// The shipped game driven through the input queue, as a developer would use its debug panel.
class DebugPanelBootTest : public ::testing::Test {
protected:
    // The body runs after the runtime member is constructed but before the test calls Boot, so the
    // first frame already sees this size. The height must agree with the 1920 in ToScreen.
    DebugPanelBootTest() : runtime(Settings()) { Engine::Platform::SetScreenSize({1080, 1920}); }
    // A destructor body runs before the members are destroyed, so the platform is reset while the
    // runtime still exists.
    ~DebugPanelBootTest() override { Engine::Platform::Reset(); }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    // Each frame advances the game by a fixed 1/60 s: 15 frames are a quarter of a second, 60 are
    // one second.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    Engine::InputSystem& Input() { return runtime.System<Engine::InputSystem>(); }
    // Press and release each get their own frame, so the game sees the key go down in one and up
    // in the next. One call toggles the panel, so the caller must know whether it is open.
    void PressHideKey() {
        Input().PressKey(Engine::KeyCode::Escape);
        Frames();
        Input().ReleaseKey(Engine::KeyCode::Escape);
        Frames();
    }
    // Layout measures y from the top of the screen and the input queue from the bottom, so y is
    // flipped: a layout y of 600 becomes 1320.
    static Engine::Vector2 ToScreen(float x, float y) { return {x, 1920 - y}; }
    // Aims at the centre of the bounds from the latest layout, so the element must have been
    // through a frame before it is clicked.
    void Click(const VisualElement& e) {
        const Engine::Rect& r = e.WorldBound();
        Input().Click(ToScreen(r.x + r.width / 2, r.y + r.height / 2));
        Frames(2);
    }
    // Works only with the panel open: the first header element is clicked to reach the side menu,
    // then the entry with this name. The lookup result is dereferenced directly, so the name must
    // be that of an existing tab.
    void OpenTab(const std::string& name) {
        Click(*panel->GetContentsHeader()->ElementAt(0));
        Frames();
        Click(*TabElement::FirstOrDefault(*panel->GetSideMenu()->Content(), name));
        Frames(2);
    }
    // What the viewer lists after filtering. Compared with Stored, it shows what a filter has
    // taken out.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& m : logger->LogsViewer()->Messages()) {
            out.push_back(m->Message);
        }
        return out;
    }
    // Everything the logger holds, whatever the filters are set to.
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        for (const auto& m : logger->AllConsoleMessages()) {
            out.push_back(m->Message);
        }
        return out;
    }

    // Members are built in this order and destroyed in reverse. The capture and the storage folder
    // therefore exist before the runtime does and outlast it, so boot messages are caught too.
    Engine::LogCapture log;
    TestSupport::TempStorage storage{"debugpanel"};
    Engine::Runtime runtime;
    // These three point at components owned by the scene and stay null until the test body has
    // looked them up.
    DebugPanel* panel = nullptr;
    LoggerProvider* logger = nullptr;
    AnalysisProvider* analysis = nullptr;
};

TEST_F(DebugPanelBootTest, TheShippedPanelShowsTheBootLogAndTheFrameRate) {
    ASSERT_TRUE(runtime.Boot());
    // Gives the start at most 300 frames, five seconds of game time. The assertion after the loop
    // tells a finished load from running out of frames.
    for (int i = 0; i < 300 && !(WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading());
         ++i) {
        Frames();
    }
    ASSERT_TRUE(WorldGraphManager::Level().Loaded());
    const auto panels = runtime.FindObjectsOfType<DebugPanel>();
    ASSERT_EQ(panels.size(), 1u);
    panel = panels[0];
    EXPECT_EQ(panel->Owner().GetScene().Name(), "Start");
    logger = panel->GetComponent<LoggerProvider>();
    analysis = panel->GetComponent<AnalysisProvider>();
    ASSERT_NE(logger, nullptr);
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);

    // Hidden at start; the hide key opens it on the Logs tab.
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_EQ(panel->GetUIDocument()->RootVisualElement()->ResolvedVisibility(), Visibility::Hidden);
    PressHideKey();
    ASSERT_TRUE(panel->IsEnabledPanel());
    ASSERT_TRUE(logger->EnableState());
    ASSERT_TRUE(panel->FindTab(logger)->Selected());

    // The boot log since the start scene came up, in order, with its counters.
    const auto& captured = log.Messages();
    const std::vector<std::string> stored = Stored();
    // These two checks guard the subtraction below: sizes are unsigned, so a stored list longer
    // than the capture would wrap the start index to a huge number.
    ASSERT_FALSE(stored.empty());
    ASSERT_LE(stored.size(), captured.size());
    std::vector<std::string> tail;
    int info = 0, warnings = 0, errors = 0;
    // The capture began before the boot and the logger later, so the logger's list must equal the
    // end of the capture. With 10 captured and 7 stored messages, entries 3 to 9 are compared.
    for (std::size_t i = captured.size() - stored.size(); i < captured.size(); ++i) {
        tail.push_back(captured[i].message);
        // Each comparison adds 0 or 1. Asserts and exceptions are counted as errors, as the
        // panel's own error counter is expected to do.
        info += captured[i].type == Engine::LogType::Log;
        warnings += captured[i].type == Engine::LogType::Warning;
        errors += captured[i].type == Engine::LogType::Error || captured[i].type == Engine::LogType::Assert ||
                  captured[i].type == Engine::LogType::Exception;
    }
    EXPECT_EQ(stored, tail);
    EXPECT_EQ(Shown(), stored);
    EXPECT_EQ(logger->InfoCount.Value(), info);
    EXPECT_EQ(logger->WarningCount.Value(), warnings);
    EXPECT_EQ(logger->ErrorCount.Value(), errors);
    // Without a plain message the filter check further down could not see the list get shorter.
    ASSERT_GT(info, 0);
    TabElement* logsTab = panel->FindTab(logger);
    auto tabCounters = logsTab->Query<LogsTypeCounter>();
    ASSERT_EQ(tabCounters.size(), 3u);
    EXPECT_EQ(tabCounters[0]->Counter().Text(), std::to_string(info));
    EXPECT_EQ(tabCounters[1]->Counter().Text(), std::to_string(warnings));
    EXPECT_FALSE(logger->LogsViewer()->LogsView().BoundRows().empty());

    // The info filter hides the plain messages and brings them back in arrival order.
    auto filters = panel->GetContentsHeader()->RightContainer().Query<LogTypeFilterButton>();
    ASSERT_EQ(filters.size(), 3u);
    // The first of the three buttons is the info filter; the second click on it below turns it on
    // again.
    Click(*filters[0]);
    EXPECT_FALSE(logger->InfoFilterEnabled.Value());
    for (const auto& m : logger->LogsViewer()->Messages()) {
        EXPECT_NE(m->LogType, Engine::LogType::Log) << m->Message;
    }
    EXPECT_LT(Shown().size(), stored.size());
    Click(*filters[0]);
    EXPECT_EQ(Shown(), stored);

    // A selected row's copy button puts its text on the clipboard.
    Frames(2);
    const auto& rows = logger->LogsViewer()->LogsView().BoundRows();
    ASSERT_FALSE(rows.empty());
    auto* row = static_cast<LogElement*>(rows.front().element.get());
    // A copy of the shared pointer keeps hold of this message, whatever the row shows after the
    // frames stepped by the clicks.
    const std::shared_ptr<ConsoleMessage> message = row->Message;
    ASSERT_NE(message, nullptr);
    Click(*row);
    ASSERT_EQ(logger->LogsViewer()->LastSelectedMessage(), message);
    Click(logger->LogsViewer()->CopyToClipboardButton());
    // The type is written out as "Log", so the first bound row has to be a plain message for this
    // to match.
    EXPECT_EQ(Engine::Clipboard::Text(), fmt::format("{0} [{1}] {2}\n\r\n\r{3}", message->TimeMessage(),
                                                     "Log", message->Message, message->StackTrace));

    // An error while the panel is hidden flashes the notifier widget.
    PressHideKey();
    ASSERT_FALSE(panel->IsEnabledPanel());
    LogNotifierWidget* notifier = logger->NotifierWidget();
    ASSERT_NE(notifier, nullptr);
    EXPECT_EQ(notifier->BackgroundTint().a, 0.0f);
    Engine::Log::Error("Something went wrong while hidden");
    // A quarter of a second in, the flash must be visible; 60 frames later, 1.25 s after the
    // error, it must be over.
    Frames(15);
    EXPECT_TRUE(notifier->IsFlashing());
    EXPECT_GT(notifier->BackgroundTint().a, 0.25f);
    Frames(60);
    EXPECT_FALSE(notifier->IsFlashing());
    // Exactly the one error raised above has been added since the boot.
    EXPECT_EQ(logger->ErrorCount.Value(), errors + 1);

    // The Analysis tab has frame-rate samples after some game seconds.
    PressHideKey();
    OpenTab("Analysis");
    ASSERT_TRUE(analysis->EnableState());
    // The steps have a fixed length, so two seconds of them give a rate of 60 however fast the
    // test machine runs.
    Frames(120);
    EXPECT_EQ(analysis->FindLabel("FPS")->Text(), "FPS: 60");
    EXPECT_EQ(analysis->FindLabel("AVG")->Text(), "AVG: 60");
    auto* dropdown = analysis->MainGroupElement()->Q<DropdownField>();
    ASSERT_NE(dropdown, nullptr);
    dropdown->SetIndex(2);
    auto* widget = dynamic_cast<ExtendedFPSWidget*>(analysis->FpsWidget());
    ASSERT_NE(widget, nullptr);
    Frames(60);
    PressHideKey();
    EXPECT_FALSE(panel->IsEnabledPanel());
    Frames(30);
    // With the panel hidden, the chosen frame-rate widget must sit in the panel's widget layer and
    // still be drawn.
    EXPECT_EQ(widget->Parent(), panel->WidgetsContent());
    EXPECT_NE(widget->Panel(), nullptr);
    EXPECT_EQ(widget->ResolvedVisibility(), Visibility::Visible);
    EXPECT_EQ(widget->ResolvedDisplay(), DisplayStyle::Flex);
    EXPECT_EQ(widget->FpsLabel().Text(), "60");

    // The open-panel widget: a drag toggles nothing, a later release without a drag opens the panel.
    auto open = std::make_shared<Widgets::OpenDebugPanelWidget>(*panel);
    open->Style().SetLeft(Length::Pixels(400));
    open->Style().SetTop(Length::Pixels(600));
    panel->WidgetsContent()->Add(open);
    Frames();
    // Copied rather than referenced, because the drag changes the bounds and the checks need the
    // starting place.
    const Engine::Rect at = open->WorldBound();
    Input().PressPointer(ToScreen(at.x + 10, at.y + 10));
    Frames();
    Input().MovePointer(ToScreen(at.x + 200, at.y + 300));
    Frames();
    Input().ReleasePointer(ToScreen(at.x + 200, at.y + 300));
    Frames();
    EXPECT_FALSE(panel->IsEnabledPanel()) << "dragged";
    // The pointer went from 10 to 200 past the old left edge, so the widget moved by 190 and kept
    // its grip point under the pointer.
    EXPECT_EQ(open->WorldBound().x, at.x + 190);
    const Engine::Rect moved = open->WorldBound();
    // The press has to use the new bounds, since the widget is no longer where it was added.
    Input().Click(ToScreen(moved.x + 10, moved.y + 10));
    Frames();
    EXPECT_TRUE(panel->IsEnabledPanel());

    // The panel's object lives on across level loads.
    WorldGraphManager::TryLoadNextLevel();
    for (int i = 0; i < 300 && WorldGraphManager::IsLoading(); ++i) {
        Frames();
    }
    EXPECT_EQ(runtime.FindObjectsOfType<DebugPanel>().size(), 1u);
    // The same pointer as before the load shows that the panel was kept, not replaced by a new
    // one.
    EXPECT_EQ(runtime.FindObjectsOfType<DebugPanel>()[0], panel);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
