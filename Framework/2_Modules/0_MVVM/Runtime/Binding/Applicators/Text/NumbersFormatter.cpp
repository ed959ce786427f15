#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumbersFormatter.h"

#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumberText.h"

namespace Tavrin::MVVM::Runtime::Applicators {

namespace {
// Past this every double is an integer already; scaling it could only lose it.
constexpr double RoundLimit = 1e16;
} // namespace

std::string NumbersFormatter::Format(double value, std::int32_t maxDigitsAfterPoint) const {
    return FormatDefault(value, maxDigitsAfterPoint);
}

std::string NumbersFormatter::FormatDefault(double value, std::int32_t maxDigitsAfterPoint) {
    if (maxDigitsAfterPoint < 0 || maxDigitsAfterPoint > 15) {
        throw Engine::OutOfRangeError(
            "Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
    }
    if (std::fabs(value) < RoundLimit) {
        // The default rounding mode breaks ties toward the even neighbour.
        const double scale = std::pow(10.0, maxDigitsAfterPoint);
        value = std::nearbyint(value * scale) / scale;
    }
    return NumberText::General(value, Engine::Culture::Invariant());
}

} // namespace Tavrin::MVVM::Runtime::Applicators
