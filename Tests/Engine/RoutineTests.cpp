/*
 * Checks when a routine started on a component runs, waits, resumes and ends. The tests start
 * coroutines on a Host, move the runtime on with Frames or runtime.Step, and compare what the
 * routines logged or counted. A routine runs up to its first wait inside StartRoutine, before a
 * frame passes, so an expected count is that first run plus the later resumes. A lambda coroutine
 * reads its captures through the closure object, so the closure and the locals it refers to must
 * live until the last resume.
 */
#include "TestSupport.h"

using namespace Engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;
};
ENGINE_REFLECT(Host) {
    type.Name("Tests.RoutineHost").Base<Component>();
}

// The base class is constructed before this constructor's body, so the runtime it brings is there
// when the object is created.
class RoutineTest : public EngineTests::RuntimeTest {
public:
    RoutineTest() {
        obj = SceneObject::Create("host");
        host = obj->AddComponent<Host>();
    }
    // Plain pointers, not owned here. RoutinesStopOnDisableDestroyAndDeactivation points them at a
    // new object for each case, because its stop functions reach the target through the fixture.
    SceneObject* obj;
    Host* host;
};

// Logs one entry before each wait and one at the end, so a finished run leaves count + 1 entries.
// The parameters are copied into the coroutine frame, so the caller may pass a temporary lambda as
// wait; it is called again for each step to get a fresh awaiter.
Routine Steps(Host* h, std::function<Wait::Awaiter()> wait, int count) {
    for (int i = 0; i < count; ++i) {
        h->log.push_back(fmt::format("step{0}@{1}", i, Time::Frame()));
        co_await wait();
    }
    h->log.push_back(fmt::format("end@{0}", Time::Frame()));
}

TEST_F(RoutineTest, FirstStepRunsInsideTheCallerThenOncePerFrame) {
    host->StartRoutine(Steps(
        host, [] { return Wait::NextFrame(); }, 2));
    EXPECT_EQ(host->log, (std::vector<std::string>{"step0@0"}));
    // Two waits are over at frame 2; the third frame shows that nothing more is logged after the
    // end.
    Frames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"step0@0", "step1@1", "end@2"}));
}

TEST_F(RoutineTest, FramesWaitsThatManyFrames) {
    host->StartRoutine(Steps(
        host, [] { return Wait::Frames(3); }, 1));
    Frames(2);
    EXPECT_EQ(host->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(host->log.back(), "end@3");
}

TEST_F(RoutineTest, ScaledSecondsStandStillAtTimeScaleZeroAndRealSecondsDoNot) {
    auto* other = obj->AddComponent<Host>();
    host->StartRoutine(Steps(
        host, [] { return Wait::Seconds(0.5); }, 1));
    other->StartRoutine(Steps(
        other, [] { return Wait::RealSeconds(0.5); }, 1));
    // Both waits have begun by now, so the change of scale must reach a wait that is already
    // running.
    Time::SetScale(0);
    // 40 frames of 0.05 s are 2 s of real time, four times what the real wait needs, while scaled
    // time stays where it was.
    Frames(40, 0.05f);
    EXPECT_EQ(host->log.size(), 1u) << "scaled wait must not finish while time is stopped";
    EXPECT_EQ(other->log.size(), 2u);
    Time::SetScale(1);
    // Nine frames give 0.45 s, short of 0.5, and two more give 0.55. The checks sit on either side
    // of the limit, so rounding in the sum of the float steps cannot decide the result.
    Frames(9, 0.05f);
    EXPECT_EQ(host->log.size(), 1u);
    Frames(2, 0.05f);
    EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterTheNextStepOnly) {
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            co_await Wait::PhysicsStep();
            ++steps;
        }
    };
    host->StartRoutine(r());
    runtime.Step(0.05f); // two fixed steps of 0.02 s, 0.01 s left over
    EXPECT_EQ(steps, 2);
    // The 0.01 s left over plus this 0.01 s makes one more fixed step, so the remainder must be
    // carried between calls.
    runtime.Step(0.01f);
    EXPECT_EQ(steps, 3);
    Time::SetScale(0);
    Frames(5);
    EXPECT_EQ(steps, 3) << "no physics step runs at time scale 0";
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    struct Late : Component {
        std::vector<std::string>* log = nullptr;
        void OnLateUpdate() override { log->push_back("late"); }
    };
    auto* late = obj->AddComponent<Late>();
    late->log = &host->log;
    auto r = [&]() -> Routine {
        co_await Wait::EndOfFrame();
        host->log.push_back("eof");
    };
    // Lets the new component live through a frame first; the log is then cleared so that the
    // expected order comes from a single frame.
    Frames(1);
    host->log.clear();
    host->StartRoutine(r());
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, UntilAndWhileTestOncePerFrame) {
    int checks = 0;
    bool flag = false;
    auto r = [&]() -> Routine {
        // The condition is not tested by StartRoutine itself: three frames give exactly three
        // checks.
        co_await Wait::Until([&] {
            ++checks;
            return flag;
        });
        host->log.push_back("until");
        co_await Wait::While([&] { return flag; });
        host->log.push_back("while");
    };
    host->StartRoutine(r());
    Frames(3);
    EXPECT_EQ(checks, 3);
    flag = true;
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"until"}));
    // The flag is still true, so the second wait holds for these two frames and ends in the first
    // frame that finds it false.
    Frames(2);
    flag = false;
    Frames(1);
    EXPECT_EQ(host->log.back(), "while");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesInTheFrameItEnds) {
    auto child = [&]() -> Routine {
        host->log.push_back(fmt::format("child@{0}", Time::Frame()));
        co_await Wait::Frames(2);
        host->log.push_back(fmt::format("child-end@{0}", Time::Frame()));
    };
    auto parent = [&]() -> Routine {
        // The child's first part runs at once, in frame 0. Its end in frame 2 resumes the parent
        // in that same frame, with no frame lost in between.
        co_await child();
        host->log.push_back(fmt::format("parent@{0}", Time::Frame()));
        // The temporary closure lives until the whole co_await expression is done, so calling it
        // in place is valid here.
        co_await [&]() -> Routine { co_return; }(); // a child that ends at once
        host->log.push_back("parent-end");
    };
    host->StartRoutine(parent());
    Frames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"child@0", "child-end@2", "parent@2", "parent-end"}));
}

TEST_F(RoutineTest, WaitingForARoutineStartedElsewhere) {
    auto* worker = SceneObject::Create("worker")->AddComponent<Host>();
    auto work = [&](int frames) -> Routine {
        co_await Wait::Frames(frames);
        worker->log.push_back(fmt::format("work-end@{0}", Time::Frame()));
    };
    // The handle and the limit are taken by value, so they stay valid in the coroutine frame after
    // StartRoutine returns. The log shows both the frame of the resume and whether the job was
    // still running then, which tells an end from a limit.
    auto waiter = [&](RoutineHandle job, double limit) -> Routine {
        co_await Wait::RoutineEnd(job, limit);
        host->log.push_back(
            fmt::format("resumed@{0} running:{1}", Time::Frame(), int(runtime.IsRoutineRunning(job))));
    };
    struct Case {
        const char* name;
        int workFrames;
        // Seconds of real time; the cases with -1 wait without a limit.
        double limit;
        bool stopAtFrame1;
        // Counted from the frame in which the case starts, as the frame number keeps growing from
        // case to case.
        int resumedAfter; // frames
        bool stillRunning;
    };
    // Real time advances 0.02 s a frame, so a limit of 0.05 s is reached in the third frame.
    const Case cases[] = {
        {"in the frame it ends", 3, -1, false, 3, false},
        {"a limit that is not reached", 3, 1.0, false, 3, false},
        {"at the limit, the routine going on", 10, 0.05, false, 3, true},
        {"the frame after it is stopped", 10, -1, true, 2, false},
    };
    for (const auto& c : cases) {
        host->log.clear();
        const std::int64_t start = Time::Frame();
        const RoutineHandle job = worker->StartRoutine(work(c.workFrames));
        host->StartRoutine(waiter(job, c.limit));
        // Stops at the first log entry; the cap of 12 frames turns a waiter that never resumes
        // into a failed comparison instead of an endless loop.
        for (int i = 0; i < 12 && host->log.empty(); ++i) {
            Frames(1);
            // The stop comes after frame start + 1 has run, so the waiter can notice it in start +
            // 2 at the earliest.
            if (c.stopAtFrame1 && Time::Frame() == start + 1) {
                runtime.StopRoutine(job);
            }
        }
        EXPECT_EQ(host->log, (std::vector<std::string>{fmt::format(
                                 "resumed@{0} running:{1}", start + c.resumedAfter, int(c.stillRunning))}))
            << c.name;
        // Ends work that outlives its waiter, as in the limit case, where the job needs 10 frames
        // and the waiter leaves after 3. The extra frame keeps the cases apart.
        runtime.StopRoutines(worker);
        Frames(1);
    }

    // A routine that has ended is not waited for; a second waiter is refused.
    const RoutineHandle done = worker->StartRoutine([]() -> Routine { co_return; }());
    host->StartRoutine(waiter(done, -1));
    // No frame passes between the start and this check, so the waiter went straight through the
    // wait.
    EXPECT_EQ(host->log.back(), fmt::format("resumed@{0} running:0", Time::Frame()));
    const RoutineHandle job = worker->StartRoutine(work(5));
    host->StartRoutine(waiter(job, -1));
    host->StartRoutine(waiter(job, -1));
    EXPECT_TRUE(log.Contains(LogType::Exception, "A routine can be awaited by one routine at a time"));
}

TEST_F(RoutineTest, AsyncOperationWaitResumesWhenDone) {
    auto op = std::make_shared<AsyncOperation>();
    auto r = [&]() -> Routine {
        co_await op;
        host->log.push_back("done");
    };
    host->StartRoutine(r());
    Frames(2);
    EXPECT_TRUE(host->log.empty());
    // Completed between frames; the routine is resumed by the next frame.
    op->Complete();
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineTest, RoutinesStopOnDisableDestroyAndDeactivation) {
    struct Case {
        const char* name;
        std::function<void(RoutineTest*)> stop;
        // One tick in StartRoutine and one in each of the two frames before the stop make 3.
        int ticks; // destruction waits for the end of the frame, so one more step runs
    };
    const Case cases[] = {
        {"component disabled", [](RoutineTest* t) { t->host->SetEnabled(false); }, 3},
        {"object switched off", [](RoutineTest* t) { t->obj->SetActive(false); }, 3},
        {"component destroyed", [](RoutineTest* t) { Destroy(t->host); }, 4},
        {"stopped by handle", [](RoutineTest* t) { t->host->StopAllRoutines(); }, 3},
    };
    for (const auto& c : cases) {
        // A new object per case, since the one before may be disabled, inactive or destroyed.
        obj = SceneObject::Create("host");
        host = obj->AddComponent<Host>();
        int ticks = 0;
        auto r = [&]() -> Routine {
            for (;;) {
                ++ticks;
                co_await Wait::NextFrame();
            }
        };
        host->StartRoutine(r());
        Frames(2);
        c.stop(this);
        // A routine that was still alive would tick in these frames. It must be gone before the
        // iteration ends, because it refers to ticks and r, which die with it.
        Frames(3);
        EXPECT_EQ(ticks, c.ticks) << c.name;
        EXPECT_EQ(runtime.RoutineCount(), 0u) << c.name;
    }
}

TEST_F(RoutineTest, AThrowingStepEndsOnlyThatRoutine) {
    int other = 0;
    auto bad = [&]() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("routine failed");
    };
    auto good = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await Wait::NextFrame();
        }
    };
    host->StartRoutine(bad());
    host->StartRoutine(good());
    Frames(3);
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine failed"));
    // One run at the start and one in each of three frames, so the exception in frame 1 costs the
    // other routine no step.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(runtime.RoutineCount(), 1u);
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
    host->SetEnabled(false);
    // Calling Steps creates the coroutine without running its body; the empty log below shows that
    // the refused start did not run it either.
    auto h = host->StartRoutine(Steps(
        host, [] { return Wait::NextFrame(); }, 1));
    EXPECT_TRUE(h.IsNone());
    EXPECT_TRUE(host->log.empty());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

} // namespace
