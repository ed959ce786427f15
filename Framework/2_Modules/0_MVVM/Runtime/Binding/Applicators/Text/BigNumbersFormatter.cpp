/*
 * Picks a unit and a number of decimals by magnitude, testing rising limits in order, and leaves
 * rounding and separators to NumberText::Fixed.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/BigNumbersFormatter.h"

#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumberText.h"

namespace Tavrin::MVVM::Runtime::Applicators {

namespace {
// One decimal while the shortened value has two digits, whole groups from three digits on.
std::string Shortened(double value, double unit, bool grouped, const char* suffix) {
    return NumberText::Fixed(value / unit, grouped ? 0 : 1, grouped, Engine::Culture::Current()) + suffix;
}
} // namespace

std::string BigNumbersFormatter::Format(double value, std::int32_t maxDigitsAfterPoint) const {
    // Written as a negation so that NaN, which fails every comparison, leaves here instead of
    // falling through to the billions.
    if (!(value >= 10'000)) {
        return FormatDefault(value, maxDigitsAfterPoint);
    }
    if (value < 100'000) {
        return Shortened(value, 1e3, false, "K");
    }
    // Grouping without decimals: 1'234'567 becomes 1,235K where the comma groups, while 12'345
    // above becomes 12.3K.
    if (value < 10'000'000) {
        return Shortened(value, 1e3, true, "K");
    }
    if (value < 100'000'000) {
        return Shortened(value, 1e6, false, "M");
    }
    if (value < 10'000'000'000) {
        return Shortened(value, 1e6, true, "M");
    }
    if (value < 100'000'000'000) {
        return Shortened(value, 1e9, false, "B");
    }
    return Shortened(value, 1e9, true, "B");
}

} // namespace Tavrin::MVVM::Runtime::Applicators
