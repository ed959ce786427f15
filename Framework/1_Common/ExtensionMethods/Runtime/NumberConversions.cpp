/*
 * Formats a double as fixed-point text, correcting ties before formatting and adding separators
 * afterwards.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tavrin::Core::Runtime {

std::string NumberConversions::Fixed(double value, int decimals, bool groupSeparators) {
    decimals = std::clamp(decimals, 0, 15);
    // Non-finite values leave here, before the tie arithmetic and the digit grouping.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(value) * scale;
    if (scaled < 9e15 && scaled - std::floor(scaled) == 0.5) {
        // An exact tie (the binary value is exactly halfway): away from zero.
        value = std::copysign((std::floor(scaled) + 1.0) / scale, value);
    }
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (!groupSeparators) {
        return text;
    }
    const std::size_t start = text[0] == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) {
        end = text.size();
    }
    std::string grouped = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 becomes 1,234,567. The
        // start test prevents "-,123".
        if (i > start && (end - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(text[i]);
    }
    grouped.append(text, end, std::string::npos);
    return grouped;
}

} // namespace Tavrin::Core::Runtime
