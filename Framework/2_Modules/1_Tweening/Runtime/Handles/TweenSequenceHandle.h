/*
 * Lets callers fill a sequence with tweens and add callbacks while the handle holds it; the
 * inherited Push then calls the sequence's own Push and drops that hold. The callback calls chain,
 * Append does not. The include at the bottom completes TweenSequence, which is merely declared at
 * the top.
 */
#pragma once

#include <functional>
#include <memory>

#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Tavrin::Tweening::Runtime {

class TweenSequence;

// The handle of a sequence; holds it until it is pushed.
class TweenSequenceHandle : public ITweenHandleBase<TweenSequence> {
public:
    TweenSequenceHandle() = default;
    explicit TweenSequenceHandle(std::shared_ptr<TweenSequence> sequence);

    static TweenSequenceHandle Empty() { return TweenSequenceHandle(); }

    // The sequence takes the tween; the tween's handle gives up its hold.
    void Append(TweenHandle& tweenReference);
    // Lets a freshly built temporary be appended. Inside, the named parameter is an lvalue, so the
    // call picks the overload above and does not recurse.
    void Append(TweenHandle&& tweenReference) { Append(tweenReference); }

    TweenSequenceHandle& AddOnUpdate(TweenDelegates::UpdateCallback updateCallback);
    TweenSequenceHandle& AddOnUpdate(std::function<void()> updateCallback);
    TweenSequenceHandle& AddOnComplete(TweenDelegates::CompleteCallback completeCallback);
    TweenSequenceHandle& AddOnComplete(std::function<void()> completeCallback);

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::UpdateCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::function<void()>>)
        TweenSequenceHandle& AddOnUpdate(F&& f) {
        // There is no casted kind here: a lambda that takes only a TweenSequence& fits neither
        // branch and does not compile.
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            return AddOnUpdate(TweenDelegates::UpdateCallback(std::forward<F>(f)));
        } else {
            return AddOnUpdate(std::function<void()>(std::forward<F>(f)));
        }
    }
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::CompleteCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::function<void()>>)
        TweenSequenceHandle& AddOnComplete(F&& f) {
        // [](ITween& t) {...} becomes a CompleteCallback, [] {...} a std::function<void()>.
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            return AddOnComplete(TweenDelegates::CompleteCallback(std::forward<F>(f)));
        } else {
            return AddOnComplete(std::function<void()>(std::forward<F>(f)));
        }
    }
};

} // namespace Tavrin::Tweening::Runtime

#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/TweenSequence.h"
