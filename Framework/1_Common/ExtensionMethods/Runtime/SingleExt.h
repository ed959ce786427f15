#pragma once

namespace Tavrin::Core::Runtime {

// Single-precision helpers. a ≈ b when |b − a| < max(1e-6 × max(|a|, |b|), 8 × the smallest
// positive float); "ToInt" results saturate (NaN gives 0).
struct SingleExt {
    static bool Approximately(float a, float b);
    static bool IsZero(float x) { return Approximately(x, 0.0f); }
    static bool IsPositive(float x) { return x > 0.0f; }
    static bool IsNegative(float x) { return x < 0.0f; }
    static bool IsPositiveOrZero(float x) { return x > 0.0f || IsZero(x); }
    static bool IsNegativeOrZero(float x) { return x < 0.0f || IsZero(x); }
    // The remainder keeps the sign of value.
    static bool IsDivisibleBy(float value, float by);
    static bool IsNotDivisibleBy(float value, float by) { return !IsDivisibleBy(value, by); }
    static bool IsEven(float x) { return IsDivisibleBy(x, 2.0f); }
    static bool IsOdd(float x) { return !IsEven(x); }
    // x^(1/n); n below 2 counts as 1.
    static float Root(float x, int n);
    static float& Clamp(float& x, float min, float max);
    static float ClampNoRef(float x, float min, float max);
    static float& Clamp01(float& x) { return Clamp(x, 0.0f, 1.0f); }
    // Halves go to the even multiple.
    static float RoundByStep(float value, float step);
    static int RoundByStepToInt(float value, float step);
    static float CeilByStep(float value, float step);
    static int CeilByStepToInt(float value, float step);
};

} // namespace Tavrin::Core::Runtime
