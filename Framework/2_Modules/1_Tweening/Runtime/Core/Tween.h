#pragma once

#include <limits>
#include <span>
#include <vector>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/LoopType.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenClock.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenDelegates.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Tavrin::Tweening::Runtime {

class ITweenModule;
class TweenSequence;
class Timer;
struct BaseTweenData;

// One timed animation: keeps time (delay, duration, loops, direction) and hands its eased progress
// to its modules. Made through the Create factories, which return the handle that holds it until it
// is pushed into an engine or appended to a sequence.
class Tween final : public ITween {
    struct Token {};

public:
    static TweenHandle Create(const BaseTweenData& data);
    static TweenHandle Create(float duration);
    static TweenHandle Create(float duration, float delay);

    Tween(Token, float duration, float delay, int maxLoopCount, LoopType loopType, TweenDelegates::Ease ease,
          bool ignoreTimescale);
    ~Tween() override;

    TweenCallbackEvent& Started() override { return m_startedEvent; }
    TweenCallbackEvent& Completed() override { return m_completedEvent; }
    // A listener may be added through it: the tween leaves the engine's plain step.
    TweenCallbackEvent& Updated() override {
        m_clock->plain = false;
        return m_updatedEvent;
    }
    TweenPauseEvent& PauseChanged() { return m_pauseChangedEvent; }
    TweenCallbackEvent& NewLoopStarted() { return m_newLoopEvent; }

    bool IsCompleted() const override;
    void Update(float scaledDelta, float unscaledDelta) override;
    void SetPause(bool isPaused) override;
    void Stop(bool invokeCallbacks = false) override;
    void ResetValues() override;
    void Complete() override;
    void Push(UpdateType updateType) override;
    void Dispose() override;

    // +1 forwards, -1 backwards (the odd runs of a ping-pong).
    int Direction() const { return m_clock->direction; }
    // Length of one loop, seconds.
    float Duration() const { return m_clock->duration; }
    void SetDuration(float duration) {
        m_clock->duration = duration;
        m_clock->plain = false;
    }
    // Time into the current loop, seconds.
    float Time() const { return m_clock->time; }
    const TweenDelegates::Ease& Ease() const { return m_ease; }
    LoopType GetLoopType() const { return m_loopType; }
    int MaxLoopCount() const { return m_maxLoopCount; }
    int CurrentLoopCount() const { return m_currentLoopCount; }
    bool IgnoreTimescale() const { return m_ignoreTimescale; }
    float Delay() const { return m_delay; }
    bool Disposed() const { return m_disposed; }
    int ModuleCount() const { return m_moduleCount; }
    std::span<ITweenModule* const> Modules() const {
        if (m_moreModules) {
            return {m_moreModules->data(), m_moreModules->size()};
        }
        return {m_inlineModules, static_cast<std::size_t>(m_moduleCount)};
    }

    float RawProgress() const;
    // Eased, and not clamped: easings with overshoot leave 0..1.
    float Progress() const {
        const float raw = RawProgress();
        return m_ease(m_clock->direction >= 0 ? raw : 1.0f - raw);
    }
    float MaxDuration() const;

private:
    friend class TweenHandle;
    friend class TweenSequence;
    friend class TweenEngines;

    void AddModule(ITweenModule* module);
    void SetEase(TweenDelegates::Ease ease);
    void SetLoopType(LoopType loopType) {
        m_loopType = loopType;
        m_clock->plain = false;
    }
    void SetIgnoreTimescale(bool ignoreTimescale) {
        m_ignoreTimescale = ignoreTimescale;
        m_clock->plain = false;
    }
    void SetMaxLoopCount(int count) {
        m_maxLoopCount = count;
        m_clock->plain = false;
    }
    void MarkPushed() { m_pushed = true; }
    void Release();
    // Whether the next step, short of the loop's end, is only the clock and one plain module.
    bool PlainStepReady() const;
    // Moves the clock into an engine's slot and back.
    void BindClock(TweenClock& clock) {
        clock = *m_clock;
        m_clock = &clock;
    }
    void UnbindClock() {
        m_ownClock = *m_clock;
        m_ownClock.plain = false;
        m_clock = &m_ownClock;
    }
    bool ClockBound() const { return m_clock != &m_ownClock; }
    ITweenModule* ModuleAt(int index) const {
        return m_moreModules ? (*m_moreModules)[static_cast<std::size_t>(index)] : m_inlineModules[index];
    }

    // Laid out for the step: what every update reads comes first.
    TweenClock* m_clock = &m_ownClock;
    TweenClock m_ownClock;
    LoopType m_loopType;
    bool m_ignoreTimescale;
    bool m_delayEnded;
    bool m_tweenStartTriggered;
    // A loop of no length is over the moment it is entered; this marks that its end was reached.
    bool m_zeroLoopEnded = false;
    bool m_disposed = false;
    TweenDelegates::Ease m_ease;
    // Most tweens have one or two modules: they sit here; more move to a list from the shared list
    // pool. Either way a tween allocates nothing for its modules.
    static constexpr int InlineModules = 2;
    ITweenModule* m_inlineModules[InlineModules] = {};
    int m_moduleCount = 0;
    std::vector<ITweenModule*>* m_moreModules = nullptr;
    TweenCallbackEvent m_startedEvent;
    TweenCallbackEvent m_updatedEvent;
    TweenCallbackEvent m_newLoopEvent;
    TweenCallbackEvent m_completedEvent;
    TweenPauseEvent m_pauseChangedEvent;

    int m_maxLoopCount;
    int m_currentLoopCount = 1;
    float m_delay;
    float m_currentDelay = 0;
};

} // namespace Tavrin::Tweening::Runtime
