#pragma once

#include <string>
#include <string_view>

#include "Engine/Platform/Culture.h"

// Number text in a given culture, written and read the way the device's number formats do, so that
// what one side prints the other reads back.
namespace Tavrin::MVVM::Runtime::Applicators::NumberText {

// The general format: the fewest digits that read back as the same value; plain while the integer
// part fits the type's precision (15 digits, 7 for float) and from 0.0001 up, scientific beyond.
std::string General(double value, const Engine::Culture& culture);
std::string General(float value, const Engine::Culture& culture);

// The custom formats "0.#" (maxDecimals fraction digits at most, trailing zeros dropped) and, with
// grouping, "#,0". Ties round away from zero on the value's 15 significant digits.
std::string Fixed(double value, int maxDecimals, bool grouping, const Engine::Culture& culture);

// Reads blanks, a sign, digits with group separators, a fraction and an exponent, or NaN and
// Infinity; anything else is a format error. Too large a value reads as infinity.
double ParseDouble(std::string_view text, const Engine::Culture& culture);

} // namespace Tavrin::MVVM::Runtime::Applicators::NumberText
