/*
 * Implements stateless helpers that edit, convert, limit, compare, sample and print engine
 * vectors. Clamp and Abs write to their argument and return the same reference, so calls can be
 * chained; the other operations leave the vectors passed in unchanged. Random picks without a
 * generator forward to the overloads taking one, using the shared generator. Integer conversion
 * and number formatting are left to NumberConversions.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/VectorExt.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Tavrin::Core::Runtime {

// An empty optional, not zero, means "keep": for (3, 4), passing only y = 0 gives (3, 0).
Engine::Vector2 VectorExt::With(Engine::Vector2 v, Opt x, Opt y) {
    return {x.value_or(v.x), y.value_or(v.y)};
}
Engine::Vector3 VectorExt::With(Engine::Vector3 v, Opt x, Opt y, Opt z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
Engine::Vector4 VectorExt::With(Engine::Vector4 v, Opt x, Opt y, Opt z, Opt w) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z), w.value_or(v.w)};
}
Engine::Vector2Int VectorExt::With(Engine::Vector2Int v, OptInt x, OptInt y) {
    return {x.value_or(v.x), y.value_or(v.y)};
}
Engine::Vector3Int VectorExt::With(Engine::Vector3Int v, OptInt x, OptInt y, OptInt z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Engine::Vector2Int VectorExt::ToInt(Engine::Vector2 v) {
    return {NumberConversions::SaturatingToInt(v.x), NumberConversions::SaturatingToInt(v.y)};
}
Engine::Vector3Int VectorExt::ToInt(Engine::Vector3 v) {
    return {NumberConversions::SaturatingToInt(v.x), NumberConversions::SaturatingToInt(v.y),
            NumberConversions::SaturatingToInt(v.z)};
}

namespace {
// The minimum is tested first, so with crossed limits 5 and 1, x = 3 gives 5 while x = 7 gives 1.
// NaN fails both tests and passes through.
float Limit(float x, float min, float max) {
    return x < min ? min : (x > max ? max : x);
}
} // namespace

Engine::Vector2& VectorExt::Clamp(Engine::Vector2& v, float min, float max) {
    v = {Limit(v.x, min, max), Limit(v.y, min, max)};
    return v;
}
Engine::Vector3& VectorExt::Clamp(Engine::Vector3& v, float min, float max) {
    v = {Limit(v.x, min, max), Limit(v.y, min, max), Limit(v.z, min, max)};
    return v;
}
Engine::Vector2& VectorExt::Clamp1(Engine::Vector2& v, float /*min*/, float /*max*/) {
    return Clamp(v, -1, 1);
}
Engine::Vector2& VectorExt::Abs(Engine::Vector2& v) {
    v = {std::fabs(v.x), std::fabs(v.y)};
    return v;
}
Engine::Vector3& VectorExt::Abs(Engine::Vector3& v) {
    v = {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
    return v;
}

// The comparison is strict, so a tolerance of 0 rejects even equal vectors. A NaN component also
// gives false.
bool VectorExt::Approximately(Engine::Vector2 a, Engine::Vector2 b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}
bool VectorExt::Approximately(Engine::Vector3 a, Engine::Vector3 b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.z - b.z) < tolerance;
}

RandomGenerator& VectorExt::SharedRandom() {
    return RandomGenerator::Shared();
}

float VectorExt::GetRandom(Engine::Vector2 range) {
    return GetRandom(range, SharedRandom());
}
// A reversed range works too, as the span is then negative. For (2, 6) a draw of 0.25 gives 2 +
// 0.25 × 4 = 3.
float VectorExt::GetRandom(Engine::Vector2 range, RandomGenerator& random) {
    return range.x + static_cast<float>(random.NextDouble()) * (range.y - range.x);
}
int VectorExt::GetRandom(Engine::Vector2Int range) {
    return GetRandom(range, SharedRandom());
}
int VectorExt::GetRandom(Engine::Vector2Int range, RandomGenerator& random) {
    // Checked here because NextInclusive would quietly return the minimum for a reversed range.
    if (range.x > range.y) {
        throw Engine::OutOfRangeError("The range's minimum is above its maximum");
    }
    return random.NextInclusive(range.x, range.y);
}

Engine::Vector3 VectorExt::Parabola(Engine::Vector3 start, Engine::Vector3 highest, Engine::Vector3 end,
                                    float t) {
    return ParabolaUclamped(start, highest, end, std::clamp(t, 0.0f, 1.0f));
}
// Blends along both legs, then between the two results. The curve starts at start and ends at end,
// but only leans toward highest: with heights 0, 4, 0 and t = 0.5, a and b are both 2, so the
// point is at 2, not 4. A t outside 0..1 continues the curve beyond its ends.
Engine::Vector3 VectorExt::ParabolaUclamped(Engine::Vector3 start, Engine::Vector3 highest,
                                            Engine::Vector3 end, float t) {
    const Engine::Vector3 a = start + (highest - start) * t;
    const Engine::Vector3 b = highest + (end - highest) * t;
    return a + (b - a) * t;
}

// With two digits, (1.5, 0, -2) reads "1.50 0.00 -2.00".
std::string VectorExt::ToString(Engine::Vector3 v, int digits) {
    return NumberConversions::Fixed(v.x, digits) + " " + NumberConversions::Fixed(v.y, digits) + " " +
           NumberConversions::Fixed(v.z, digits);
}

} // namespace Tavrin::Core::Runtime
