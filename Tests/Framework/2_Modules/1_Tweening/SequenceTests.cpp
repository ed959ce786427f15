/*
 * Checks how a tween sequence runs its members one after another or side by side, and what happens
 * to them when it is completed, stopped, paused or misused. Member and NoteSequence write events
 * to the shared Log. Joined returns the entries gathered so far and empties the log, so an
 * expectation covers just what happened since the previous Joined call, and a bare call discards
 * entries the next check does not want. Push already starts the first members, and Frames then
 * advances time in fixed steps.
 */
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

class SequenceTest : public TweenTest {};

// A tween whose events are noted under its name.
TweenHandle Member(const std::string& name, float duration) {
    // No module is added, so the tween only keeps time and raises events. The name is captured by
    // value because the listeners run long after this function has returned.
    TweenHandle handle = Tween::Create(duration);
    handle.AddOnStart([name] { Log().push_back(name + ".S"); }).AddOnComplete([name] {
        Log().push_back(name + ".C");
    });
    return handle;
}

void NoteSequence(TweenSequenceHandle& seq) {
    seq.AddOnComplete([] { Log().push_back("seq.C"); });
}

TEST_F(SequenceTest, SequentialHandsOverOnTheNextStep) {
    TweenHandle a = Member("a", 0.2f), b = Member("b", 0.2f);
    TweenSequenceHandle seq = TweenSequence::Create({a, b});
    NoteSequence(seq);
    seq.Push();
    EXPECT_EQ(Joined(), "a.S");
    // Two steps of 0.1 use up the 0.2 seconds of a. The current index has then moved on to b, but
    // the clock of b still reads 0 and b.S is missing until the next frame.
    Frames(2, 0.1f);
    EXPECT_EQ(Joined(), "a.C"); // b is not advanced in the frame a finishes
    auto* sequence = static_cast<TweenSequence*>(seq.Value());
    EXPECT_EQ(sequence->CurrentTweenIndex(), 1);
    EXPECT_FLOAT_EQ(sequence->Member(1).Time(), 0);
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "b.S");
    // The two frames are checked together, so this fixes the order, the last member before the
    // sequence, and not the exact frame of either event.
    Frames(2, 0.1f);
    EXPECT_EQ(Joined(), "b.C seq.C");
    Frames(1, 0.1f);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_TRUE(a.IsAlive()); // Create leaves the members' handles their holds
}

TEST_F(SequenceTest, ParallelEndsWithItsLongestMember) {
    TweenHandle shortOne = Member("short", 0.1f), longOne = Member("long", 0.2f);
    TweenSequenceHandle seq = TweenSequence::Create(SequenceMode::Parallel, {shortOne, longOne});
    NoteSequence(seq);
    seq.Push();
    // Both members start within Push, in the order they were listed.
    EXPECT_EQ(Joined(), "short.S long.S");
    EXPECT_EQ(static_cast<TweenSequence*>(seq.Value())->LongestTweenIndex(), 1);
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "short.C");
    // The sequence completes in the same frame as its longest member, directly after it.
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "long.C seq.C");
}

TEST_F(SequenceTest, LongestMemberRules) {
    struct Case {
        const char* name;
        std::vector<float> durations;
        // The member at this index gets a Repeat loop and keeps the loop limit it was created
        // with, which is endless. In the third case that makes a 1 second member outlast a 5
        // second one.
        int endlessIndex; // -1: none loops
        int longest;
    };
    const Case cases[] = {
        {"ties keep the first", {1, 1}, -1, 0},
        {"strictly longer wins", {1, 2, 2}, -1, 1},
        {"an endless loop is the longest", {5, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<TweenHandle> members;
        for (std::size_t i = 0; i < c.durations.size(); ++i) {
            members.push_back(Tween::Create(c.durations[i]));
            // The index is cast to int so that -1 compares as a signed number and matches no
            // member.
            if (static_cast<int>(i) == c.endlessIndex) {
                members.back().SetLoopType(LoopType::Repeat);
            }
        }
        TweenSequenceHandle seq = TweenSequence::Create(members, SequenceMode::Parallel);
        EXPECT_EQ(static_cast<TweenSequence*>(seq.Value())->LongestTweenIndex(), c.longest) << c.name;
    }
}

TEST_F(SequenceTest, StopWithCallbacksCompletesUnfinishedMembersThenItself) {
    TweenHandle a = Member("a", 0.1f), b = Member("b", 1), c = Member("c", 1);
    TweenSequenceHandle seq = TweenSequence::Create({a, b, c});
    NoteSequence(seq);
    seq.Push();
    // One step of 0.1 finishes a. Members b and c have not started yet, so the stop below raises
    // their completion without a start event, in list order and before that of the sequence.
    Frames(1, 0.1f);
    Joined();
    seq.StopIfAlive(true);
    EXPECT_EQ(Joined(), "b.C c.C seq.C");
    // A second stop raises nothing, so completion is not reported twice.
    seq.StopIfAlive(true);
    EXPECT_EQ(Joined(), "");
}

// Completing a sequential sequence part-way finishes it: every later member runs to its end and
// the sequence raises its own Completed on the next step.
TEST_F(SequenceTest, CompleteMidwayFinishesTheWholeSequence) {
    Driven x{0}, y{0}, z{0};
    TweenHandle a = Member("a", 1), b = Member("b", 1), c = Member("c", 1);
    a.AddModule(x.Module(1));
    b.AddModule(y.Module(2));
    c.AddModule(z.Module(3));
    TweenSequenceHandle seq = TweenSequence::Create({a, b, c});
    NoteSequence(seq);
    seq.Push();
    // Only a is under way, at a quarter of its length, when the sequence is completed.
    Frames(1, 0.25f);
    Joined();
    seq.CompleteIfAlive();
    // All of this happens inside the one CompleteIfAlive call. The members that had not begun
    // still get their start event before their end, and each module is left at its target value.
    EXPECT_EQ(Joined(), "a.C b.S b.C c.S c.C");
    EXPECT_FLOAT_EQ(x.value, 1);
    EXPECT_FLOAT_EQ(y.value, 2);
    EXPECT_FLOAT_EQ(z.value, 3);
    // The sequence needs one more step to notice that its members are done. Code that waits for
    // its completion must not expect it straight after CompleteIfAlive.
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "seq.C");
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(SequenceTest, CompleteInParallelEndsOnTheNextStep) {
    TweenHandle a = Member("a", 1), b = Member("b", 2);
    TweenSequenceHandle seq = TweenSequence::Create(SequenceMode::Parallel, {a, b});
    NoteSequence(seq);
    seq.Push();
    Joined();
    seq.CompleteIfAlive();
    // No start events appear here, since both members were already started by Push and those
    // entries were discarded.
    EXPECT_EQ(Joined(), "a.C b.C");
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "seq.C");
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(SequenceTest, AppendTakesTheTweenFromItsHandle) {
    TweenSequenceHandle seq = TweenSequence::Create(SequenceMode::Sequential);
    TweenHandle a = Member("a", 0.1f);
    seq.Append(a);
    // Append moves the owning reference out of the handle. The handle can still see the tween, but
    // no longer keeps it alive.
    EXPECT_FALSE(a.StrongReferenceExist());
    EXPECT_TRUE(a.IsAlive()); // the sequence owns it
    // A handle that let go of its tween (pushed elsewhere) is refused before it is taken.
    TweenHandle pushed = Member("p", 1);
    // Push also gives up the owning reference of the handle, so Append has nothing to take. It
    // throws and leaves the count at 1.
    pushed.Push();
    EXPECT_THROW(seq.Append(pushed), Engine::InvalidOperationError);
    EXPECT_EQ(static_cast<TweenSequence*>(seq.Value())->Count(), 1);

    seq.Push();
    TweenHandle late = Member("late", 1);
    // Appending to a pushed sequence is logged instead of thrown, and the refused tween stays with
    // its handle.
    seq.Append(late);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "TWEENING: Cannot Append Tween if TweenSequence already pushed."));
    EXPECT_TRUE(late.StrongReferenceExist());
}

TEST_F(SequenceTest, PushFaultsAreExceptions) {
    TweenSequenceHandle empty = TweenSequence::Create(SequenceMode::Parallel);
    try {
        empty.Push();
        // Reached only when Push did not throw. The try block is used in place of EXPECT_THROW so
        // that the message text can be compared as well.
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "TweenSequence cannot start without tweens!");
    }
    TweenHandle a = Member("a", 1);
    TweenSequenceHandle seq = TweenSequence::Create({a});
    seq.Push();
    try {
        // The second push is made on the sequence itself, because the handle has already handed it
        // over.
        seq.Value()->Push(UpdateType::Update);
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "TweenSequence already pushed.");
    }
    // Members are marked pushed: they can neither take modules nor go into an engine alone.
    a.Value()->Push(UpdateType::Update);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TWEENING: Tween already pushed."));
}

TEST_F(SequenceTest, PausedSequenceIsSkippedWhole) {
    TweenHandle a = Member("a", 0.2f);
    TweenSequenceHandle seq = TweenSequence::Create({a});
    seq.AddOnUpdate([] { Log().push_back("U"); });
    seq.Push();
    Joined();
    seq.SetPauseIfAlive(true);
    // A paused sequence advances neither itself nor its member, so three frames leave no entry.
    Frames(3, 0.1f);
    EXPECT_EQ(Joined(), "");
    seq.SetPauseIfAlive(false);
    // One frame after the pause gives one update, so the skipped frames are not made up for. The
    // pause is held by the sequence alone, and the flag of the member stays false.
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "U");
    EXPECT_FALSE(a.Value()->Paused());
}

} // namespace
} // namespace TweeningTests
