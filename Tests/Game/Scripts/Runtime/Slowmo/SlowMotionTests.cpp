/*
 * Checks the two things that steer the global time scale: locks that hold it at 0 and a timed
 * curve that writes it frame by frame. Locks are told apart by address, and time stays stopped
 * until the last one is released. A curve runs in real time, pauses under a lock and cannot be
 * started while one is held. The state is static, so the fixture sets the scale to 1 before and
 * after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/TestSupport.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"

namespace {

using Game::Scripts::Runtime::Slowmo::SlowmoConfig;
using Game::Scripts::Runtime::Slowmo::SlowMotion;

class SlowMotionTest : public EngineTests::RuntimeTest {
protected:
    SlowMotionTest() {
        // The curve is played by the tween engines, so they are set up before a run starts.
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        Engine::Time::SetScale(1);
    }
    ~SlowMotionTest() override { Engine::Time::SetScale(1); }

    // A one-second run whose time scale is its progress.
    static SlowmoConfig LinearRun() {
        SlowmoConfig c;
        c.duration = 1;
        c.timescaleOverDuration = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        return c;
    }
};

// Just the addresses count; the values are never read.
int a, b; // lockers

// One call and the scale expected right after it. An expected scale of 0 also means that Paused()
// must be true.
struct LockStep {
    char op; // '+' add, '-' remove
    const void* locker;
    float scaleAfter;
};

struct LockCase {
    const char* name;
    std::vector<LockStep> steps;
};

// The rules behind the table: adding the same locker twice counts once, and releasing one that is
// not held does nothing, whether or not others are held.
TEST_F(SlowMotionTest, LockSequencesSetTheTimeScale) {
    const std::vector<LockCase> cases = {
        {"one lock", {{'+', &a, 0}, {'-', &a, 1}}},
        {"two locks released in order", {{'+', &a, 0}, {'+', &b, 0}, {'-', &a, 0}, {'-', &b, 1}}},
        {"two locks released in reverse", {{'+', &a, 0}, {'+', &b, 0}, {'-', &b, 0}, {'-', &a, 1}}},
        {"a duplicate add needs one release", {{'+', &a, 0}, {'+', &a, 0}, {'-', &a, 1}}},
        {"an unknown release changes nothing", {{'+', &a, 0}, {'-', &b, 0}, {'-', &a, 1}}},
        {"a release without locks changes nothing", {{'-', &a, 1}}},
        {"a second release of one lock changes nothing", {{'+', &a, 0}, {'-', &a, 1}, {'-', &a, 1}}},
        {"locked again after a release", {{'+', &a, 0}, {'-', &a, 1}, {'+', &b, 0}, {'-', &b, 1}}},
    };
    for (const LockCase& c : cases) {
        // Keeps a failed case from spoiling the starting scale of the next.
        Engine::Time::SetScale(1);
        int i = 0;
        for (const LockStep& s : c.steps) {
            if (s.op == '+') {
                SlowMotion::AddTimeLocker(s.locker);
            } else {
                SlowMotion::RemoveTimeLocker(s.locker);
            }
            EXPECT_FLOAT_EQ(Engine::Time::Scale(), s.scaleAfter) << c.name << ", step " << i;
            EXPECT_EQ(SlowMotion::Paused(), s.scaleAfter == 0) << c.name << ", step " << i;
            ++i;
        }
        // A frame passes to show that nothing left over from the locks changes the scale later.
        Frames(1, 0.1f);
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1) << c.name << ": time runs once every lock is gone";
    }
}

TEST_F(SlowMotionTest, RunFollowsTheCurveInRealTimeAndEndsAtOne) {
    SlowMotion::Start(LinearRun());
    Frames(1, 0.25f);
    EXPECT_NEAR(Engine::Time::Scale(), 0.25f, 1e-4f);
    // In scaled time this frame would add 0.25 times 0.25 and reach about 0.31; in real time it
    // reaches 0.5.
    Frames(1, 0.25f); // the scale just set does not slow the curve itself
    EXPECT_NEAR(Engine::Time::Scale(), 0.5f, 1e-4f);
    // The total is now 1.25 s, past the one-second run, so the curve has ended and left the scale
    // at 1.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(SlowMotion::Running());
}

TEST_F(SlowMotionTest, DefaultConfigIsHalfASecondEaseInOut) {
    const SlowmoConfig c = SlowmoConfig::Default();
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.timescaleOverDuration.Evaluate(0), 0);
    // The curve is defined from 0 to 1 although the run lasts 0.5 s: its time is the share of the
    // duration that has passed.
    EXPECT_FLOAT_EQ(c.timescaleOverDuration.Evaluate(1), 1);
    EXPECT_NEAR(c.timescaleOverDuration.Evaluate(0.5f), 0.5f, 1e-4f);
}

TEST_F(SlowMotionTest, SecondStartRestartsTheCurve) {
    SlowMotion::Start(LinearRun());
    Frames(3, 0.25f);
    EXPECT_NEAR(Engine::Time::Scale(), 0.75f, 1e-4f);
    SlowMotion::Start(LinearRun());
    // Had the first run gone on, this frame would have brought it to 1.0; the new run is at 0.25.
    Frames(1, 0.25f);
    EXPECT_NEAR(Engine::Time::Scale(), 0.25f, 1e-4f);
}

// A start under a lock is dropped and not kept for later, so the release returns to normal speed
// with no curve.
TEST_F(SlowMotionTest, StartWhileLockedQueuesNothing) {
    SlowMotion::AddTimeLocker(&a);
    SlowMotion::Start(LinearRun());
    EXPECT_FALSE(SlowMotion::Running());
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0);
    SlowMotion::RemoveTimeLocker(&a);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(SlowMotionTest, LockPausesTheCurveAndTheReleaseResumesIt) {
    SlowMotion::Start(LinearRun());
    Frames(2, 0.25f);
    SlowMotion::AddTimeLocker(&a);
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0) << "the paused curve writes nothing";
    SlowMotion::RemoveTimeLocker(&a);
    // The release itself sets 1, not the 0.5 the curve had reached. The curve writes its own value
    // again on the next frame: 0.5 plus 0.25 gives 0.75, and the 2.5 s under the lock do not
    // count.
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
    Frames(1, 0.25f);
    EXPECT_NEAR(Engine::Time::Scale(), 0.75f, 1e-4f) << "the curve goes on from where it stopped";
}

// Stop ends the curve without restoring normal speed; a caller that wants 1 has to set it.
TEST_F(SlowMotionTest, StopKeepsTheReachedScale) {
    SlowMotion::Start(LinearRun());
    Frames(1, 0.25f);
    SlowMotion::Stop();
    Frames(5, 0.25f);
    EXPECT_NEAR(Engine::Time::Scale(), 0.25f, 1e-4f);
}

} // namespace
