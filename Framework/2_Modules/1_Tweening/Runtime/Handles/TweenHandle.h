/*
 * Gives callers a chainable handle for building a tween and, after the push, for watching and
 * stopping it. The inherited Push calls the tween's own Push and then drops the strong reference,
 * so from there on the tween lives only while something else owns it. The callback templates sort
 * a lambda at compile time into one callback type and call the plain overload for it. Tween is
 * merely declared at the top; the include at the bottom completes it for the conversions to
 * ITween.
 */
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/LoopType.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"

namespace Tavrin::Tweening::Runtime {

class Tween;
class ITweenModule;
class EaseAggregator;

// The handle of a tween. The building operations chain and act on the tween before its push:
//
//   auto handle =
//   Tween::Create(0.3f).AddModule(ValueModule<float>::Get(...)).SetEase(&Easing::Quadratic::Out);
//   handle.Push(UpdateType::Update);
//   ...
//   handle.StopIfAlive();
class TweenHandle : public ITweenHandleBase<Tween> {
public:
    // Has no shared state: Value() is null, IsAlive() is false and a setter such as SetEase
    // throws.
    TweenHandle() = default;
    // Holds the tween until the push. A null pointer gives the same as an empty handle.
    explicit TweenHandle(std::shared_ptr<Tween> tween);

    // A new handle without a tween: never alive.
    static TweenHandle Empty() { return TweenHandle(); }

    // The result refers to this handle, so a chain that starts on a temporary must be stored by
    // value, as auto does. The stored copy shares the state of the original.
    TweenHandle& AddModule(ITweenModule* module);
    TweenHandle& SetEase(const EaseAggregator& ease);
    TweenHandle& SetEase(TweenDelegates::Ease ease);
    TweenHandle& SetLoopType(LoopType loopType);
    TweenHandle& SetIgnoreTimescale(bool ignoreTimescale);
    // Stored as given: a negative count here allows no further loop.
    TweenHandle& SetMaxLoopCount(int count);

    TweenHandle& AddOnStart(TweenDelegates::StartCallback startCallback);
    TweenHandle& AddOnStart(TweenDelegates::EmptyStartCallback startCallback);
    TweenHandle& AddOnUpdate(TweenDelegates::UpdateCallback updateCallback);
    TweenHandle& AddOnUpdate(TweenDelegates::EmptyUpdateCallback updateCallback);
    TweenHandle& AddOnUpdate(TweenDelegates::RawProgressUpdateCallback updateCallback);
    TweenHandle& AddOnUpdate(TweenDelegates::ProgressUpdateCallback updateCallback);
    TweenHandle& AddOnUpdate(TweenDelegates::CastedUpdateCallback updateCallback);
    TweenHandle& AddOnPauseChanged(TweenDelegates::PauseStateChangedCallback pauseStateChangedCallback);
    TweenHandle& AddOnNewLoop(TweenDelegates::NewLoopCallback newLoopCallback);
    TweenHandle& AddOnComplete(TweenDelegates::CompleteCallback completeCallback);
    TweenHandle& AddOnComplete(TweenDelegates::CastedCompleteCallback completeCallback);
    TweenHandle& AddOnComplete(std::function<void()> completeCallback);

    // Lambdas match several of the callback kinds above; these pick the first kind that fits, in
    // the order tween, casted tween, (progress, raw progress), progress, no arguments.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::StartCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::EmptyStartCallback>)
        TweenHandle& AddOnStart(F&& f) {
        // Tested as F&, because a stored callback is called as an lvalue. [](ITween& t) {...} goes
        // this way, [] {...} takes the other branch.
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            return AddOnStart(TweenDelegates::StartCallback(std::forward<F>(f)));
        } else {
            return AddOnStart(TweenDelegates::EmptyStartCallback(std::forward<F>(f)));
        }
    }
    // Ready-made callback objects are kept out by the constraint and go straight to the plain
    // overloads, which is also where each branch below ends.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::UpdateCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::EmptyUpdateCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::RawProgressUpdateCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::ProgressUpdateCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::CastedUpdateCallback>)
        TweenHandle& AddOnUpdate(F&& f) {
        // ITween& comes before Tween&, because a callable taking ITween& accepts a Tween as well
        // and would otherwise be wrapped for a cast it does not need.
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            return AddOnUpdate(TweenDelegates::UpdateCallback(std::forward<F>(f)));
        } else if constexpr (std::is_invocable_v<F&, Tween&>) {
            return AddOnUpdate(TweenDelegates::CastedUpdateCallback(std::forward<F>(f)));
        } else if constexpr (std::is_invocable_v<F&, float, float>) {
            // Two floats are tried before one, so a lambda whose second float has a default value
            // also receives the raw progress.
            return AddOnUpdate(TweenDelegates::RawProgressUpdateCallback(std::forward<F>(f)));
        } else if constexpr (std::is_invocable_v<F&, float>) {
            return AddOnUpdate(TweenDelegates::ProgressUpdateCallback(std::forward<F>(f)));
        } else {
            return AddOnUpdate(TweenDelegates::EmptyUpdateCallback(std::forward<F>(f)));
        }
    }
    // Completion has no progress kinds: a lambda taking a float fits none of the branches and does
    // not compile.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::CompleteCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, TweenDelegates::CastedCompleteCallback> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::function<void()>>)
        TweenHandle& AddOnComplete(F&& f) {
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            return AddOnComplete(TweenDelegates::CompleteCallback(std::forward<F>(f)));
        } else if constexpr (std::is_invocable_v<F&, Tween&>) {
            return AddOnComplete(TweenDelegates::CastedCompleteCallback(std::forward<F>(f)));
        } else {
            return AddOnComplete(std::function<void()>(std::forward<F>(f)));
        }
    }

private:
    // The using-declaration puts the base's protected Lock() into the private part of this class,
    // so the two friends can take shared ownership of a tween while ordinary callers cannot.
    friend class TweenSequence;
    friend class TweenSequenceHandle;
    using ITweenHandleBase<Tween>::Lock;
};

} // namespace Tavrin::Tweening::Runtime

#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
