#pragma once

#include <string_view>

namespace Engine::Nrbf::Text {

// Well-formed UTF-8: no overlong forms, surrogate halves or code points past U+10FFFF.
bool IsValidUtf8(std::string_view s);
// A decimal's invariant text: an optional minus, digits, optionally a point and more digits.
bool IsDecimalText(std::string_view s);

} // namespace Engine::Nrbf::Text
