#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace Tavrin::Core::Runtime {

// Where a helper's arithmetic meets a conversion C++ leaves undefined, it goes through these.
struct NumberConversions {
    // Nearest integer, halves to the even neighbour, whatever the floating-point mode.
    static double RoundHalfEven(double x) {
        if (!std::isfinite(x)) {
            return x;
        }
        const double floor = std::floor(x);
        const double diff = x - floor;
        if (diff < 0.5) {
            return floor;
        }
        if (diff > 0.5) {
            return floor + 1.0;
        }
        return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }

    // Truncates toward zero; NaN gives 0 and values beyond int's range give its nearest end.
    static int SaturatingToInt(double x) {
        if (std::isnan(x)) {
            return 0;
        }
        if (x >= static_cast<double>(std::numeric_limits<int>::max())) {
            return std::numeric_limits<int>::max();
        }
        if (x <= static_cast<double>(std::numeric_limits<int>::min())) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(x);
    }

    // The sum, held at int's ends instead of overflowing.
    static int SaturatingAdd(int a, int b) {
        return SaturatingToInt(static_cast<double>(a) + static_cast<double>(b));
    }

    // Fixed-point text with `decimals` digits; exact ties round away from zero like the number
    // formats the helpers were written against. Group separators on request.
    static std::string Fixed(double value, int decimals, bool groupSeparators = false);
};

} // namespace Tavrin::Core::Runtime
