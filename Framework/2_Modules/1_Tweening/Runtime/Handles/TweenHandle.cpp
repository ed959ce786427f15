/*
 * Passes the chained building calls on to the tween behind the handle and returns the same handle,
 * so that calls can be strung together. The tween is fetched through Target(), which throws
 * NullReferenceError when none is alive; the IfAlive operations of the base do nothing in that
 * case. Callbacks that want no arguments, progress values or a Tween are wrapped in a lambda
 * taking the ITween& that the events pass.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

namespace Tavrin::Tweening::Runtime {

TweenHandle::TweenHandle(std::shared_ptr<Tween> tween) : ITweenHandleBase<Tween>(std::move(tween)) {}

TweenHandle& TweenHandle::AddModule(ITweenModule* module) {
    Target().AddModule(module);
    return *this;
}

TweenHandle& TweenHandle::SetEase(TweenDelegates::Ease ease) {
    Target().SetEase(std::move(ease));
    return *this;
}

TweenHandle& TweenHandle::SetLoopType(LoopType loopType) {
    Target().SetLoopType(loopType);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimescale(bool ignoreTimescale) {
    Target().SetIgnoreTimescale(ignoreTimescale);
    return *this;
}

TweenHandle& TweenHandle::SetMaxLoopCount(int count) {
    Target().SetMaxLoopCount(count);
    return *this;
}

TweenHandle& TweenHandle::AddOnStart(TweenDelegates::StartCallback startCallback) {
    // Handed on as given: unlike the wrapped kinds, this overload does not test for an empty
    // callback.
    Target().Started().Subscribe(std::move(startCallback));
    return *this;
}

TweenHandle& TweenHandle::AddOnStart(TweenDelegates::EmptyStartCallback startCallback) {
    // The test has to come before the wrapping, since a lambda around an empty callback would
    // itself look like a set one. An empty callback subscribes nothing and, as Target() is not
    // reached, does not throw on a dead handle either.
    if (startCallback) {
        Target().Started().Subscribe([cb = std::move(startCallback)](ITween&) { cb(); });
    }
    return *this;
}

TweenHandle& TweenHandle::AddOnUpdate(TweenDelegates::UpdateCallback updateCallback) {
    Target().Updated().Subscribe(std::move(updateCallback));
    return *this;
}

TweenHandle& TweenHandle::AddOnUpdate(TweenDelegates::EmptyUpdateCallback updateCallback) {
    if (updateCallback) {
        Target().Updated().Subscribe([cb = std::move(updateCallback)](ITween&) { cb(); });
    }
    return *this;
}

TweenHandle& TweenHandle::AddOnUpdate(TweenDelegates::RawProgressUpdateCallback updateCallback) {
    if (updateCallback) {
        Target().Updated().Subscribe([cb = std::move(updateCallback)](ITween& t) {
            // The cast is unchecked. It relies on the event passing the very tween subscribed to,
            // which Target() gives as a Tween.
            auto& tween = static_cast<Tween&>(t);
            // Progress goes first and raw progress second; both fit a float, so a swap would
            // compile unnoticed.
            cb(tween.Progress(), tween.RawProgress());
        });
    }
    return *this;
}

TweenHandle& TweenHandle::AddOnUpdate(TweenDelegates::ProgressUpdateCallback updateCallback) {
    if (updateCallback) {
        Target().Updated().Subscribe(
            [cb = std::move(updateCallback)](ITween& t) { cb(static_cast<Tween&>(t).Progress()); });
    }
    return *this;
}

TweenHandle& TweenHandle::AddOnUpdate(TweenDelegates::CastedUpdateCallback updateCallback) {
    if (updateCallback) {
        Target().Updated().Subscribe(
            [cb = std::move(updateCallback)](ITween& t) { cb(static_cast<Tween&>(t)); });
    }
    return *this;
}

TweenHandle&
TweenHandle::AddOnPauseChanged(TweenDelegates::PauseStateChangedCallback pauseStateChangedCallback) {
    Target().PauseChanged().Subscribe(std::move(pauseStateChangedCallback));
    return *this;
}

TweenHandle& TweenHandle::AddOnNewLoop(TweenDelegates::NewLoopCallback newLoopCallback) {
    Target().NewLoopStarted().Subscribe(std::move(newLoopCallback));
    return *this;
}

TweenHandle& TweenHandle::AddOnComplete(TweenDelegates::CompleteCallback completeCallback) {
    Target().Completed().Subscribe(std::move(completeCallback));
    return *this;
}

TweenHandle& TweenHandle::AddOnComplete(TweenDelegates::CastedCompleteCallback completeCallback) {
    if (completeCallback) {
        Target().Completed().Subscribe(
            [cb = std::move(completeCallback)](ITween& t) { cb(static_cast<Tween&>(t)); });
    }
    return *this;
}

TweenHandle& TweenHandle::AddOnComplete(std::function<void()> completeCallback) {
    if (completeCallback) {
        Target().Completed().Subscribe([cb = std::move(completeCallback)](ITween&) { cb(); });
    }
    return *this;
}

} // namespace Tavrin::Tweening::Runtime
