/*
 * Checks text in a single forward pass without copying or changing it. One function accepts only
 * well-formed UTF-8, the other only plain decimal notation, and both report failure by returning
 * false.
 */
#include "Engine/Serialization/NrbfText.h"

#include <cstdint>

namespace Engine::Nrbf::Text {

bool IsValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        std::uint8_t b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int more;
        char32_t c;
        if ((b & 0xE0) == 0xC0) {
            more = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        // The bytes left include the lead byte, so a sequence needs more + 1 of them. With 0xE2
        // and one byte after it, 2 <= 2 rejects; this keeps p[i + k] below in range.
        if (n - i <= static_cast<std::size_t>(more)) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            std::uint8_t cb = p[i + k];
            if ((cb & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values past Unicode's end. C0 80 decodes to 0,
        // below the two-byte minimum 0x80, so it fails.
        if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// Accepts "-12.50" but not "", "+1", ".5", "5." or "1e5": digits are required on both sides of a
// point, and nothing may follow.
bool IsDecimalText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::size_t fraction = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++fraction;
        }
        if (fraction == 0) {
            return false;
        }
    }
    // A decimal carries at most 29 significant digits; longer text is no decimal.
    return i == s.size() && s.size() <= 64;
}

} // namespace Engine::Nrbf::Text
