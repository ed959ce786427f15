/*
 * Checks when delayed actions run and what cancels them. Each test starts waits on a component, or
 * through DelayedCall with no component at all, then steps the fixture's runtime by hand and reads
 * counters that the actions changed. Time moves only inside Frames, so the number of steps and
 * their length decide which waits are due. The actions capture locals by reference, so a test has
 * to finish or stop its waits before those locals go away.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/1_Common/Runtime/DelayedCall/DelayedCall.h"

using Tavrin::Common::Runtime::DelayedCall;
using Tavrin::Core::Runtime::CoroutineExt;

namespace {

class Host : public Engine::Component {};

class DelayedCallTest : public CommonTests::RuntimeTest {
protected:
    // The base fixture has already built the runtime here, so the object can be created in it.
    DelayedCallTest() { host = Engine::SceneObject::Create("host")->AddComponent<Host>(); }
    // The frame in which each action ran, -1 before.
    Host* host = nullptr;
};

TEST_F(DelayedCallTest, FrameWaitsRunAfterExactlyTheirFrameCount) {
    struct Case {
        int frames;
        std::int64_t ranAfterSteps; // 0: inside the call
    };
    // Counts of zero or less must finish before the call returns, with no step at all.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        std::int64_t ranAt = -1;
        const std::int64_t start = Engine::Time::Frame();
        CoroutineExt::WaitForFrames(host, c.frames, [&] { ranAt = Engine::Time::Frame() - start; });
        if (c.ranAfterSteps == 0) {
            EXPECT_EQ(ranAt, 0) << "runs before the call returns, frames=" << c.frames;
            continue;
        }
        // Steps up to one frame short of the target: for 3, the action must still be pending after
        // frames 1 and 2, and the step after the loop is the third.
        for (std::int64_t i = 0; i < c.ranAfterSteps - 1; ++i) {
            Frames(1);
            EXPECT_EQ(ranAt, -1) << "frames=" << c.frames;
        }
        Frames(1);
        EXPECT_EQ(ranAt, c.ranAfterSteps) << "frames=" << c.frames;
    }
    int calls = 0;
    CoroutineExt::WaitForFrame(host, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1) << "like WaitForFrames(1)";
    // Extra frames show that the action fires once and does not repeat.
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    int scaled = 0, real = 0;
    // Binary fractions, so no rounding decides the frame.
    CoroutineExt::WaitForSeconds(host, 0.125f, [&] { ++scaled; });
    CoroutineExt::WaitForSecondsRealtime(host, 0.125f, [&] { ++real; });
    Engine::Time::SetScale(0);
    // Ten steps of 0.03125 make 0.3125 s of real time, well past 0.125, while scaled time gains
    // nothing.
    Frames(10, 0.03125f);
    EXPECT_EQ(scaled, 0) << "game time stands still";
    EXPECT_EQ(real, 1);
    Engine::Time::SetScale(1);
    // Three steps give 0.09375 s, still short of 0.125; the fourth reaches it exactly. The frames
    // spent at scale 0 must not count.
    Frames(3, 0.03125f);
    EXPECT_EQ(scaled, 0);
    Frames(1, 0.03125f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(DelayedCallTest, EndOfFrameAndConditionWaits) {
    std::vector<std::string> j;
    // Writes to the same list as the end-of-frame action, so the order of entries shows which of
    // the two ran first.
    struct Late : Engine::Component {
        std::vector<std::string>* j = nullptr;
        void OnLateUpdate() override { j->push_back("late"); }
    };
    host->Owner().AddComponent<Late>()->j = &j;
    CoroutineExt::WaitEndOfFrame(host, [&] { j.push_back("end"); });
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"late", "end"})) << "after the frame's late step";

    bool ready = false;
    int calls = 0;
    CoroutineExt::WaitUntil(
        host, [&] { return ready; }, [&] { ++calls; });
    // The action must wait for the condition however many frames pass, then run on the first step
    // after it turns true.
    Frames(3);
    EXPECT_EQ(calls, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(calls, 1);

    int direct = 0;
    // The two actions add 1 and 10, so the sum tells which has run: 10 after one frame from the
    // empty instruction, 11 after the second from the two-frame wait.
    CoroutineExt::CustomInstruction(
        host, [&] { ++direct; }, Engine::Wait::Frames(2));
    CoroutineExt::CustomInstruction(
        host, [&] { direct += 10; }, std::nullopt);
    Frames(1);
    EXPECT_EQ(direct, 10);
    Frames(1);
    EXPECT_EQ(direct, 11);
}

TEST_F(DelayedCallTest, AStoppedWaitNeverRunsAndStoppingAnUnsetHandleIsHarmless) {
    int calls = 0;
    Engine::RoutineHandle handle = CoroutineExt::WaitForFrames(host, 2, [&] { ++calls; });
    ASSERT_FALSE(handle.IsNone());
    // Stopping also resets the caller's handle, so the second stop below works on an unset one.
    CoroutineExt::StopCoroutine(host, handle);
    EXPECT_TRUE(handle.IsNone()) << "cleared";
    CoroutineExt::StopCoroutine(host, handle);
    Frames(3);
    EXPECT_EQ(calls, 0);

    // 0.01 s is shorter than one default step of 0.02, so without the stop this would be due in
    // the first frame.
    auto viaDelayed = DelayedCall::WaitForSeconds(0.01f, [&] { ++calls; });
    DelayedCall::StopOnVirtualEngine(viaDelayed);
    DelayedCall::StopOnVirtualEngine({});
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(CoroutineExt::WaitForFrame(nullptr, [] {}), Engine::ArgumentNullError);
}

TEST_F(DelayedCallTest, AWaitEndsWithItsComponentsSceneButNotOnDelayedCalls) {
    runtime.LoadScene("Scenes/A.json");
    // Created after scene A is loaded, so the object belongs to A and goes away when B replaces
    // it.
    auto* local = Engine::SceneObject::Create("in_a")->AddComponent<Host>();
    int onComponent = 0, onDelayed = 0, frames = 0;
    CoroutineExt::WaitForFrames(local, 2, [&] { ++onComponent; });
    DelayedCall::WaitForFrames(2, [&] { ++onDelayed; });
    DelayedCall::WaitForFrames(0, [&] { ++frames; });
    EXPECT_EQ(frames, 1);
    runtime.LoadScene("Scenes/B.json");
    Frames(3);
    // Both waits were for two frames and three have passed; only the one tied to the component was
    // lost with its scene.
    EXPECT_EQ(onComponent, 0);
    EXPECT_EQ(onDelayed, 1);

    auto& engine = DelayedCall::GetEngine();
    EXPECT_EQ(engine.Owner().Name(), "delayed_calls");
    // Living in the persistent scene is what lets these waits outlast a scene load.
    EXPECT_TRUE(engine.Owner().GetScene() == runtime.PersistentScene());
    EXPECT_EQ(&DelayedCall::GetEngine(), &engine) << "one per run";
}

TEST_F(DelayedCallTest, AWaitEndsWhenItsObjectIsSwitchedOff) {
    int calls = 0;
    CoroutineExt::WaitForFrames(host, 2, [&] { ++calls; });
    host->Owner().SetActive(false);
    Frames(3);
    // Switching the object back on must not resume the wait: it was ended, not paused.
    host->Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(calls, 0);
}

} // namespace
