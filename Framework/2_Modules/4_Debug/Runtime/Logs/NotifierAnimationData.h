#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Curves/AnimationCurve.h"

namespace Tavrin::Core::Runtime::Debugging {

// A flash of a widget's background tint: from one colour towards another along an ease curve.
struct NotifierAnimationData {
    Engine::Color FromColor;
    Engine::Color TargetColor;
    // Seconds of scaled time.
    float Duration = 1;
    Engine::AnimationCurve Ease;
};

} // namespace Tavrin::Core::Runtime::Debugging
