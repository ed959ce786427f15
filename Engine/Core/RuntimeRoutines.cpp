/*
 * Runs coroutine routines on behalf of the frame loop. Starting one registers its state in
 * m_routines and m_routineById and runs it up to its first suspension; after that, ResumeWaiting
 * polls what each suspended routine waits for, once per phase. A wait on another routine is linked
 * both ways: the waiter keeps the child's id in wait.frame, and the child's promise keeps the
 * waiter in parentId. Stopping or finishing just sets a flag, and SweepRoutines later drops the
 * entries and destroys the coroutine frames.
 */
#include <algorithm>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = m_nextRoutineId++;
    state->owner = owner;
    state->handle = routine.Release();
    state->handle.promise().id = state->id;
    RoutineState* raw = state.get();
    m_routineById[raw->id] = raw;
    m_routines.push_back(std::move(state));
    // Taken before the first step, which runs arbitrary code, so nothing is read through raw
    // afterwards. The handle is returned even when the routine already ended in that step;
    // IsRoutineRunning then says false.
    const RoutineHandle handle{raw->id};
    // The first step runs inside the caller.
    ResumeRoutine(*raw);
    return handle;
}

std::uint64_t Runtime::StartChildRoutine(std::uint64_t parentId, Routine::Handle child) {
    // The child inherits its parent's owner, so StopRoutines on that owner stops both.
    auto it = m_routineById.find(parentId);
    Component* owner = it == m_routineById.end() ? nullptr : it->second->owner;
    auto state = std::make_unique<RoutineState>();
    state->id = m_nextRoutineId++;
    state->owner = owner;
    state->handle = child;
    child.promise().id = state->id;
    RoutineState* raw = state.get();
    m_routineById[raw->id] = raw;
    m_routines.push_back(std::move(state));
    ResumeRoutine(*raw);
    if (raw->stopped) {
        return 0;
    }
    // Linked after the first step, so a child that ends within it reports 0 and the parent, still
    // inside its await, goes on without suspending.
    raw->handle.promise().parentId = parentId;
    return raw->id;
}

void Runtime::StopRoutine(RoutineHandle handle) {
    auto it = m_routineById.find(handle.id);
    if (it != m_routineById.end()) {
        // Just a mark: a routine may stop itself from its own body, and a coroutine frame must not
        // be destroyed while it executes. An unknown or already swept id is ignored.
        it->second->stopped = true;
        m_routinesDirty = true;
    }
}

void Runtime::StopRoutines(Component* owner) {
    for (auto& r : m_routines) {
        if (r->owner == owner && !r->stopped) {
            r->stopped = true;
            m_routinesDirty = true;
        }
    }
}

bool Runtime::AttachWaiter(std::uint64_t parentId, RoutineHandle child) {
    auto it = m_routineById.find(child.id);
    if (it == m_routineById.end() || it->second->stopped) {
        return false;
    }
    auto& promise = it->second->handle.promise();
    // The link may be stale, for example when a timed wait ran out and the waiter moved on. It
    // counts as taken if that waiter is alive and its wait still names this child; otherwise the
    // new waiter replaces it.
    if (promise.parentId != 0 && promise.parentId != parentId) {
        auto waiter = m_routineById.find(promise.parentId);
        if (waiter != m_routineById.end() && !waiter->second->stopped) {
            const WaitState& w = waiter->second->handle.promise().wait;
            if (w.kind == WaitKind::Child && static_cast<std::uint64_t>(w.frame) == child.id) {
                throw InvalidOperationError("A routine can be awaited by one routine at a time");
            }
        }
    }
    promise.parentId = parentId;
    return true;
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) const {
    auto it = m_routineById.find(handle.id);
    // A stopped routine counts as ended at once, even before the sweep removes it.
    return it != m_routineById.end() && !it->second->stopped;
}

void Runtime::ResumeRoutine(RoutineState& r) {
    // Resuming a coroutine that is not suspended is undefined behaviour, so a nested call for a
    // routine already on the stack returns here.
    if (r.stopped || r.running) {
        return;
    }
    auto& promise = r.handle.promise();
    // Cleared before the resume, because the next await writes its own wait during it; clearing
    // afterwards would erase that.
    promise.wait = WaitState{};
    r.running = true;
    r.handle.resume();
    r.running = false;
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Write(LogType::Exception, "unknown exception in a routine");
        }
        promise.error = nullptr;
        r.stopped = true;
        m_routinesDirty = true;
    }
    if (promise.done) {
        r.stopped = true;
        m_routinesDirty = true;
    }
    // The waiter continues in the same call as the child's end, without a frame of delay. parentId
    // is zeroed first so the sweep does not release the same waiter again, and the wait is
    // compared because the waiter may have moved on.
    if (r.stopped && promise.parentId) {
        auto it = m_routineById.find(promise.parentId);
        promise.parentId = 0;
        if (it != m_routineById.end()) {
            RoutineState& parent = *it->second;
            const auto& w = parent.handle.promise().wait;
            if (!parent.stopped && w.kind == WaitKind::Child && static_cast<std::uint64_t>(w.frame) == r.id) {
                ResumeRoutine(parent);
            }
        }
    }
}

void Runtime::ResumeWaiting(WaitKind phase) {
    // The count is fixed up front: routines started during the pass are appended behind it and are
    // not polled until a later pass.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n && i < m_routines.size(); ++i) {
        RoutineState& r = *m_routines[i];
        if (r.stopped || r.running) {
            continue;
        }
        const WaitState& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
        case WaitKind::PhysicsStep:
            // frame holds the step count at the time of the await, hence the strict comparison:
            // awaited at 40 steps, the routine goes on once the count is 41.
            ready = phase == WaitKind::PhysicsStep && m_physicsSteps > w.frame;
            break;
        case WaitKind::EndOfFrame:
            ready = phase == WaitKind::EndOfFrame && m_time.frame >= w.frame;
            break;
        case WaitKind::Frames:
            ready = phase == WaitKind::Frames && m_time.frame >= w.frame;
            break;
        case WaitKind::Seconds:
            // The small tolerance absorbs rounding in summed time: 0.1 added ten times in double
            // gives 0.9999999999999999, which would otherwise miss a deadline of 1.0 by a frame.
            ready = phase == WaitKind::Frames && m_time.time + 1e-9 >= w.until;
            break;
        case WaitKind::RealSeconds:
            ready = phase == WaitKind::Frames && m_time.realtime + 1e-9 >= w.until;
            break;
        case WaitKind::Until:
            if (phase == WaitKind::Frames) {
                try {
                    // An empty predicate is never ready. One that throws a std::exception ends its
                    // routine.
                    ready = w.predicate && w.predicate();
                } catch (const std::exception& e) {
                    Log::Exception(e);
                    r.stopped = true;
                    m_routinesDirty = true;
                }
            }
            break;
        case WaitKind::Async:
            ready = phase == WaitKind::Frames && (!w.operation || w.operation->IsDone());
            break;
        case WaitKind::None:
            ready = phase == WaitKind::Frames;
            break;
        case WaitKind::Child:
            // A child's end wakes its waiter through ResumeRoutine or ReleaseWaiter; this case
            // handles just the time limit. The child itself keeps running after it.
            ready = phase == WaitKind::Frames && w.limited && m_time.realtime + 1e-9 >= w.until;
            break;
        }
        if (ready) {
            ResumeRoutine(r);
        }
    }
}

void Runtime::SweepRoutines() {
    if (!m_routinesDirty) {
        return;
    }
    // Cleared before any frame is destroyed, so stops made by the destructors of routine locals
    // ask for another sweep.
    m_routinesDirty = false;
    std::vector<std::unique_ptr<RoutineState>> keep;
    keep.reserve(m_routines.size());
    std::vector<Routine::Handle> doomed;
    for (auto& r : m_routines) {
        if (r->stopped && !r->running) {
            ReleaseWaiter(*r);
            m_routineById.erase(r->id);
            doomed.push_back(r->handle);
        } else {
            keep.push_back(std::move(r));
        }
    }
    m_routines = std::move(keep);
    // Frames are destroyed after the tables are consistent: their locals may start or stop routines.
    for (auto h : doomed) {
        h.destroy();
    }
}

// A routine stopped from outside never resumes its waiter itself; the waiter goes on next frame.
void Runtime::ReleaseWaiter(RoutineState& r) {
    auto& promise = r.handle.promise();
    if (promise.parentId == 0) {
        return;
    }
    auto it = m_routineById.find(std::exchange(promise.parentId, 0));
    if (it == m_routineById.end() || it->second->stopped) {
        return;
    }
    WaitState& w = it->second->handle.promise().wait;
    if (w.kind == WaitKind::Child && static_cast<std::uint64_t>(w.frame) == r.id) {
        // An empty wait has kind None, which ResumeWaiting treats as ready in its next Frames
        // pass.
        w = WaitState{};
    }
}

bool RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    Runtime& rt = Runtime::Current();
    Routine::Handle h = child.Release();
    childId = rt.StartChildRoutine(parent.promise().id, h);
    if (childId == 0) {
        // Returning false from await_suspend continues the parent immediately.
        return false;
    }
    parent.promise().wait.kind = WaitKind::Child;
    parent.promise().wait.frame = static_cast<std::int64_t>(childId);
    return true;
}

bool RoutineEndAwaiter::await_ready() const {
    return !Runtime::Current().IsRoutineRunning(routine);
}

bool RoutineEndAwaiter::await_suspend(Routine::Handle parent) {
    Runtime& rt = Runtime::Current();
    if (!rt.AttachWaiter(parent.promise().id, routine)) {
        return false;
    }
    WaitState& w = parent.promise().wait;
    w.kind = WaitKind::Child;
    w.frame = static_cast<std::int64_t>(routine.id);
    // A negative limit means no limit. With 2 seconds at realtime 10 the wait ends at 12 at the
    // latest; a limit of 0 is already met at the next check.
    w.limited = realSecondsLimit >= 0;
    w.until = rt.TimeData().realtime + std::max(realSecondsLimit, 0.0);
    return true;
}

namespace Wait {
RoutineEndAwaiter RoutineEnd(RoutineHandle routine, double realSecondsLimit) {
    return RoutineEndAwaiter{routine, realSecondsLimit};
}

Awaiter NextFrame() {
    return Frames(1);
}

Awaiter Frames(int n) {
    Awaiter a;
    a.state.kind = WaitKind::Frames;
    // Counts below 1 are raised to 1: at frame 7, Frames(3) targets frame 10 and Frames(0) targets
    // frame 8.
    a.state.frame = Runtime::Current().TimeData().frame + std::max(n, 1);
    return a;
}

Awaiter Seconds(double seconds) {
    Awaiter a;
    a.state.kind = WaitKind::Seconds;
    a.state.until = Runtime::Current().TimeData().time + seconds;
    return a;
}

Awaiter RealSeconds(double seconds) {
    Awaiter a;
    a.state.kind = WaitKind::RealSeconds;
    a.state.until = Runtime::Current().TimeData().realtime + seconds;
    return a;
}

Awaiter PhysicsStep() {
    Awaiter a;
    a.state.kind = WaitKind::PhysicsStep;
    a.state.frame = Runtime::Current().PhysicsStepCount();
    return a;
}

Awaiter EndOfFrame() {
    Awaiter a;
    a.state.kind = WaitKind::EndOfFrame;
    auto& rt = Runtime::Current();
    // Awaited during the end-of-frame phase, the target is the next frame, so a loop on EndOfFrame
    // runs once per frame instead of matching the current one again.
    a.state.frame = rt.TimeData().frame + (rt.InEndOfFrame() ? 1 : 0);
    return a;
}

Awaiter Until(std::function<bool()> predicate) {
    Awaiter a;
    a.state.kind = WaitKind::Until;
    a.state.predicate = std::move(predicate);
    return a;
}

Awaiter While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}
} // namespace Wait

Wait::Awaiter operator co_await(std::shared_ptr<AsyncOperation> operation) {
    Wait::Awaiter a;
    a.state.kind = WaitKind::Async;
    a.state.operation = std::move(operation);
    return a;
}

} // namespace Engine
