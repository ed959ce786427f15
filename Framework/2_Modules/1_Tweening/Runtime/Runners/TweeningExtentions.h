#pragma once

#include <memory>

#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"

namespace Tavrin::Tweening::Runtime {

class TweenRunnerBase;

// Building a runner's tween into the caller's own handle, outside the runner's event lists.
struct TweeningExtentions {
    // Ends the tween the handle holds (completed, or stopped silently), then builds a new one there.
    static void ConstructTween(TweenRunnerBase& runnerBase, std::unique_ptr<ITweenHandle>& handle,
                               bool completePrevious = true);
    // The same, pushed into the per-frame engine whatever the runner's update type.
    static void ConstructTweenAndPush(TweenRunnerBase& runnerBase, std::unique_ptr<ITweenHandle>& handle,
                                      bool completePrevious = true);
    // The same, completed at once: the targets jump to their end values.
    static void ConstructTweenAndComplete(TweenRunnerBase& runnerBase, std::unique_ptr<ITweenHandle>& handle,
                                          bool completePrevious = true);
};

} // namespace Tavrin::Tweening::Runtime
