/*
 * Checks the timer: its ticks, its end, stopping and restarting, and the pool used by timers
 * started without an owner. Noted builds a timer that logs each elapsed time and its end, and
 * Joined returns and clears those entries. A timer made with Create belongs to the caller, while
 * the static Start leaves it to the pool.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/Timer.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

class TimerTest : public TweenTest {};

std::unique_ptr<Timer> Noted(float duration, UpdateType type = UpdateType::Update) {
    return Timer::Create(
        duration, [](Timer&) { Log().push_back("end"); },
        [](Timer&, float elapsed) { Log().push_back(Num(elapsed)); }, type);
}

TEST_F(TimerTest, TicksThenEndsInTheSameFrame) {
    auto timer = Noted(1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(timer->Start());
    // Start ticks once at 0 before any frame has passed.
    EXPECT_EQ(Joined(), "0");
    EXPECT_TRUE(timer->IsRunning());
    // Starting a running timer is refused and adds no further tick at 0, as the next Joined shows.
    EXPECT_FALSE(timer->Start());
    Frames(3, 0.3f);
    EXPECT_EQ(Joined(), "0.3 0.6 0.9");
    Frames(1, 0.3f);
    EXPECT_EQ(Joined(), "1.2 end"); // the last elapsed time is not capped
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 1.2f);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(timer->Start()); // an ended timer starts again
}

TEST_F(TimerTest, StopAndRestart) {
    auto timer = Noted(1);
    // Stop and Restart both return whether the timer was running before the call, not whether the
    // call worked.
    EXPECT_FALSE(timer->Stop());
    EXPECT_FALSE(timer->Restart()); // was idle, but runs now
    EXPECT_TRUE(timer->IsRunning());
    Frames(1, 0.25f);
    EXPECT_TRUE(timer->Restart());
    Joined();
    Frames(1, 0.25f);
    EXPECT_EQ(Joined(), "0.25"); // counted from the restart
    EXPECT_TRUE(timer->Stop());
    // These frames cover 2.5 seconds, well past the 1 second duration, so a timer still running
    // would have logged its end.
    Frames(10, 0.25f);
    EXPECT_EQ(Joined(), ""); // stopped without its end
}

TEST_F(TimerTest, DurationIsFixedWhileRunning) {
    auto timer = Noted(1);
    timer->SetDuration(0.5f);
    timer->Start();
    try {
        timer->SetDuration(2);
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Can't set timer duration while it running");
    }
    // The refused change leaves the earlier duration in place.
    EXPECT_FLOAT_EQ(timer->Duration(), 0.5f);
}

TEST_F(TimerTest, ZeroSecondTimerEndsAtOnceAndFreesItsSlot) {
    auto timer = Noted(0);
    timer->Start();
    // Both the tick and the end happen inside Start. The frame that follows lets the engine drop
    // the finished entry.
    EXPECT_EQ(Joined(), "0 end");
    Frames(1, 0.1f);
    EXPECT_EQ(UpdateEngine().RunningCount(), 0);
}

TEST_F(TimerTest, MissingCallbacksDoNothing) {
    auto timer = Timer::Create(0.1f, nullptr);
    timer->Start();
    EXPECT_NO_THROW(Frames(2, 0.1f));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, IgnoresTimeScaleWhenAsked) {
    auto timer = Timer::Create(
        1, nullptr, [](Timer&, float elapsed) { Log().push_back(Num(elapsed)); }, UpdateType::Update, true);
    timer->Start();
    Joined();
    // With a scale of 0, scaled time stands still, so a tick of 0.25 can come only from unscaled
    // time.
    Engine::Time::SetScale(0);
    Frames(1, 0.25f);
    EXPECT_EQ(Joined(), "0.25");
}

TEST_F(TimerTest, FireAndForgetTimersReturnToTheirPool) {
    const int pooled = Timer::PooledCount();
    Timer::Start(0.2f, [](Timer&) { Log().push_back("end"); });
    // Earlier tests may have left timers in the pool. If it is empty, a new timer is made and the
    // count stays at 0, otherwise one is taken out.
    EXPECT_EQ(Timer::PooledCount(), std::max(0, pooled - 1));
    Frames(2, 0.1f);
    EXPECT_EQ(Joined(), "end");
    // The ended timer is put back, so a pool that began empty now holds one.
    EXPECT_EQ(Timer::PooledCount(), std::max(pooled, 1));
    // Reused: no new timer while one waits in the pool.
    const int before = Timer::PooledCount();
    Timer::Start(0.1f, nullptr, UpdateType::LateUpdate);
    EXPECT_EQ(Timer::PooledCount(), before - 1);
    Frames(1, 0.1f);
    EXPECT_EQ(Timer::PooledCount(), before);
    // A stopped one does not come back; it goes with its tween.
    Timer::Start(5, nullptr);
    // Stopping without callbacks skips the end, and with it the return to the pool, so the count
    // stays one lower.
    TweenEngines::StopAllTweens(false);
    Frames(1, 0.1f);
    EXPECT_EQ(Timer::PooledCount(), before - 1);
}

TEST_F(TimerTest, DestroyedTimerStopsItsTween) {
    auto timer = Noted(1);
    timer->Start();
    // Destroying the timer must also stop its tween, or later frames would still call back into
    // the freed timer. Only the tick from Start remains in the log.
    timer.reset();
    EXPECT_NO_THROW(Frames(5, 0.3f));
    EXPECT_EQ(Joined(), "0");
}

} // namespace
} // namespace TweeningTests
