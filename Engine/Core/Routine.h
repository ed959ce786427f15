#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class AsyncOperation;
class RoutineScheduler;

enum class WaitKind : std::uint8_t {
    None,        // runs on (first step, or just resumed)
    Frames,      // resume once the frame count reached a target
    Seconds,     // scaled game time
    RealSeconds, // unscaled real time
    PhysicsStep, // after the next physics step
    EndOfFrame,  // at the end of the current frame
    Until,       // predicate true, tested once per frame
    Async,       // an asynchronous operation is done
    Child,       // another routine ended (or, when limited, real time reached `until`)
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    bool limited = false;
};

// A routine: a coroutine that returns Routine and waits with co_await on the Wait helpers,
// an asynchronous operation or another Routine.
class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        std::uint64_t id = 0;
        std::uint64_t parentId = 0;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

// Awaiting a routine runs it as a child; the parent resumes in the frame the child ends.
struct RoutineChildAwaiter {
    Routine child;
    std::uint64_t childId = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};
inline RoutineChildAwaiter operator co_await(Routine&& r) {
    return RoutineChildAwaiter{std::move(r), 0};
}

struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsNone() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Waiting for a routine started elsewhere (it keeps its own owner); see Wait::RoutineEnd.
struct RoutineEndAwaiter {
    RoutineHandle routine;
    double realSecondsLimit = -1;
    bool await_ready() const;
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

// Wait conditions. Usage: co_await Wait::Seconds(0.5f);
namespace Wait {
struct Awaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// The next frame, after the per-frame callbacks.
Awaiter NextFrame();
// n frames later (0 acts like 1).
Awaiter Frames(int n);
// Scaled game seconds: stands still at time scale 0.
Awaiter Seconds(double seconds);
// Real seconds, unaffected by the time scale.
Awaiter RealSeconds(double seconds);
Awaiter PhysicsStep();
Awaiter EndOfFrame();
Awaiter Until(std::function<bool()> predicate);
Awaiter While(std::function<bool()> predicate);
// Resumes in the frame the routine ends, or the frame after it is stopped; with a limit (>= 0),
// at the latest once that many real seconds have passed, the routine then running on. A routine
// has one waiter at a time.
RoutineEndAwaiter RoutineEnd(RoutineHandle routine, double realSecondsLimit = -1);
} // namespace Wait

Wait::Awaiter operator co_await(std::shared_ptr<AsyncOperation> operation);

} // namespace Engine
