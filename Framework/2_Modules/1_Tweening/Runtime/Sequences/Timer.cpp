/*
 * Runs countdowns on module-less tweens, either held by the caller through Create or fired and
 * forgotten through the static Start. Both paths go through Fill, which stores the settings, and
 * then StartTween, which builds a new tween for each run and hooks the tick and end callbacks to
 * it. Fire-and-forget timers share one static pool, and a keeper held by the running tween decides
 * whether the timer returns there or is deleted.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/Timer.h"

#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

namespace Tavrin::Tweening::Runtime {

namespace {
// The fire-and-forget timers: handed out and taken back, never freed during play.
struct TimerPool {
    std::vector<std::unique_ptr<Timer>> free;
};
// The pool is built on first use and lives until the program ends.
TimerPool& Pool() {
    static TimerPool pool;
    return pool;
}
} // namespace

std::unique_ptr<Timer> Timer::Create(float duration, TimerEndCallback onTimerEnded,
                                     TimerTickCallback onTimerTick, UpdateType updateType,
                                     bool ignoreTimescale) {
    // Token is private to Timer, so the constructor can be public for make_unique while outside
    // code still has to go through Create.
    auto timer = std::make_unique<Timer>(Token{});
    timer->Fill(duration, std::move(onTimerEnded), std::move(onTimerTick), updateType, ignoreTimescale);
    return timer;
}

std::unique_ptr<Timer> Timer::Create(float duration, TimerEndCallback onTimerEnded, UpdateType updateType,
                                     bool ignoreTimescale) {
    return Create(duration, std::move(onTimerEnded), {}, updateType, ignoreTimescale);
}

// A pooled timer is reused before a new one is made. Two calls on an empty pool make two timers;
// once both have ended PooledCount is 2, and a third call brings it down to 1.
void Timer::Start(float duration, TimerEndCallback onTimerEnded, TimerTickCallback onTimerTick,
                  UpdateType updateType, bool ignoreTimescale) {
    auto& pool = Pool();
    std::unique_ptr<Timer> owned;
    if (pool.free.empty()) {
        owned = std::make_unique<Timer>(Token{});
    } else {
        owned = std::move(pool.free.back());
        pool.free.pop_back();
    }
    // While it runs, the timer belongs to its tween: it goes back to the pool after its end
    // callback, and is freed with the tween when that was stopped instead.
    struct Keeper {
        explicit Keeper(Timer* t) : timer(t) {}
        // A copy would delete the same timer a second time.
        Keeper(const Keeper&) = delete;
        Keeper& operator=(const Keeper&) = delete;
        Timer* timer;
        // Once set, the pool's unique_ptr owns the timer and the destructor must leave it alone.
        bool returned = false;
        ~Keeper() {
            if (!returned) {
                delete timer;
            }
        }
    };
    auto keeper = std::make_shared<Keeper>(owned.release());
    Timer* timer = keeper->timer;
    // The reference to the keeper is weak because the timer stores this callback: a strong one
    // would form a cycle and the keeper would never be destroyed.
    TimerEndCallback end = [callerEnd = std::move(onTimerEnded),
                            weak = std::weak_ptr<Keeper>(keeper)](Timer& t) {
        // The caller's callback runs before the timer is returned, so a Start made inside it
        // cannot pick up this same timer.
        if (callerEnd) {
            callerEnd(t);
        }
        if (auto k = weak.lock(); k && !k->returned) {
            k->returned = true;
            Pool().free.emplace_back(&t);
        }
    };
    timer->Fill(duration, std::move(end), std::move(onTimerTick), updateType, ignoreTimescale);
    timer->StartTween(std::move(keeper));
}

void Timer::Start(float duration, TimerEndCallback onTimerEnded, UpdateType updateType,
                  bool ignoreTimescale) {
    Start(duration, std::move(onTimerEnded), {}, updateType, ignoreTimescale);
}

int Timer::PooledCount() {
    return static_cast<int>(Pool().free.size());
}

// Empty callbacks become no-ops, so later calls need no test. The handle is emptied so that a
// reused timer is not judged by its previous tween.
void Timer::Fill(float duration, TimerEndCallback onTimerEnded, TimerTickCallback onTimerTick,
                 UpdateType updateType, bool ignoreTimescale) {
    _duration = duration;
    _onEnd = onTimerEnded ? std::move(onTimerEnded) : [](Timer&) {};
    _onTick = onTimerTick ? std::move(onTimerTick) : [](Timer&, float) {};
    _updateType = updateType;
    _ignoreTimescale = ignoreTimescale;
    _tweenHandle = TweenHandle::Empty();
    m_elapsedTime = 0;
}

Timer::~Timer() {
    // The tween calls back into this timer; it must not outlive it running.
    Stop();
}

bool Timer::Start() {
    return StartTween(nullptr);
}

bool Timer::StartTween(std::shared_ptr<void> owner) {
    if (IsRunning()) {
        return false;
    }
    TweenHandle handle = Tween::Create(_duration);
    // The empty callback matters for its capture: it keeps the owner alive for as long as the
    // tween holds the callback.
    if (owner) {
        handle.AddOnStart([owner](ITween&) {});
    }
    handle.SetIgnoreTimescale(_ignoreTimescale)
        .AddOnUpdate([this](Tween& tween) {
            m_elapsedTime = tween.Time();
            _onTick(*this, m_elapsedTime);
        })
        .AddOnComplete([this](ITween&) { _onEnd(*this); });
    // Stored before the push, so from then on IsRunning and Stop already look at this tween.
    _tweenHandle = handle;
    handle.Push(_updateType);
    return true;
}

bool Timer::Stop() {
    if (!IsRunning()) {
        return false;
    }
    _tweenHandle.StopIfAlive(false);
    return true;
}

// An idle timer is started too, but the result is then false.
bool Timer::Restart() {
    const bool wasRunning = Stop();
    const bool started = Start();
    return wasRunning && started;
}

bool Timer::IsRunning() const {
    const ITween* tween = _tweenHandle.Value();
    return _tweenHandle.IsAlive() && tween && !tween->Stopped();
}

// A running tween was created with the old duration, so a change is accepted only between runs and
// counts from the next start.
void Timer::SetDuration(float duration) {
    if (IsRunning()) {
        throw Engine::InvalidOperationError("Can't set timer duration while it running");
    }
    _duration = duration;
}

} // namespace Tavrin::Tweening::Runtime
