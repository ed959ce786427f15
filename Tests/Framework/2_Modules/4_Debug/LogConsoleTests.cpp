/*
 * Checks the log console from the engine's log call through to the stored list, the counters, the
 * filtered list and the rows on screen. Messages enter through Engine::Log, as they would from
 * ordinary code, and the logger stores and counts them while the viewer holds those that pass the
 * filters. The fixture opens the panel on the console tab and clears it, so tests start from an
 * empty list. Checks made without a frame in between rely on an immediate update, while checks on
 * rows and layout step frames first.
 */
#include "DebugTestSupport.h"

#include "Engine/Platform/Clipboard.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogNotifierWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogTypeFilterButton.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LoggerProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsViewerElement.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;
using Engine::LogType;

// The shipped panel with the console and one other tab, open on the console, its list emptied;
// the local clock stands at 01:02:03.
class ConsoleTest : public PanelTest {
public:
    void SetUp() override {
        Engine::Platform::SetZoneOffsetMinutes(0);
        // The first number is a whole number of days, 20454 x 86400, so it stands at midnight. The
        // added 3723 seconds are 3600 + 120 + 3, giving 01:02:03 with the zone offset at zero.
        Engine::Platform::SetUtcNow(1767225600 + 3723);
        Make();
        AddProvider("Other", 10);
        logger = object->AddComponent<LoggerProvider>();
        Start();
        // The first start leaves the panel hidden, so one toggle shows it.
        panel->ToggleDrawing();
        Frames();
        panel->FindTab(logger)->Select();
        Frames(2);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // console that did not open.
        ASSERT_TRUE(logger->EnableState());
        // Drops whatever was logged while the panel started, which would otherwise shift the
        // expected lists and counts.
        logger->Clear();
        viewer = logger->LogsViewer();
        Frames();
    }
    static void Write(LogType type, const std::string& text, const std::string& trace = {}) {
        Engine::Log::Write(type, text, trace);
    }
    // Texts in the logger's own list, oldest first, whatever the filters say.
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        for (const auto& m : logger->AllConsoleMessages()) {
            out.push_back(m->Message);
        }
        return out;
    }
    // Texts the viewer holds after filtering. A message can be in this list without having a row,
    // because rows exist just for the visible part.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& m : viewer->Messages()) {
            out.push_back(m->Message);
        }
        return out;
    }
    // Every bound row shows the message at its index.
    void ExpectRowsMatch(const char* what) {
        const auto& rows = viewer->LogsView().BoundRows();
        // Holds when there are no more rows than messages. Twenty rows for 1500 messages pass,
        // since the list is virtualised; five rows for three messages fail.
        EXPECT_EQ(rows.size(), std::min<std::size_t>(viewer->Messages().size(), rows.size())) << what;
        for (const auto& row : rows) {
            auto& e = static_cast<LogElement&>(*row.element);
            // Guards the indexing below. A negative index turns into a huge unsigned value and
            // fails here as well. The assertion leaves this helper, not the calling test.
            ASSERT_LT(static_cast<std::size_t>(row.index), viewer->Messages().size()) << what;
            // Compares the message handles and not their texts, so a row bound to another message
            // with the same text is still noticed.
            EXPECT_EQ(e.Message, viewer->Messages()[static_cast<std::size_t>(row.index)]) << what;
        }
    }
    // Looks the buttons up afresh on each call, because the header's right side is emptied when
    // the tab goes away. Index 1 is the warning filter.
    std::vector<LogTypeFilterButton*> FilterButtons() {
        return panel->GetContentsHeader()->RightContainer().Query<LogTypeFilterButton>();
    }

    LoggerProvider* logger = nullptr;
    LogsViewerElement* viewer = nullptr;
};

TEST_F(ConsoleTest, MessageSequencesGiveTheStoredListCountsAndShownRows) {
    struct Step {
        // Log uses type and text, Filter uses type and on, and ClearAll uses none of the other
        // fields.
        enum Kind { Log, Filter, ClearAll } kind;
        LogType type = LogType::Log;
        std::string text;
        bool on = true;
    };
    auto log = [](LogType t, std::string text) { return Step{Step::Log, t, std::move(text)}; };
    auto filter = [](LogType t, bool on) { return Step{Step::Filter, t, {}, on}; };
    struct Case {
        const char* what;
        // Passed to SetMaxLogsCount before the steps run; 1500 is far above what any case here
        // writes.
        int cap;
        std::vector<Step> steps;
        std::vector<std::string> stored;
        int info, warning, error;
        std::vector<std::string> shown;
    };
    // A value meant to match no known kind. In the first case six messages are stored but the
    // counts add up to 1 + 1 + 3 = 5, because this one is left out.
    const LogType unknown = static_cast<LogType>(7);
    // Stored, counts and shown are listed separately because a filter changes just the last. In
    // the second case the cap is 3, so "e1" pushes out "w1" and the warning count falls back from
    // 1 to 0.
    const std::vector<Case> cases = {
        {"every kind to its class; an unknown kind is stored and shown, not counted",
         1500,
         {log(LogType::Log, "a"), log(LogType::Warning, "b"), log(LogType::Error, "c"),
          log(LogType::Assert, "d"), log(LogType::Exception, "e"), log(unknown, "f")},
         {"a", "b", "c", "d", "e", "f"},
         1,
         1,
         3,
         {"a", "b", "c", "d", "e", "f"}},
        {"the cap drops the oldest with its row and its count",
         3,
         {log(LogType::Warning, "w1"), log(LogType::Log, "i1"), log(LogType::Log, "i2"),
          log(LogType::Error, "e1")},
         {"i1", "i2", "e1"},
         2,
         0,
         1,
         {"i1", "i2", "e1"}},
        {"a filter off hides its kind at once and keeps it stored",
         1500,
         {log(LogType::Warning, "w1"), log(LogType::Log, "i1"), filter(LogType::Warning, false),
          log(LogType::Warning, "w2")},
         {"w1", "i1", "w2"},
         1,
         2,
         0,
         {"i1"}},
        {"the filter back on restores its kind in arrival order",
         1500,
         {log(LogType::Warning, "w1"), log(LogType::Log, "i1"), filter(LogType::Warning, false),
          log(LogType::Warning, "w2"), log(LogType::Log, "i2"), filter(LogType::Warning, true)},
         {"w1", "i1", "w2", "i2"},
         2,
         2,
         0,
         {"w1", "i1", "w2", "i2"}},
        {"a dropped message that was filtered out leaves the rows alone",
         2,
         {filter(LogType::Warning, false), log(LogType::Warning, "w1"), log(LogType::Log, "i1"),
          log(LogType::Log, "i2")},
         {"i1", "i2"},
         2,
         0,
         0,
         {"i1", "i2"}},
        {"the error filter covers asserts and exceptions",
         1500,
         {filter(LogType::Error, false), log(LogType::Assert, "a"), log(LogType::Exception, "x"),
          log(LogType::Log, "i")},
         {"a", "x", "i"},
         1,
         0,
         2,
         {"i"}},
        {"clearing empties the list and every count",
         1500,
         {log(LogType::Log, "a"), log(LogType::Error, "b"), Step{Step::ClearAll, LogType::Log, {}, true},
          log(LogType::Warning, "c")},
         {"c"},
         0,
         1,
         0,
         {"c"}},
    };
    for (const Case& c : cases) {
        logger->SetMaxLogsCount(c.cap);
        // The cases share one logger, and some end with a filter off, so the filters are switched
        // on again before the list is cleared.
        for (auto* f :
             {&logger->InfoFilterEnabled, &logger->WarningFilterEnabled, &logger->ErrorFilterEnabled}) {
            f->SetValue(true);
        }
        logger->Clear();
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Step::Log:
                Write(s.type, s.text);
                break;
            // Warning and Log have their own filters and any other type falls to the error filter.
            case Step::Filter:
                (s.type == LogType::Warning ? logger->WarningFilterEnabled
                 : s.type == LogType::Log   ? logger->InfoFilterEnabled
                                            : logger->ErrorFilterEnabled)
                    .SetValue(s.on);
                break;
            case Step::ClearAll:
                logger->Clear();
                break;
            }
            // A frame after each step makes the rows follow the changes one by one, so a wrong
            // incremental update is not hidden by one rebuild at the end.
            Frames();
        }
        EXPECT_EQ(Stored(), c.stored) << c.what;
        EXPECT_EQ(logger->InfoCount.Value(), c.info) << c.what;
        EXPECT_EQ(logger->WarningCount.Value(), c.warning) << c.what;
        EXPECT_EQ(logger->ErrorCount.Value(), c.error) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
        // These lists are short enough for each shown message to have a row, so the numbers must
        // be equal here.
        EXPECT_EQ(viewer->LogsView().BoundRows().size(), c.shown.size()) << c.what;
        ExpectRowsMatch(c.what);
    }
}

// Sets no cap, so it depends on the logger's default being 1500.
TEST_F(ConsoleTest, TheOldestGoesAtTheCapAndTheCountersSayNineHundredNinetyNinePlus) {
    for (int i = 0; i < 1500; ++i) {
        Write(LogType::Warning, "w" + std::to_string(i));
    }
    Frames();
    // Exactly full: w0 to w1499 are stored and nothing has been dropped yet.
    EXPECT_EQ(logger->WarningCount.Value(), 1500);
    // Pushes out w0, so the warnings go to 1499 and the list stays at 1500. The checks below run
    // before any frame, so the logger and the viewer must both be up to date when Write returns.
    Write(LogType::Log, "the 1501st");
    EXPECT_EQ(logger->AllConsoleMessages().size(), 1500u);
    EXPECT_EQ(logger->AllConsoleMessages().front()->Message, "w1");
    EXPECT_EQ(viewer->Messages().front()->Message, "w1");
    EXPECT_EQ(logger->WarningCount.Value(), 1499);
    EXPECT_EQ(logger->InfoCount.Value(), 1);
    // The list stays virtualised: only the visible rows exist.
    Frames(2);
    EXPECT_LT(viewer->LogsView().BoundRows().size(), 30u);
    EXPECT_EQ(viewer->LogsView().BoundRows().empty(), false);
    ExpectRowsMatch("at the cap");

    // The tab's counter and the header's filter counter both cap their text.
    auto counters = Root()->Query<LogsTypeCounter>();
    // Counting the matches keeps the loop from passing without having found a warning counter.
    int warningCounters = 0;
    for (LogsTypeCounter* counter : counters) {
        if (counter->Q("TypeIndicator")->ClassListContains("warning-log")) {
            ++warningCounters;
            EXPECT_EQ(counter->Counter().Text(), "999+");
        }
    }
    EXPECT_EQ(warningCounters, 2);
    struct Case {
        int count;
        const char* text;
    };
    // 999 is the last number written out and 1000 the first that is shortened.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "999+"}, Case{123456, "999+"}}) {
        EXPECT_EQ(LogsTypeCounter::CountText(c.count), c.text);
    }
}

TEST_F(ConsoleTest, RowsShowPreviewsAndASelectedRowCopiesItsText) {
    // Longer than the 180 characters a preview keeps, so the row must cut it while the details and
    // the clipboard must not.
    const std::string longLine(300, 'x');
    Write(LogType::Error, longLine + "\nsecond line", "at Trace.Top()\nat Trace.Below()");
    Write(LogType::Log, "plain");
    Frames(2);
    auto* first = static_cast<LogElement*>(viewer->LogsView().RowFor(0));
    auto* second = static_cast<LogElement*>(viewer->LogsView().RowFor(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The time, then the first line cut to 180 characters. The second line appears in the details
    // alone.
    EXPECT_EQ(first->MessageLabel().Text(), "[01:02:03] " + std::string(180, 'x'));
    EXPECT_EQ(first->StackTraceLabel().Text(), "at Trace.Top()");
    EXPECT_TRUE(first->TypeIndicator().ClassListContains("error-log"));
    // The class marks rows with an even index: row 0 has it and row 1 does not.
    EXPECT_TRUE(first->ClassListContains("divisible-2"));
    EXPECT_FALSE(second->ClassListContains("divisible-2"));
    EXPECT_EQ(second->StackTraceLabel().ResolvedDisplay(), DisplayStyle::None) << "no stack trace, no line";
    // Compares the whole class list, so a class of another kind left on the indicator would fail.
    EXPECT_EQ(second->TypeIndicator().GetClasses(), (std::vector<std::string>{"info-log"}));

    Button& copy = viewer->CopyToClipboardButton();
    // Nothing is selected yet, so there is nothing to copy.
    EXPECT_FALSE(copy.EnabledSelf());
    Click(*first);
    EXPECT_TRUE(first->ClassListContains("selected-log"));
    EXPECT_TRUE(copy.EnabledSelf());
    EXPECT_EQ(viewer->LogMessageDetails().Text(), "[01:02:03] [Error]\n" + longLine + "\nsecond line");
    EXPECT_EQ(viewer->LogStackTraceDetails().Text(), "at Trace.Top()\nat Trace.Below()");
    Frames();
    Click(copy);
    // The copied text differs from the details: a space follows the type instead of a line break,
    // and the full stack trace comes after a "\n\r\n\r" separator.
    EXPECT_EQ(Engine::Clipboard::Text(),
              "[01:02:03] [Error] " + longLine + "\nsecond line\n\r\n\rat Trace.Top()\nat Trace.Below()");
    // Copying switches the button off again, so it cannot repeat the copy until it is enabled
    // anew.
    EXPECT_FALSE(copy.EnabledSelf());

    // Selecting another row moves the mark; clearing empties the details.
    Click(*second);
    EXPECT_FALSE(first->ClassListContains("selected-log"));
    EXPECT_TRUE(second->ClassListContains("selected-log"));
    // The details, the button and the selection are checked without a frame, so clearing must
    // reset them at once.
    logger->Clear();
    EXPECT_EQ(viewer->LogMessageDetails().Text(), "");
    EXPECT_EQ(viewer->LogStackTraceDetails().Text(), "");
    EXPECT_FALSE(copy.EnabledSelf());
    EXPECT_EQ(viewer->LastSelectedMessage(), nullptr);
}

TEST_F(ConsoleTest, DroppingTheSelectedMessageUnselectsIt) {
    logger->SetMaxLogsCount(2);
    Write(LogType::Log, "a");
    Write(LogType::Log, "b");
    Frames(2);
    Click(*viewer->LogsView().RowFor(0));
    // Makes sure the click selected "a"; otherwise the null check after the drop would prove
    // nothing.
    ASSERT_NE(viewer->LastSelectedMessage(), nullptr);
    // With a cap of 2 this drops "a", the selected message, and the viewer must let go of it
    // before Write returns.
    Write(LogType::Log, "c");
    EXPECT_EQ(viewer->LastSelectedMessage(), nullptr);
    EXPECT_FALSE(viewer->CopyToClipboardButton().EnabledSelf());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ConsoleTest, HeaderButtonsLiveWhileTheTabIsShownAndFiltersFlip) {
    VisualElement& right = panel->GetContentsHeader()->RightContainer();
    ASSERT_NE(logger->ClearHeaderButton(), nullptr);
    EXPECT_EQ(logger->ClearHeaderButton()->Name(), "LogsHeader-Clear");
    // The clear button comes first, a split line stands at index 2, and the three filters are
    // among the six children.
    ASSERT_EQ(right.ChildCount(), 6);
    EXPECT_EQ(right.ElementAt(0), logger->ClearHeaderButton());
    EXPECT_TRUE(right.ElementAt(2)->ClassListContains("debug-panel-vertical-split-line-alternative"));
    std::vector<LogTypeFilterButton*> filters = FilterButtons();
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_TRUE(filters[1]->Counter().Q("TypeIndicator")->ClassListContains("warning-log"));
    // The selected class means that the filter lets its kind through, and the filters start
    // switched on.
    for (auto* f : filters) {
        EXPECT_TRUE(f->ClassListContains("debug-panel-selected"));
    }
    Write(LogType::Warning, "w");
    Click(*filters[1]);
    EXPECT_FALSE(logger->WarningFilterEnabled.Value());
    EXPECT_FALSE(filters[1]->ClassListContains("debug-panel-selected"));
    // The message was logged while the filter was on, so a click must also hide messages that are
    // already listed.
    EXPECT_TRUE(Shown().empty());
    Click(*filters[1]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w"}));

    Write(LogType::Log, "x");
    Click(*logger->ClearHeaderButton());
    EXPECT_TRUE(Stored().empty());

    // Leaving the tab empties the header's right side. The container itself stays and can still be
    // asked for its children, but the filter pointers gathered above are not used again.
    panel->FindTab(providers[0])->Select();
    Frames();
    EXPECT_EQ(right.ChildCount(), 0) << "gone with the tab";
    // Stored while the tab is away; the list is rebuilt when it comes back.
    Write(LogType::Log, "away");
    panel->FindTab(logger)->Select();
    Frames(2);
    // Six once more, so returning neither loses buttons nor adds a second set.
    EXPECT_EQ(right.ChildCount(), 6);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"away"}));
}

TEST_F(ConsoleTest, AnErrorFlashesTheNotifierTwiceWithinASecondEvenWhilePanelIsHidden) {
    // SetUp left the panel open, so this toggle hides it.
    panel->ToggleDrawing();
    Frames();
    ASSERT_FALSE(panel->IsEnabledPanel());
    LogNotifierWidget* notifier = logger->NotifierWidget();
    ASSERT_NE(notifier, nullptr);
    // The notifier sits in the widgets content, which lets it flash while the panel is hidden. It
    // ignores picking, so it takes no clicks.
    EXPECT_EQ(notifier->Parent(), panel->WidgetsContent());
    EXPECT_EQ(notifier->Picking(), PickingMode::Ignore);
    Write(LogType::Log, "no flash");
    Frames();
    EXPECT_FALSE(notifier->IsFlashing());

    Write(LogType::Exception, "boom");
    std::vector<float> alpha;
    // Eight steps of 0.125 s make one second, and alpha[i] is the tint after (i + 1) / 8 s. The
    // peaks are therefore at 0.25 s and 0.75 s and the zeros at 0.5 s and 1 s. The step is exact
    // in binary, so no rounding builds up.
    for (int i = 0; i < 8; ++i) {
        runtime.Step(0.125f);
        alpha.push_back(notifier->BackgroundTint().a);
    }
    // Two pulses to half-transparent red, back to transparent at one second.
    EXPECT_FLOAT_EQ(alpha[1], 0.5f);
    EXPECT_FLOAT_EQ(alpha[3], 0.0f);
    EXPECT_FLOAT_EQ(alpha[5], 0.5f);
    EXPECT_FLOAT_EQ(alpha[7], 0.0f);
    EXPECT_EQ(notifier->BackgroundTint().r, 1.0f);
    EXPECT_FALSE(notifier->IsFlashing());

    // A second error during a flash starts it again.
    Write(LogType::Error, "one");
    runtime.Step(0.125f);
    runtime.Step(0.125f);
    // Arrives 0.25 s into the first flash. Two steps later a restarted flash is at its 0.25 s
    // peak, whereas one that had simply gone on would be at 0.5 s with alpha 0.
    Write(LogType::Error, "two");
    runtime.Step(0.125f);
    runtime.Step(0.125f);
    EXPECT_FLOAT_EQ(notifier->BackgroundTint().a, 0.5f);
    // Brings the restarted flash to 0.25 + 0.625 = 0.875 s, so it still runs. The next step
    // reaches one second and ends it.
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.125f);
    }
    EXPECT_TRUE(notifier->IsFlashing());
    runtime.Step(0.125f);
    EXPECT_FALSE(notifier->IsFlashing());
}

TEST_F(ConsoleTest, TheTabOpensAtTheNewestMessageAndFollowsNewOnes) {
    // The messages are written while another tab is shown, so the console has to find the end of
    // the list when it opens.
    panel->FindTab(providers[0])->Select();
    Frames();
    for (int i = 0; i < 100; ++i) {
        Write(LogType::Log, "m" + std::to_string(i));
    }
    Frames();
    panel->FindTab(logger)->Select();
    Frames(2);
    ASSERT_TRUE(logger->EnableState());
    // The newest row lies wholly inside the list's viewport.
    auto expectNewestInView = [&](const std::string& newest) {
        ASSERT_EQ(Shown().back(), newest);
        // The list is virtualised, so a row for the last index exists just when the list has
        // scrolled near it; a null row means that it has not.
        auto* row = static_cast<LogElement*>(
            viewer->LogsView().RowFor(static_cast<int>(viewer->Messages().size()) - 1));
        ASSERT_NE(row, nullptr) << newest;
        EXPECT_EQ(row->Message->Message, newest);
        const Engine::Rect& r = row->WorldBound();
        const Engine::Rect& view = viewer->LogsView().GetScrollView().Viewport().WorldBound();
        // Half a pixel of tolerance absorbs rounding in the layout.
        EXPECT_GE(r.y, view.y - 0.5f) << newest;
        EXPECT_LE(r.y + r.height, view.y + view.height + 0.5f) << newest;
        EXPECT_TRUE(viewer->IsScrolledToBottom()) << newest;
    };
    expectNewestInView("m99");
    // Two messages in turn, so following the end must still work after it has happened once.
    for (const char* next : {"n0", "n1"}) {
        Write(LogType::Log, next);
        Frames(2);
        expectNewestInView(next);
    }
}

TEST_F(ConsoleTest, AMessageLoggedWhileOneIsHandledIsAddedAfterItWithoutReentering) {
    // A nested call of the handler would raise deepest to 2 or more; handling one message after
    // another keeps it at 1.
    int depth = 0, deepest = 0;
    logger->onLogUpdate().Subscribe(this, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // As a refresh of the document layer that logs would.
        if (Stored().size() < 4) {
            Engine::Log::Warning("logged while handling " + Stored().back());
        }
        --depth;
    });
    Write(LogType::Log, "first");
    // The handler refers to local variables of this test, so it must be removed before they go out
    // of scope.
    logger->onLogUpdate().Unsubscribe(this);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(Stored(),
              (std::vector<std::string>{
                  "first", "logged while handling first", "logged while handling logged while handling first",
                  "logged while handling logged while handling logged while handling first"}));
}

TEST_F(ConsoleTest, CollectingStopsWhileDisabledAndTheListSurvives) {
    Write(LogType::Log, "kept");
    // Disabling stops the collecting but keeps the list. What is logged meanwhile is not caught up
    // on when the logger is enabled again.
    logger->SetEnabled(false);
    Write(LogType::Log, "missed");
    logger->SetEnabled(true);
    Write(LogType::Log, "back");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"kept", "back"}));
}

// A plain test without the fixture, since a message needs neither a runtime nor a panel.
TEST(ConsoleMessageTest, PreviewsAndCopies) {
    Tavrin::Core::Runtime::Debugging::ConsoleMessage m("line one\nline two", "", LogType::Warning,
                                                       Engine::LocalDateTime{2026, 1, 1, 9, 5, 7});
    // Hours, minutes and seconds are padded to two digits.
    EXPECT_EQ(m.TimeMessage(), "[09:05:07]");
    EXPECT_EQ(m.TypeMessage(), "[Warning]");
    EXPECT_EQ(m.MessagePreview(), "line one");
    EXPECT_EQ(m.StackTracePreview(), "");
    // The usual text form of a GUID: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(m.GUID.Value().size(), 36u);
    Tavrin::Core::Runtime::Debugging::ConsoleMessage copy(m);
    EXPECT_NE(copy.GUID.Value(), m.GUID.Value());
    EXPECT_EQ(copy.TimeMessage(), "") << "a copy has no time";
    // Matches must look past the identifier and the time, as both differ between a message and its
    // copy.
    EXPECT_TRUE(copy.Matches(m));
    // A preview never cuts a character in two.
    std::string accents;
    for (int i = 0; i < 200; ++i) {
        // One accented letter that takes two bytes in UTF-8, so the text is 200 characters but 400
        // bytes long.
        accents += "\xC3\xA9";
    }
    Tavrin::Core::Runtime::Debugging::ConsoleMessage wide(accents, "", LogType::Log, std::nullopt);
    // The limit counts characters: 180 x 2 = 360 bytes. Cutting by bytes would give 180.
    EXPECT_EQ(wide.MessagePreview().size(), 360u);
    // A type without a name is written as its number.
    EXPECT_EQ(Tavrin::Core::Runtime::Debugging::ConsoleMessage::TypeName(static_cast<LogType>(9)), "9");
}

} // namespace
} // namespace DebugTests
