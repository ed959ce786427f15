#pragma once

#include <cstdint>
#include <string>

namespace Tavrin::MVVM::Runtime::Applicators {

// Turns the numbers a text applicator shows into text.
class NumbersFormatter {
public:
    virtual ~NumbersFormatter() = default;

    virtual std::string Format(double value, std::int32_t maxDigitsAfterPoint) const;

    // Rounded to the digits (a tie goes to the even neighbour) and printed in the invariant culture
    // without trailing zeros, so saved numbers look the same on every device. Digits outside 0..15
    // are an out-of-range error.
    static std::string FormatDefault(double value, std::int32_t maxDigitsAfterPoint);
};

} // namespace Tavrin::MVVM::Runtime::Applicators
