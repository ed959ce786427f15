#pragma once

#include "Engine/Curves/AnimationCurve.h"

namespace Game::Scripts::Runtime::Slowmo {

// One slow-motion run.
struct SlowmoConfig {
    /// Length of the run (unit: seconds of real time).
    float duration = 0.5f;
    /// Time scale over the run's progress 0..1.
    Engine::AnimationCurve timescaleOverDuration = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    static SlowmoConfig Default() { return {}; }
};

} // namespace Game::Scripts::Runtime::Slowmo
