#include "DebugTestSupport.h"

#include "Engine/Platform/MemoryStats.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/AnalysisProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/ExtendedFPSWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/MinimalisticFPSWidget.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;

// The shipped panel with the analysis tab, hidden; samples every half second of game time and
// averages over the last three.
class AnalysisTest : public PanelTest {
public:
    void SetUp() override {
        Engine::MemoryStats::Reset();
        Make();
        analysis = object->AddComponent<AnalysisProvider>();
        analysis->SetFrequencies(0.5f, 3, 1, 1);
        Start();
        ASSERT_FALSE(panel->IsEnabledPanel());
        // Counting from here, without the start-up frame.
        analysis->ClearFps();
    }
    void TearDown() override {
        Engine::Time::SetScale(1);
        Engine::MemoryStats::Reset();
    }
    void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(seconds);
        }
    }
    std::string Text(const std::string& which) const { return analysis->FindLabel(which)->Text(); }

    AnalysisProvider* analysis = nullptr;
};

TEST(FrameRateTest, FramesOverRealSecondsRoundHalfToEven) {
    struct Case {
        std::int64_t frames;
        double seconds;
        int rate;
    };
    for (const Case& c : {Case{31, 0.5, 62}, Case{61, 2, 30}, Case{63, 2, 32}, Case{59, 1, 59}, Case{1, 3, 0},
                          Case{5, 2, 2}, Case{7, 2, 4}}) {
        EXPECT_EQ(AnalysisProvider::FrameRate(c.frames, c.seconds), c.rate)
            << c.frames << " in " << c.seconds;
    }
}

TEST_F(AnalysisTest, SamplingFollowsFrameAndTimeSteps) {
    struct Step {
        int frames;
        float seconds;
        float timeScale;
        // After the step:
        int current, min, max, average;
        std::size_t samples;
    };
    const int none = 2147483647;
    const Step steps[] = {
        // The first sample after the start sets only the current rate.
        {4, 0.125f, 1, 8, none, 0, 0, 0},
        {8, 0.0625f, 1, 16, 16, 16, 16, 1},
        {2, 0.25f, 1, 4, 4, 16, 10, 2},
        // Game time stands still: no sample, however long.
        {20, 0.25f, 0, 4, 4, 16, 10, 2},
        // Twice as fast game time: the wait ends after a quarter real second, but the rate counts
        // every frame and real second since the last sample, the stopped ones too: 22 / 5.25.
        {2, 0.125f, 2, 4, 4, 16, 8, 3},
        // The fourth sample pushes the oldest (16) out of the three: (4 + 4 + 8) / 3.
        {4, 0.125f, 1, 8, 4, 16, 5, 3},
    };
    for (const Step& s : steps) {
        Engine::Time::SetScale(s.timeScale);
        Run(s.frames, s.seconds);
        EXPECT_EQ(analysis->CurrentFPS(), s.current) << s.frames << " x " << s.seconds;
        EXPECT_EQ(analysis->MinFPS(), s.min) << s.frames << " x " << s.seconds;
        EXPECT_EQ(analysis->MaxFPS(), s.max) << s.frames << " x " << s.seconds;
        EXPECT_EQ(analysis->AverageFPS(), s.average) << s.frames << " x " << s.seconds;
        EXPECT_EQ(analysis->CachedSampleCount(), s.samples) << s.frames << " x " << s.seconds;
    }
    // Hidden, the labels were never written.
    EXPECT_EQ(Text("FPS"), "FPS: ---");

    // Shown, they are written now and at every sample.
    panel->ToggleDrawing();
    Frames();
    EXPECT_EQ(Text("FPS"), "FPS: 8");
    EXPECT_EQ(Text("Min"), "Min: 4");
    EXPECT_EQ(Text("Max"), "Max: 16");
    EXPECT_EQ(Text("AVG"), "AVG: 5");

    // "Clear FPS" starts over: the next sample is again only the current rate.
    analysis->ClearFps();
    EXPECT_EQ(Text("FPS"), "FPS: ---");
    EXPECT_EQ(analysis->CurrentFPS(), -1);
    Run(2, 0.25f);
    EXPECT_EQ(analysis->CurrentFPS(), 4);
    EXPECT_EQ(analysis->MinFPS(), none);
    EXPECT_EQ(analysis->CachedSampleCount(), 0u);
    EXPECT_EQ(Text("FPS"), "FPS: ---") << "no sample in the average yet";
    Run(2, 0.25f);
    EXPECT_EQ(Text("FPS"), "FPS: 4");
    EXPECT_EQ(Text("AVG"), "AVG: 4");
}

TEST_F(AnalysisTest, SceneChangesRestartCountingOnceAndSkipTheLoadingFrames) {
    Run(8, 0.125f);
    ASSERT_EQ(analysis->CachedSampleCount(), 1u);
    // Two scenes loaded in one frame restart counting once, two frames later.
    runtime.LoadScene("Framework/2_Modules/4_Debug/Scenes/DebugPanelScene.json",
                      Engine::SceneLoadMode::Additive);
    runtime.LoadScene("Framework/2_Modules/4_Debug/Scenes/DebugPanelScene.json",
                      Engine::SceneLoadMode::Additive);
    Run(2, 1.0f);
    // Slow loading frames are not counted; the restarted count's first sample is the current rate.
    Run(4, 0.125f);
    EXPECT_EQ(analysis->CurrentFPS(), 8);
    EXPECT_EQ(analysis->MinFPS(), 8) << "only the sample before the load";
    EXPECT_EQ(analysis->CachedSampleCount(), 1u);
    Run(4, 0.125f);
    EXPECT_EQ(analysis->CachedSampleCount(), 2u);
}

TEST_F(AnalysisTest, TheChosenWidgetStaysInTheWidgetLayerUntilAnotherChoice) {
    auto* dropdown = analysis->MainGroupElement()->Q<DropdownField>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Choices(), (std::vector<std::string>{"Disable", "Minimalistic", "Extended"}));
    dropdown->SetIndex(2);
    auto* extended = dynamic_cast<ExtendedFPSWidget*>(analysis->FpsWidget());
    ASSERT_NE(extended, nullptr);
    EXPECT_EQ(extended->Parent(), panel->WidgetsContent());
    EXPECT_EQ(extended->Style().Left(), Length::Pixels(20));
    for (auto* label :
         {&extended->FpsLabel(), &extended->MinLabel(), &extended->MaxLabel(), &extended->AvgLabel()}) {
        EXPECT_EQ(label->Text(), "---");
    }
    Run(4, 0.125f);
    EXPECT_EQ(extended->FpsLabel().Text(), "8");
    EXPECT_EQ(extended->MinLabel().Text(), "2147483647");
    Run(4, 0.125f);
    EXPECT_EQ(extended->MinLabel().Text(), "8");
    EXPECT_EQ(extended->AvgLabel().Text(), "8");
    // Shown while the panel opens and closes.
    panel->ToggleDrawing();
    panel->ToggleDrawing();
    Frames();
    EXPECT_EQ(extended->Parent(), panel->WidgetsContent());
    EXPECT_EQ(extended->ResolvedVisibility(), Visibility::Visible);

    // The provider lets go of a widget it replaces; the test keeps each alive to look at it.
    const auto keepExtended = extended->shared_from_this();
    dropdown->SetIndex(1);
    auto* minimal = dynamic_cast<MinimalisticFPSWidget*>(analysis->FpsWidget());
    ASSERT_NE(minimal, nullptr);
    const auto keepMinimal = minimal->shared_from_this();
    EXPECT_EQ(extended->Parent(), nullptr);
    EXPECT_EQ(minimal->FpsLabel().Text(), "8");
    dropdown->SetIndex(0);
    EXPECT_EQ(analysis->FpsWidget(), nullptr);
    EXPECT_EQ(minimal->Parent(), nullptr);
    // Detached, a widget no longer follows its value.
    analysis->ClearFps();
    EXPECT_EQ(minimal->FpsLabel().Text(), "8");
}

TEST_F(AnalysisTest, MemoryIsReadOnlyWhileThePanelIsShown) {
    Engine::MemoryStats::SetReservedAndAllocated(5767168, 3 * 1048576 + 5);
    Engine::MemoryStats::SetManagedHeap(0, 0);
    Engine::MemoryStats::SetCollectorTotalMemory(2 * 1048576);
    Frames(3);
    EXPECT_EQ(Text("Reserved"), "Reserved: ---");
    panel->ToggleDrawing();
    Frames();
    EXPECT_EQ(Text("Reserved"), "Reserved: 5MB");
    EXPECT_EQ(Text("Using"), "Using: 3MB");
    // The managed used size was not readable when built: the collector's total, and no "Using".
    EXPECT_EQ(Text("MonoTotal"), "Total: 2MB");
    EXPECT_EQ(Text("MonoUsing"), "Using: ---");

    // Read again after a second of game time, not before.
    Engine::MemoryStats::SetReservedAndAllocated(10 * 1048576, 1048576);
    Run(2, 0.25f);
    EXPECT_EQ(Text("Reserved"), "Reserved: 5MB");
    Run(2, 0.25f);
    EXPECT_EQ(Text("Reserved"), "Reserved: 10MB");

    // Hidden: no readings.
    panel->ToggleDrawing();
    Engine::MemoryStats::SetReservedAndAllocated(20 * 1048576, 1048576);
    Run(8, 0.25f);
    panel->ToggleDrawing();
    EXPECT_EQ(Text("Reserved"), "Reserved: 10MB");

    const std::vector<Button*> collect = analysis->MainGroupElement()->Query<Button>();
    std::vector<std::string> names;
    for (Button* b : collect) {
        names.push_back(b->Text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Clear FPS", "GC Collect", "Clean"}));
    collect[1]->SimulateClick();
    EXPECT_EQ(Engine::MemoryStats::CollectCount(), 1);
    collect[2]->SimulateClick();
    Frames(2);
    EXPECT_EQ(Engine::MemoryStats::CollectCount(), 3);
    EXPECT_EQ(Engine::MemoryStats::UnloadUnusedCount(), 1);
    EXPECT_EQ(Text("Reserved"), "Reserved: 20MB") << "the reading restarted after cleaning";
}

} // namespace
} // namespace DebugTests
