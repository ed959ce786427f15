/*
 * Integer helpers for clamping, index wrapping, digit lists and size text; the reference versions
 * of the clamps change their argument in place and return it.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/IntegerExt.h"

#include <algorithm>
#include <cmath>

#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Tavrin::Core::Runtime {

bool IntegerExt::IsEven(int n) {
    return std::fmod(static_cast<float>(n), 2.0f) == 0.0f;
}

bool IntegerExt::IsDivisibleBy(int value, int by) {
    return std::fmod(static_cast<float>(value), static_cast<float>(by)) == 0.0f;
}

int& IntegerExt::Clamp(int& i, int min, int max) {
    i = ClampNoRef(i, min, max);
    return i;
}

int IntegerExt::ClampNoRef(int i, int min, int max) {
    if (i < min) {
        return min;
    }
    if (i > max) {
        return max;
    }
    return i;
}

int& IntegerExt::Clamp0(int& i) {
    i = Clamp0NoRef(i);
    return i;
}

int& IntegerExt::Clamp0(int& i, int max) {
    i = Clamp0NoRef(i, max);
    return i;
}

int IntegerExt::MapAsIndex(int i, float step, int length) {
    const float r = std::fmod(static_cast<float>(i) / step, static_cast<float>(length));
    // A zero step or zero length ends as NaN here, which must not reach the int cast.
    if (!std::isfinite(r)) {
        return 0;
    }
    int index = static_cast<int>(std::floor(r)); // |r| < length, so it fits
    // With step 2 and length 4, i = -1 gives -0.5, floors to -1 and wraps to 3.
    if (index < 0) {
        index += std::abs(length);
    }
    return index;
}

std::vector<int> IntegerExt::GetDigits(int n) {
    std::vector<int> digits;
    for (; n > 0; n /= 10) {
        digits.push_back(n % 10);
    }
    // Digits are collected from the units up: 407 arrives as 7, 0, 4.
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string IntegerExt::FormatAsSize(std::int64_t bytes) {
    double value = static_cast<double>(bytes);
    std::size_t i = 0;
    // The rounded quotient decides, so units change just past half: 512 stays "512.0Bytes" (0.5
    // rounds to 0), while 600 becomes "0.6KB".
    while (i + 1 < SizeSuffixes.size() && NumberConversions::RoundHalfEven(value / 1024.0) >= 1.0) {
        value /= 1024.0;
        ++i;
    }
    return NumberConversions::Fixed(value, 1, true) + SizeSuffixes[i];
}

} // namespace Tavrin::Core::Runtime
