/*
 * Runs preloading sequences from test content and checks the order, timing and time-outs of their
 * steps. Begin starts a wrapper routine that awaits the whole sequence and then writes "finished"
 * to the shared journal. Tests step the runtime until that word is the last entry, then compare
 * the journal, the clock or the frame numbers with what they expect.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesManager.h"
#include "SceneFlowFixtures.h"

using namespace Tavrin::SceneManagement::Runtime;
using SceneFlowTests::Journal;
using Strings = std::vector<std::string>;

namespace {

// Loads just the preload scene; the start-up hook is not run here, so a test that needs it calls
// it itself.
class PreloadingTest : public SceneFlowTests::StartupTest {
protected:
    PreloadingTest() { runtime.LoadScene("Scenes/Preload.json"); }

    // Runs the preloading of a constructor the way the start-up sequence waits for it.
    void Begin(const std::string& constructorGuid) {
        auto* constructor = Asset<PreloadingModulesConstructor>(constructorGuid);
        SceneManager::GetEngine().StartRoutine(Wrap(constructor));
    }
    // The journal entry comes after the await, so it marks the end of the entire sequence and not
    // of a single step.
    static Engine::Routine Wrap(PreloadingModulesConstructor* constructor) {
        co_await PreloadingModulesManager::BeginLoad(constructor);
        Journal().push_back("finished");
    }
    // Returns the runtime's clock, not the time since Begin, or -1 when the limit passes first.
    // The two agree here because the tests call Begin before stepping any frame. The loop ends on
    // game time, so it needs a clock that moves.
    double Finished(double maxSeconds) {
        while (runtime.TimeData().time < maxSeconds) {
            runtime.Step(0.02f);
            if (!Journal().empty() && Journal().back() == "finished") {
                return runtime.TimeData().time;
            }
        }
        return -1;
    }
};

TEST_F(PreloadingTest, WithoutAFinishPurposeTheLastStepsPurposeStays) {
    auto* constructor = Asset<SceneFlowTests::RecordingConstructor>("c-preload");
    constructor->SetFinishPurpose({});
    Begin("c-preload");
    ASSERT_GT(Finished(5), 0);
    EXPECT_EQ(Journal(), (Strings{"purpose:P1", "purpose:P2", "finished"}));
}

TEST_F(PreloadingTest, TheDelayStepHoldsTheSequenceForFiveSecondsOfGameTime) {
    Begin("c-wait");
    const double finished = Finished(10);
    EXPECT_GE(finished, 5.0);
    // The margin of 0.1 s allows five frames of 0.02 s on top of the delay.
    EXPECT_LT(finished, 5.1);
}

TEST_F(PreloadingTest, TheDelayStepStandsStillWhileGameTimeIsStopped) {
    Engine::Time::SetScale(0);
    Begin("c-wait");
    // Counts frames because Finished would wait on a stopped clock. 400 frames of 0.02 s would be
    // 8 s at normal speed, well past the five-second delay.
    for (int i = 0; i < 400; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_TRUE(Journal().empty() || Journal().back() != "finished");
}

TEST_F(PreloadingTest, AStepThatNeverEndsIsGivenUpAfterItsTimeOut) {
    Begin("c-hang");
    const double finished = Finished(10);
    EXPECT_GE(finished, 1.0);
    EXPECT_LT(finished, 1.5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "RecordingConstructor (Hanging): Preloading step \"Hang(Clone)\" "
                             "did not end within 1 s and was given up"));
    // The next step ran after it.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "purpose:P1"), Journal().end());
}

TEST_F(PreloadingTest, WithoutATimeOutAHangingStepHoldsTheSequence) {
    auto* hang = runtime.Assets().Find<Engine::Prefab>("prefab-hang");
    // The time-out is cleared on the prefab before Begin, because the running step is a clone made
    // from it.
    hang->Root()->GetComponent<SceneFlowTests::HangingStep>()->SetTimeout({});
    Begin("c-hang");
    EXPECT_LT(Finished(10), 0);
}

TEST_F(PreloadingTest, EachStepIsInitialisedAtOnceAndGetsItsDelayedInitAFrameAfterItsLoadBegan) {
    Begin("c-hang");
    auto* manager = runtime.FindObjectsOfType<PreloadingModulesManager>().at(0);
    EXPECT_EQ(manager->Owner().Name(), "Hanging[preloader]");
    // No frame has been stepped yet, so Begin itself runs the sequence up to the first wait inside
    // the step's Load. The delayed init is still absent.
    EXPECT_EQ(Journal(), (Strings{"init", "late-init", "purpose:Hanging", "load"}));
    auto* step = manager->Owner().Children().at(0)->GetComponent<SceneFlowTests::HangingStep>();
    ASSERT_NE(step, nullptr);
    // A step's Owner is the manager that runs it, while the manager's own Owner is the scene
    // object carrying the steps as children.
    EXPECT_EQ(step->Owner(), manager);
    Frames(2);
    EXPECT_EQ(step->delayedInitFrame, step->loadFrame + 1);
}

TEST_F(PreloadingTest, EachLayerGoesOnInTheFrameTheRoutineItWaitsForEnds) {
    // Step B has a time-out it does not reach; the wait is the same with and without one.
    const std::int64_t f = runtime.TimeData().frame;
    Begin("c-three");
    for (int i = 0; i < 20 && (Journal().empty() || Journal().back() != "finished"); ++i) {
        runtime.Step(0.02f);
    }
    // Stopping at "finished" leaves the clock on the finishing frame. A runs from f to f+3, B
    // starts in that same frame and ends at f+6, and the wrapper resumes there too, so no frame is
    // lost between layers.
    EXPECT_EQ(runtime.TimeData().frame, f + 6) << "finished three frames after the last step began";
    EXPECT_EQ(Journal(), (Strings{"purpose:A", fmt::format("A:start@{0}", f), fmt::format("A:end@{0}", f + 3),
                                  "purpose:B", fmt::format("B:start@{0}", f + 3),
                                  fmt::format("B:end@{0}", f + 6), "finished"}));
}

TEST_F(PreloadingTest, BeginLoadWithoutAConstructorFails) {
    // The call itself throws; nothing has to await the returned routine.
    EXPECT_THROW(PreloadingModulesManager::BeginLoad(nullptr), Engine::ArgumentNullError);
}

} // namespace

namespace {

TEST_F(PreloadingTest, ThePurposeGoesToTheBoundModelProperty) {
    auto* purpose = Asset<Tavrin::MVVM::Runtime::Members::StringProperty>("prop-purpose");
    Strings seen;
    // Subscribed before the start-up hook and Begin, so the first purpose is caught as well.
    purpose->ValueChanged().Subscribe(this,
                                      [&seen](const auto&, const auto& value) { seen.push_back(*value); });
    settings->SetPreloadingConstructor(Asset<PreloadingModulesConstructor>("c-real"));
    settings->SetExecuteInitSequence(false);
    settings->SetExecutePreloading(true);
    SceneManager::Init();
    Begin("c-real");
    ASSERT_GT(Finished(5), 0);
    EXPECT_EQ(seen, (Strings{"Starting", "P1", "F", "P2", "F"}));
    purpose->ValueChanged().Unsubscribe(this);
}

} // namespace
