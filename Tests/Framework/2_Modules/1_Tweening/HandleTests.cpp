/*
 * Follows a tween handle through the life of its tween: empty, holding the tween before a push,
 * and merely watching it once the engine holds it. Callbacks append words to a shared log; Joined
 * turns that log into one string and empties it, so a bare call to it discards what was logged so
 * far. Frames runs the engine, so a tween has to be pushed before it can advance that way.
 */
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

class HandleTest : public TweenTest {};

TEST_F(HandleTest, EmptyHandleIsNeverAliveAndIgnoresIfAliveCalls) {
    TweenHandle empty = TweenHandle::Empty();
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_EQ(empty.Value(), nullptr);
    empty.StopIfAlive(true);
    empty.SetPauseIfAlive(true);
    empty.ResetValuesIfAlive();
    empty.CompleteIfAlive();
    empty.AddOnStartIfAlive([](ITween&) { Log().push_back("S"); });
    empty.AddOnCompleteIfAlive([](ITween&) { Log().push_back("C"); });
    empty.AddOnUpdateIfAlive([](ITween&) { Log().push_back("U"); });
    EXPECT_EQ(Joined(), "");
    EXPECT_FALSE(TweenSequenceHandle::Empty().IsAlive());
    // Building needs a tween.
    EXPECT_THROW(empty.SetLoopType(LoopType::Repeat), Engine::NullReferenceError);
    EXPECT_THROW(empty.Push(), Engine::NullReferenceError);
}

TEST_F(HandleTest, AliveWhileAnOwnerHoldsTheTween) {
    TweenHandle handle = Tween::Create(0.1f);
    EXPECT_TRUE(handle.IsAlive()); // its own hold
    EXPECT_TRUE(handle.StrongReferenceExist());
    handle.Push();
    // The push gives up the handle's strong hold, so from here on the handle does not keep the
    // tween alive.
    EXPECT_FALSE(handle.StrongReferenceExist());
    EXPECT_TRUE(handle.IsAlive()); // the engine's
    Frames(1, 0.1f);               // finishes; removed on the same pass
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Value(), nullptr);
    Tween* typed = nullptr;
    EXPECT_FALSE(handle.TryGetValue(typed));
    EXPECT_EQ(typed, nullptr);
}

TEST_F(HandleTest, CopiesShareOneHold) {
    TweenHandle handle = Tween::Create(0.1f);
    TweenHandle copy = handle; // taken before the push
    handle.Push();
    EXPECT_FALSE(copy.StrongReferenceExist());
    Frames(1, 0.1f);
    EXPECT_FALSE(copy.IsAlive()); // the copy did not keep the finished tween
    EXPECT_TRUE(copy == handle);
}

TEST_F(HandleTest, StopIfAliveRaisesCompletedOnlyWhenAsked) {
    // Both last five seconds and no frame runs, so nothing but the stop can log a completion.
    TweenHandle quiet = Tween::Create(5), loud = Tween::Create(5);
    quiet.AddOnComplete([] { Log().push_back("quiet"); });
    loud.AddOnComplete([] { Log().push_back("loud"); });
    quiet.Push();
    loud.Push();
    quiet.StopIfAlive();
    loud.StopIfAlive(true);
    EXPECT_EQ(Joined(), "loud");
}

TEST_F(HandleTest, CallbacksRunInTheOrderAdded) {
    TweenHandle handle = Tween::Create(0.1f);
    handle.AddOnComplete([](ITween&) { Log().push_back("first"); })
        .AddOnComplete([](Tween& t) { Log().push_back("second@" + Num(t.Time())); })
        .AddOnComplete([] { Log().push_back("third"); });
    handle.Push();
    // Adding after the push still works while the engine holds the tween, and the callback goes to
    // the end of the same list.
    handle.AddOnCompleteIfAlive([](ITween&) { Log().push_back("fourth"); });
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "first second@0.1 third fourth");
}

TEST_F(HandleTest, UpdateCallbackKindsReceiveTheirArguments) {
    TweenHandle handle = Tween::Create(1);
    // Doubling makes eased and raw progress differ: a raw 0.25 arrives as 0.5.
    handle.SetEase([](float k) { return k * 2; })
        .AddOnUpdate([](float p) { Log().push_back("p=" + Num(p)); })
        .AddOnUpdate([](float p, float raw) { Log().push_back("pr=" + Num(p) + "/" + Num(raw)); })
        .AddOnUpdate([] { Log().push_back("empty"); })
        .AddOnStart([] { Log().push_back("start"); });
    handle.Push();
    // Drops the start entry, which the push has already logged, so only the frame's entries are
    // compared.
    Joined();
    Frames(1, 0.25f);
    EXPECT_EQ(Joined(), "p=0.5 pr=0.5/0.25 empty");
}

TEST_F(HandleTest, PushingTwiceReportsBothFaults) {
    TweenHandle handle = Tween::Create(5);
    handle.Push();
    try {
        handle.Push();
        ADD_FAILURE() << "the second push released nothing";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Strong reference is already dispossed");
    }
    // The fault shows up both as a log entry and as the exception, while the engine still runs the
    // tween just once.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TWEENING: Tween already pushed."));
    EXPECT_EQ(UpdateEngine().RunningCount(), 1);
}

TEST_F(HandleTest, IfAliveOperationsReachTheRunningTween) {
    Driven d{0};
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(d.Module(10));
    Record(handle);
    handle.Push();
    Frames(1, 0.25f);
    Joined();
    handle.SetPauseIfAlive(true);
    // Resetting works on a paused tween and puts the value back to 0 before completion forces it
    // to 10.
    handle.ResetValuesIfAlive();
    EXPECT_FLOAT_EQ(d.value, 0);
    handle.CompleteIfAlive();
    EXPECT_FLOAT_EQ(d.value, 10);
    EXPECT_EQ(Joined(), "P1 U C");
}

} // namespace
} // namespace TweeningTests
