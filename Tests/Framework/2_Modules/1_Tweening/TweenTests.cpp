/*
 * Pins down the exact order of events and values a single tween produces, and how it reacts to
 * misuse. The parameterized part calls Update by hand and compares a short text per step, while
 * the later tests also use the engine, the module pools and the log. Record notes the events of
 * the tween, and RecordModule notes what the module is told. Joined returns these notes and clears
 * them, so the strings are sensitive to any added, missing or reordered event.
 */
#include <limits>
#include <stdexcept>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

constexpr int kKeepLimit = std::numeric_limits<int>::min(); // the factory's endless limit

// One scenario: the settings of a tween and a script of updates. The defaults give a linear tween
// with no delay and no loops.
struct StepCase {
    const char* name;
    float duration;
    float delay = 0;
    LoopType loopType = LoopType::None;
    int maxLoops = kKeepLimit;
    bool ignoreTimescale = false;
    bool relative = false;
    TweenDelegates::Ease::Function ease = &Easing::Linear;
    // (scaled, unscaled) per step, and what each step produced.
    std::vector<std::pair<float, float>> steps;
    // One text per step. S, U and C are the start, update and completion of the tween, and P its
    // pause changes. The module adds A when it is activated, v= for the progress it receives, L at
    // a loop end and N when another loop follows.
    std::vector<std::string> expected;
};

class TweenSteps : public ::testing::TestWithParam<StepCase> {
protected:
    // The log is shared between tests, so entries left by an earlier one would end up in the first
    // expectation.
    void SetUp() override { Log().clear(); }
};

TEST_P(TweenSteps, FollowsTheUpdateOrder) {
    const StepCase& c = GetParam();
    TweenHandle handle = Tween::Create(c.duration, c.delay);
    handle.SetLoopType(c.loopType).SetIgnoreTimescale(c.ignoreTimescale).SetEase(c.ease);
    // Leaving the setter uncalled is the only way to keep the limit the tween was created with.
    // Passing a negative number is something else: -1 allows no second loop.
    if (c.maxLoops != kKeepLimit) {
        handle.SetMaxLoopCount(c.maxLoops);
    }
    handle.AddModule(RecordModule::Get(c.relative));
    Record(handle);
    Joined(); // the activation at AddModule
    ITween& tween = *handle.Value();
    // Stops before the loop if the two lists differ in length, since the loop indexes both by the
    // same number.
    ASSERT_EQ(c.steps.size(), c.expected.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // The first number is the scaled step and the second the unscaled one. With {2, 0.25}, a
        // tween that ignores the time scale moves by 0.25.
        tween.Update(c.steps[i].first, c.steps[i].second);
        EXPECT_EQ(Joined(), c.expected[i]) << "step " << i;
    }
}

// Time is not split at a boundary. With a delay of 0.5, steps of 0.3 and 0.3 start the tween at
// v=0.3, not 0.1. A step of 1.5 in a one-second loop drops the extra 0.5, so the next 0.25 gives
// v=0.25. When a loop ends the module gets the end value, then L, and then the value for what
// follows: 0 for a repeat, 1 for a ping-pong turning back, or 1 again at the very end.
const StepCase kStepCases[] = {
    {.name = "StartsOnFirstUpdate",
     .duration = 1,
     .steps = {{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
     .expected = {"S v=0 U", "v=0.5 U", "v=1 L v=1 U C", ""}},
    {.name = "DelayUsesWholeStep",
     .duration = 1,
     .delay = 0.5f,
     .steps = {{0, 0}, {0.3f, 0.3f}, {0.3f, 0.3f}},
     .expected = {"", "", "S v=0.3 U"}},
    {.name = "RepeatThreeLoops",
     .duration = 1,
     .loopType = LoopType::Repeat,
     .maxLoops = 3,
     .steps = {{1, 1}, {1, 1}, {1, 1}},
     .expected = {"S v=1 L N v=0 U", "v=1 L N v=0 U", "v=1 L v=1 U C"}},
    {.name = "PingPongTwoLoops",
     .duration = 1,
     .loopType = LoopType::PingPong,
     .maxLoops = 2,
     .steps = {{1, 1}, {0.25f, 0.25f}, {0.75f, 0.75f}},
     .expected = {"S v=1 L N v=1 U", "v=0.75 U", "v=0 L v=0 U C"}},
    {.name = "RelativeModuleReactivatesOnRepeat",
     .duration = 1,
     .loopType = LoopType::Repeat,
     .maxLoops = 2,
     .relative = true,
     .steps = {{1, 1}, {1, 1}},
     .expected = {"S v=1 L A N v=0 U", "v=1 L v=1 U C"}},
    {.name = "RelativeModuleKeepsStartOnPingPong",
     .duration = 1,
     .loopType = LoopType::PingPong,
     .maxLoops = 2,
     .relative = true,
     .steps = {{1, 1}},
     .expected = {"S v=1 L N v=1 U"}},
    {.name = "OvershootIsDropped",
     .duration = 1,
     .loopType = LoopType::Repeat,
     .maxLoops = 2,
     .steps = {{1.5f, 1.5f}, {0.25f, 0.25f}},
     .expected = {"S v=1 L N v=0 U", "v=0.25 U"}},
    {.name = "IgnoresTimescale",
     .duration = 1,
     .ignoreTimescale = true,
     .steps = {{0, 0}, {0, 0.5f}, {2, 0.25f}},
     .expected = {"S v=0 U", "v=0.5 U", "v=0.75 U"}},
    {.name = "FactoryLimitIsEndless",
     .duration = 1,
     .loopType = LoopType::Repeat,
     .steps = {{1, 1}, {1, 1}},
     .expected = {"S v=1 L N v=0 U", "v=1 L N v=0 U"}},
    {.name = "ZeroLoopLimitRunsOnce",
     .duration = 1,
     .loopType = LoopType::Repeat,
     .maxLoops = 0,
     .steps = {{1, 1}},
     .expected = {"S v=1 L v=1 U C"}},
    {.name = "NegativeSetLimitAllowsNoFurtherLoop",
     .duration = 1,
     .loopType = LoopType::Repeat,
     .maxLoops = -1,
     .steps = {{1, 1}},
     .expected = {"S v=1 L v=1 U C"}},
    {.name = "EasedProgress",
     .duration = 2,
     .ease = &Easing::Quadratic::In,
     .steps = {{0, 0}, {1, 1}},
     .expected = {"S v=0 U", "v=0.25 U"}},
    {.name = "OvershootEaseClampedOnlyAtLoopEnd",
     .duration = 1,
     .ease = &Easing::Back::In,
     .steps = {{0.5f, 0.5f}, {0.5f, 0.5f}},
     .expected = {"S v=-0.0877 U", "v=1 L v=1 U C"}},
    // A loop of no length ends as soon as it is entered.
    {.name = "ZeroDurationFinishes",
     .duration = 0,
     .steps = {{0, 0}, {0.1f, 0.1f}},
     .expected = {"S v=1 L v=1 U C", ""}},
    {.name = "ZeroDurationWaitsForDelay",
     .duration = 0,
     .delay = 0.5f,
     .steps = {{0.2f, 0.2f}, {0.4f, 0.4f}},
     .expected = {"", "S v=1 L v=1 U C"}},
    {.name = "ZeroDurationRepeatsOneLoopPerStep",
     .duration = 0,
     .loopType = LoopType::Repeat,
     .maxLoops = 2,
     .steps = {{0, 0}, {0, 0}},
     .expected = {"S v=1 L N v=0 U", "v=1 L v=1 U C"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TweenSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TweenBehaviour : public TweenTest {};

TEST_F(TweenBehaviour, PushRunsTheFirstUpdateAtOnce) {
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(RecordModule::Get());
    Record(handle);
    Joined();
    handle.Push(UpdateType::Update);
    // Push itself makes an update with no time in it, so the start and the value at 0 are seen
    // before the first frame.
    EXPECT_EQ(Joined(), "S v=0 U");
    EXPECT_TRUE(handle.Value()->Pushed());
    Frames(1, 0.25f);
    EXPECT_EQ(Joined(), "v=0.25 U");
}

TEST_F(TweenBehaviour, CompleteEndsOnlyTheCurrentLoop) {
    TweenHandle handle = Tween::Create(1);
    handle.SetLoopType(LoopType::Repeat).SetMaxLoopCount(2).AddModule(RecordModule::Get());
    Record(handle);
    Tween& tween = static_cast<Tween&>(*handle.Value());
    tween.Update(0, 0);
    Joined();
    // With two loops allowed, this call ends the first and enters the second, and the tween goes
    // on. The second call ends the last loop and stops the tween.
    tween.Complete();
    EXPECT_EQ(Joined(), "v=1 L N v=0 U");
    EXPECT_FALSE(tween.Stopped());
    tween.Complete();
    EXPECT_EQ(Joined(), "v=1 L v=1 U C");
    EXPECT_TRUE(tween.Stopped());
}

TEST_F(TweenBehaviour, CompleteWaitsOutTheDelay) {
    TweenHandle handle = Tween::Create(1, 5);
    Record(handle);
    // A single call gets through the whole 5 second delay and the loop, and the start event is
    // still raised before the completion.
    handle.Value()->Complete();
    EXPECT_EQ(Joined(), "S U C");
}

TEST_F(TweenBehaviour, CompletedIsRaisedAtMostOnce) {
    TweenHandle handle = Tween::Create(1);
    Record(handle);
    ITween& tween = *handle.Value();
    // Stop with callbacks raises the completion even though the tween never started. The calls
    // after it find a stopped tween and add nothing.
    tween.Stop(true);
    tween.Stop(true);
    tween.Update(5, 5);
    tween.Complete();
    EXPECT_EQ(Joined(), "C");
}

TEST_F(TweenBehaviour, StopWithoutCallbacksLeavesModulesAlone) {
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(RecordModule::Get());
    Record(handle);
    Joined();
    // Without callbacks there is no completion, and the module gets no final value either.
    handle.Value()->Stop();
    EXPECT_EQ(Joined(), "");
    EXPECT_TRUE(handle.Value()->Stopped());
}

TEST_F(TweenBehaviour, PauseChangedOnlyOnChange) {
    TweenHandle handle = Tween::Create(1);
    Record(handle);
    handle.Value()->SetPause(true);
    // Setting the same state again raises no event, so three calls give two entries.
    handle.Value()->SetPause(true);
    handle.Value()->SetPause(false);
    EXPECT_EQ(Joined(), "P1 P0");
}

TEST_F(TweenBehaviour, ResetValuesPassesZeroNotTheEasedZero) {
    TweenHandle handle = Tween::Create(1);
    // This ease turns 0 into 0.5, so a reset that went through the ease would show v=0.5.
    handle.SetEase([](float k) { return k + 0.5f; }).AddModule(RecordModule::Get());
    handle.Value()->Update(0.25f, 0.25f);
    Joined();
    handle.Value()->ResetValues();
    EXPECT_EQ(Joined(), "v=0");
    // Only the driven values are reset. The clock of the tween stays at 0.25.
    EXPECT_FLOAT_EQ(static_cast<Tween&>(*handle.Value()).Time(), 0.25f);
}

TEST_F(TweenBehaviour, StoppingFromUpdatedPreventsCompleted) {
    TweenHandle handle = Tween::Create(1);
    Record(handle);
    // The step of 1 second reaches the end, and the completion would come right after this
    // listener. Stopping here, with no callbacks, must suppress it.
    handle.AddOnUpdate([](ITween& t) { t.Stop(false); });
    handle.Value()->Update(1, 1);
    EXPECT_EQ(Joined(), "S U");
}

TEST_F(TweenBehaviour, CompletingFromStartedDoesNotRestart) {
    TweenHandle handle = Tween::Create(1);
    Record(handle);
    handle.AddOnStart([](ITween& t) { t.Complete(); });
    handle.Value()->Update(0, 0);
    // The completion runs nested inside the start event and logs the inner U and C. The outer
    // update then carries on and logs the last U, without raising the start a second time.
    EXPECT_EQ(Joined(), "S U C U");
    EXPECT_TRUE(handle.Value()->Stopped());
}

TEST_F(TweenBehaviour, MisuseIsLoggedAndIgnored) {
    TweenHandle handle = Tween::Create(1);
    handle.Push(UpdateType::Update);
    Tween& tween = static_cast<Tween&>(*handle.Value());
    // Counted before the module is fetched, so an equal count afterwards means the refused module
    // was given back and not lost.
    const int before = RecordModule::Pool().CountActive();
    EXPECT_NO_THROW(handle.AddModule(RecordModule::Get()));
    EXPECT_TRUE(tween.Modules().empty());
    EXPECT_EQ(RecordModule::Pool().CountActive(), before); // the refused module went back
    tween.Push(UpdateType::Update);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "TWEENING: Cannot AddModule module if Tween already pushed."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TWEENING: Tween already pushed."));
    // The second push was refused, so the engine still holds the tween once.
    EXPECT_EQ(UpdateEngine().RunningCount(), 1);
}

TEST_F(TweenBehaviour, DisposeTwiceIsReportedWithoutTheTag) {
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(RecordModule::Get());
    // Counted after the module was added, so the first Dispose must lower it by exactly one.
    const int active = RecordModule::Pool().CountActive();
    handle.Value()->Dispose();
    EXPECT_EQ(RecordModule::Pool().CountActive(), active - 1);
    handle.Value()->Dispose();
    // The whole list of errors is compared: the second Dispose logs this one message and returns
    // no module twice.
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{"Tween.Dispose() called multiple times"});
}

TEST_F(TweenBehaviour, TweeningLogFormat) {
    TweeningUtil::Log("hello");
    TweeningUtil::Log("bad", Engine::LogType::Warning);
    const std::runtime_error error("boom");
    // The message goes in front of the text of the exception, and the result is logged at the
    // ordinary level, not as an error. With no exception the message stands alone.
    TweeningUtil::LogExceptionWithMessage(&error, "failed: ");
    TweeningUtil::LogExceptionWithMessage(nullptr, "alone");
    EXPECT_EQ(log.Texts(Engine::LogType::Log),
              (std::vector<std::string>{"TWEENING: hello", "TWEENING: failed: boom", "TWEENING: alone"}));
    EXPECT_EQ(log.Texts(Engine::LogType::Warning), std::vector<std::string>{"TWEENING: bad"});
    TweeningUtil::EditorPlaybackTweenData data;
    EXPECT_FALSE(TweeningUtil::isEditorPlayback);
    // Outside editor playback the lookup reports failure, and the handle in data refers to no
    // living tween.
    EXPECT_FALSE(TweeningUtil::GetEditorPlaybackData(Tween::Create(1), data));
    EXPECT_FALSE(data.handle.IsAlive());
}

TEST_F(TweenBehaviour, DerivedProgressValues) {
    struct Case {
        float duration, time;
        int direction;
        float raw, progress;
    };
    TweenHandle handle = Tween::Create(2, 1);
    handle.SetLoopType(LoopType::PingPong).SetMaxLoopCount(3).SetEase(&Easing::Quadratic::In);
    Tween& tween = static_cast<Tween&>(*handle.Value());
    // The delay is counted once and the duration once per loop: 1 + 2 * 3 = 7.
    EXPECT_FLOAT_EQ(tween.MaxDuration(), 1 + 2 * 3);
    // The whole step counts after the delay, so the clock is at 1 of 2 seconds. Raw progress is
    // 0.5, and the quadratic ease makes it 0.25.
    tween.Update(1, 1); // delay passes, half of loop one
    EXPECT_FLOAT_EQ(tween.RawProgress(), 0.5f);
    EXPECT_FLOAT_EQ(tween.Progress(), 0.25f);
    tween.Update(1, 1); // turns back
    EXPECT_EQ(tween.Direction(), -1);
    // On the way back the raw progress still counts up from 0, here 0.5 / 2 = 0.25. The direction
    // is applied before the ease, so the progress is the ease of 1 - 0.25 = 0.75, which is 0.5625.
    tween.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(tween.RawProgress(), 0.25f);
    EXPECT_FLOAT_EQ(tween.Progress(), 0.75f * 0.75f);
    EXPECT_FALSE(tween.IsCompleted());

    // A tween without loops counts its duration once: 1 + 2 = 3.
    TweenHandle none = Tween::Create(2, 1);
    EXPECT_FLOAT_EQ(static_cast<Tween&>(*none.Value()).MaxDuration(), 3);
}

TEST_F(TweenBehaviour, UnreleasedTweenReturnsItsModules) {
    const int active = RecordModule::Pool().CountActive();
    {
        // The handle is the sole owner of this tween, which is never pushed. Leaving the block
        // destroys it, and both modules must return to the pool without a call to Dispose.
        TweenHandle handle = Tween::Create(1);
        handle.AddModule(RecordModule::Get()).AddModule(RecordModule::Get());
        EXPECT_EQ(RecordModule::Pool().CountActive(), active + 2);
    }
    EXPECT_EQ(RecordModule::Pool().CountActive(), active);
}

TEST_F(TweenBehaviour, EveryModuleRunsInTheOrderAdded) {
    std::vector<std::string> order;
    // Each probe notes its number whenever its value is written. The blend just returns the start,
    // as only the order of the calls matters.
    auto probe = [&order](int id) {
        return ValueModule<float>::Get([] { return 0.0f; },
                                       [&order, id](const float&) { order.push_back(std::to_string(id)); },
                                       [](const float& a, const float&, float) { return a; }, 0.0f);
    };
    const int active = ValueModule<float>::Pool().CountActive();
    TweenHandle handle = Tween::Create(1);
    for (int id = 1; id <= 4; ++id) {
        handle.AddModule(probe(id));
    }
    EXPECT_EQ(static_cast<Tween&>(*handle.Value()).ModuleCount(), 4);
    handle.Value()->Update(0.5f, 0.5f);
    // Exactly four entries after one update also show that adding a module writes no value.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4"}));
    handle.Value()->Dispose();
    EXPECT_EQ(ValueModule<float>::Pool().CountActive(), active);
}

TEST_F(TweenBehaviour, ValueModuleCapturesItsStartWhenAdded) {
    Driven d{2};
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(d.Module(10));
    // The push writes the value for progress 0, which is the captured 2, and so overwrites this 4.
    // Half-way the value is 2 + (10 - 2) * 0.5 = 6.
    d.value = 4; // after the capture
    handle.Push(UpdateType::Update);
    EXPECT_FLOAT_EQ(d.value, 2);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(d.value, 6);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(d.value, 10);
}

} // namespace
} // namespace TweeningTests
