/*
 * Passes appends and callbacks on to the sequence behind the handle, with Target() throwing
 * NullReferenceError when none is alive. Callbacks without arguments are wrapped in a lambda that
 * takes the event's ITween& and ignores it.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenSequenceHandle.h"

#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/TweenSequence.h"

namespace Tavrin::Tweening::Runtime {

TweenSequenceHandle::TweenSequenceHandle(std::shared_ptr<TweenSequence> sequence)
    : ITweenHandleBase<TweenSequence>(std::move(sequence)) {}

void TweenSequenceHandle::Append(TweenHandle& tweenReference) {
    Target().Append(tweenReference);
}

TweenSequenceHandle& TweenSequenceHandle::AddOnUpdate(TweenDelegates::UpdateCallback updateCallback) {
    Target().Updated().Subscribe(std::move(updateCallback));
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AddOnUpdate(std::function<void()> updateCallback) {
    // An empty function is skipped before Target() is called, so it neither subscribes nor throws,
    // even on a dead handle.
    if (updateCallback) {
        Target().Updated().Subscribe([cb = std::move(updateCallback)](ITween&) { cb(); });
    }
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AddOnComplete(TweenDelegates::CompleteCallback completeCallback) {
    Target().Completed().Subscribe(std::move(completeCallback));
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AddOnComplete(std::function<void()> completeCallback) {
    // Same rule as for updates: the wrapper would hide that the function is empty.
    if (completeCallback) {
        Target().Completed().Subscribe([cb = std::move(completeCallback)](ITween&) { cb(); });
    }
    return *this;
}

} // namespace Tavrin::Tweening::Runtime
