#pragma once

#include <memory>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenEvent.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/UpdateType.h"

namespace Tavrin::Tweening::Runtime {

class ITween;
using TweenCallbackEvent = TweenEvent<ITween&>;
using TweenPauseEvent = TweenEvent<ITween&, bool>;

// What engines, handles and runners drive: a tween or a sequence of tweens.
//
// Tweens are shared objects: the engine slot or sequence that holds one owns it, handles only
// observe it. The pushed, stopped and paused flags live here because engines read them for every
// tween on every step.
class ITween : public std::enable_shared_from_this<ITween> {
public:
    ITween() = default;
    ITween(const ITween&) = delete;
    ITween& operator=(const ITween&) = delete;
    virtual ~ITween() = default;

    virtual TweenCallbackEvent& Started() = 0;
    virtual TweenCallbackEvent& Completed() = 0;
    virtual TweenCallbackEvent& Updated() = 0;

    bool Pushed() const { return m_pushed; }
    bool Stopped() const { return m_stopped; }
    bool Paused() const { return m_paused; }
    virtual bool IsCompleted() const = 0;

    virtual void Update(float scaledDelta, float unscaledDelta) = 0;
    virtual void SetPause(bool isPaused) = 0;
    virtual void Stop(bool invokeCallbacks = false) = 0;
    virtual void ResetValues() = 0;
    virtual void Complete() = 0;
    virtual void Push(UpdateType updateType) = 0;
    // Releases what the tween holds (modules, member tweens).
    virtual void Dispose() = 0;

    // Memory the next update will read first (a tween's first module), for engines to fetch
    // ahead of the walk; null when there is none.
    const void* PrefetchHint() const { return m_prefetchHint; }

protected:
    const void* m_prefetchHint = nullptr;
    bool m_pushed = false;
    bool m_stopped = false;
    bool m_paused = false;
};

} // namespace Tavrin::Tweening::Runtime
