/*
 * Compares, clamps and rounds floats without keeping any state. The divisibility test rests on the
 * tolerance comparison, the in-place clamp on the copying one, and the integer roundings on the
 * float ones. Results bound for int go through NumberConversions, so values too large for int
 * saturate.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/SingleExt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Tavrin::Core::Runtime {

bool SingleExt::Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// A zero divisor makes fmod return NaN, which fails the comparison, so the answer is false.
bool SingleExt::IsDivisibleBy(float value, float by) {
    return IsZero(std::fmod(value, by));
}

float SingleExt::Root(float x, int n) {
    if (n < 2) {
        n = 1;
    }
    return std::pow(x, 1.0f / static_cast<float>(n));
}

float& SingleExt::Clamp(float& x, float min, float max) {
    x = ClampNoRef(x, min, max);
    return x;
}

float SingleExt::ClampNoRef(float x, float min, float max) {
    if (x < min) {
        return min;
    }
    if (x > max) {
        return max;
    }
    return x;
}

// With a step of 5, 7.5 (quotient 1.5) and 12.5 (quotient 2.5) both give 10.
float SingleExt::RoundByStep(float value, float step) {
    const float q = value / step;
    return static_cast<float>(NumberConversions::RoundHalfEven(q)) * step;
}

// Rounds twice because a multiple of a fractional step need not be whole: 0.6 by 0.5 gives 0.5,
// then 0.
int SingleExt::RoundByStepToInt(float value, float step) {
    return NumberConversions::SaturatingToInt(NumberConversions::RoundHalfEven(RoundByStep(value, step)));
}

float SingleExt::CeilByStep(float value, float step) {
    return std::ceil(value / step) * step;
}

int SingleExt::CeilByStepToInt(float value, float step) {
    return NumberConversions::SaturatingToInt(std::ceil(CeilByStep(value, step)));
}

} // namespace Tavrin::Core::Runtime
