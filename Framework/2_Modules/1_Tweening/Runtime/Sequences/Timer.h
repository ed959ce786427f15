#pragma once

#include <functional>
#include <memory>

#include "Framework/2_Modules/1_Tweening/Runtime/Engines/UpdateType.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Tavrin::Tweening::Runtime {

// A countdown on a plain tween without modules: ticks with the elapsed time every step and calls
// its end callback once the duration has passed. Not copyable: its tween calls back into it.
class Timer {
    struct Token {};

public:
    using TimerEndCallback = std::function<void(Timer& timer)>;
    using TimerTickCallback = std::function<void(Timer& timer, float elapsedTime)>;

    // A new timer, not started.
    static std::unique_ptr<Timer> Create(float duration, TimerEndCallback onTimerEnded,
                                         TimerTickCallback onTimerTick = {},
                                         UpdateType updateType = UpdateType::Update,
                                         bool ignoreTimescale = false);
    static std::unique_ptr<Timer> Create(float duration, TimerEndCallback onTimerEnded, UpdateType updateType,
                                         bool ignoreTimescale = false);
    // Fire and forget: a pooled timer that goes back to its pool after its end callback.
    static void Start(float duration, TimerEndCallback onTimerEnded, TimerTickCallback onTimerTick = {},
                      UpdateType updateType = UpdateType::Update, bool ignoreTimescale = false);
    static void Start(float duration, TimerEndCallback onTimerEnded, UpdateType updateType,
                      bool ignoreTimescale = false);

    explicit Timer(Token) {}
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // False, doing nothing, while it runs already.
    bool Start();
    // Whether it was running.
    bool Stop();
    // True only when it was running and started again.
    bool Restart();
    bool IsRunning() const;

    float Duration() const { return _duration; }
    void SetDuration(float duration);
    // The elapsed time of the last tick; may exceed the duration on the last one.
    float ElapsedTime() const { return m_elapsedTime; }
    UpdateType GetUpdateType() const { return _updateType; }
    bool IgnoreTimescale() const { return _ignoreTimescale; }

    // Timers waiting in the fire-and-forget pool.
    static int PooledCount();

private:
    bool StartTween(std::shared_ptr<void> owner);
    void Fill(float duration, TimerEndCallback onTimerEnded, TimerTickCallback onTimerTick,
              UpdateType updateType, bool ignoreTimescale);

    TimerEndCallback _onEnd;
    TimerTickCallback _onTick;
    float _duration = 0;
    TweenHandle _tweenHandle;
    bool _ignoreTimescale = false;
    UpdateType _updateType = UpdateType::Update;
    float m_elapsedTime = 0;
};

} // namespace Tavrin::Tweening::Runtime
