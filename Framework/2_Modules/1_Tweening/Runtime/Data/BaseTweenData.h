#pragma once

#include <limits>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/LoopType.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/EaseAggregator.h"

namespace Tavrin::Tweening::Runtime {

// Stored timing settings of a tween. Made by value it is all zero, as stored fields without a code
// default are; Default() gives the editor's defaults.
struct BaseTweenData {
    static constexpr int MAX_LOOP_COUNT = std::numeric_limits<int>::max();
    static constexpr LoopType LOOP_TYPE = LoopType::None;
    static constexpr const char* LOOP_DESC =
        "None: the tween ends at its duration. PingPong: each further loop runs back from where the last "
        "one ended. Repeat: each further loop starts again from the beginning.";

    /// Delay before tween starts updating.
    float delay = 0;
    /// Duration in seconds.
    float duration = 0;
    /// An easing function or a curve.
    EaseAggregator ease;
    /// -1 loops endlessly; the first run counts as a loop.
    int maxLoopsCount = 0;
    /// How the tween goes on when its time reaches the duration.
    LoopType loopType = LoopType::None;
    /// Advance by unscaled time, also while the game is paused.
    bool ignoreTimescale = false;

    // A linear tween of 3 s without delay that does not loop.
    static BaseTweenData Default() {
        BaseTweenData d;
        d.duration = 3;
        d.ease = EaseAggregator::Linear();
        d.maxLoopsCount = -1;
        return d;
    }
};

} // namespace Tavrin::Tweening::Runtime
