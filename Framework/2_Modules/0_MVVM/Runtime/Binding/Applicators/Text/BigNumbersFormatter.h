#pragma once

#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumbersFormatter.h"

namespace Tavrin::MVVM::Runtime::Applicators {

// Shortens values from 10 000 up to thousands, millions and billions with a K, M or B suffix,
// in the current culture; smaller values, negative ones and NaN keep the default format.
class BigNumbersFormatter : public NumbersFormatter {
public:
    std::string Format(double value, std::int32_t maxDigitsAfterPoint) const override;
};

} // namespace Tavrin::MVVM::Runtime::Applicators
