/*
 * Lets a caller keep a runner's tween in a handle of its own, separate from the one the runner
 * plays. Each step builds on the one before: construct, then push, then complete.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"

#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"

namespace Tavrin::Tweening::Runtime {

void TweeningExtentions::ConstructTween(TweenRunnerBase& runnerBase, std::unique_ptr<ITweenHandle>& handle,
                                        bool completePrevious) {
    // The previous tween is ended before the handle is overwritten, since afterwards the caller
    // could no longer reach it through this handle. A null handle simply means there is no
    // previous tween.
    if (handle) {
        if (completePrevious) {
            handle->CompleteIfAlive();
        } else {
            handle->StopIfAlive(false);
        }
    }
    handle = runnerBase.ConstructTween();
}

void TweeningExtentions::ConstructTweenAndPush(TweenRunnerBase& runnerBase,
                                               std::unique_ptr<ITweenHandle>& handle, bool completePrevious) {
    ConstructTween(runnerBase, handle, completePrevious);
    // A runner with nothing to build hands back an empty handle (its fault already logged).
    if (handle && handle->Value()) {
        handle->Push(UpdateType::Update);
    }
}

void TweeningExtentions::ConstructTweenAndComplete(TweenRunnerBase& runnerBase,
                                                   std::unique_ptr<ITweenHandle>& handle,
                                                   bool completePrevious) {
    ConstructTweenAndPush(runnerBase, handle, completePrevious);
    // Completes the new tween right after the push; completePrevious concerns only the tween held
    // before.
    if (handle) {
        handle->CompleteIfAlive();
    }
}

} // namespace Tavrin::Tweening::Runtime
