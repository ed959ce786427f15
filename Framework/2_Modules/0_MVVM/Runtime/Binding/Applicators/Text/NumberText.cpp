/*
 * Converts floating-point numbers to text and back with a culture's decimal and group separators.
 * Formatting first lets Special settle NaN, the infinities and zero, then lays out the digits and
 * scale of a Decimal: General takes the shortest digits that read back as the same value, Fixed
 * rounds to a number of decimals. ParseDouble goes the other way, rewriting the text as plain
 * ASCII for std::from_chars. NaN and Infinity are spelled the same in every culture.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"

namespace Tavrin::MVVM::Runtime::Applicators::NumberText {

namespace {

constexpr const char* NaNSymbol = "NaN";
constexpr const char* InfinitySymbol = "Infinity";

// A positive finite value as 0.digits × 10^scale, without trailing zeros.
struct Decimal {
    // 1234.5 is held as digits 12345 with scale 4, and 0.05 as digit 5 with scale -1.
    std::string digits;
    int scale = 0;
};

// Splits a printed "d.ddde±x" into its digits and scale.
Decimal FromScientific(std::string_view s) {
    Decimal d;
    const auto e = s.find_first_of("eE");
    for (char c : s.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    // std::from_chars accepts a minus but no leading plus, so a plus is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    // Moving the point in front of the first digit raises the exponent by one.
    d.scale = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Works in the value's own type: 0.1f yields the single digit 1, whereas widened to double first
// it would yield the float's binary tail.
template <typename F>
Decimal Shortest(F value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// True means that out already holds the finished text. Callers return then, so the digit code
// below sees only finite values other than zero.
template <typename F>
bool Special(F value, std::string& out) {
    if (std::isnan(value)) {
        out = NaNSymbol;
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? std::string("-") + InfinitySymbol : InfinitySymbol;
        return true;
    }
    if (value == 0) {
        out = "0"; // negative zero too: a sign on nothing reads as a fault to players
        return true;
    }
    return false;
}

// The precision decides only when to switch to an exponent; it does not round.
template <typename F>
std::string GeneralOf(F value, int precision, const Engine::Culture& culture) {
    std::string out;
    if (Special(value, out)) {
        return out;
    }
    const Decimal d = Shortest(std::fabs(value));
    const int count = static_cast<int>(d.digits.size());
    if (value < 0) {
        out = "-";
    }
    // For doubles 1e14 (scale 15) is written in full and 1e15 (scale 16) as 1E+15; at the small
    // end 0.0001 (scale -3) stays plain and 0.00001 becomes 1E-05.
    if (d.scale > std::max(count, precision) || d.scale < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += culture.decimalSeparator;
            out.append(d.digits, 1);
        }
        const int exponent = d.scale - 1;
        out += fmt::format("E{0}{1:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    if (d.scale <= 0) {
        out += "0";
        out += culture.decimalSeparator;
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out += d.digits;
        return out;
    }
    // All digits lie before the point, so zeros fill the gap: digits 12 with scale 4 give 1200.
    if (count <= d.scale) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.scale - count), '0');
        return out;
    }
    out.append(d.digits, 0, static_cast<std::size_t>(d.scale));
    out += culture.decimalSeparator;
    out.append(d.digits, static_cast<std::size_t>(d.scale));
    return out;
}

// Expects bare digits without a sign. A separator goes in wherever a multiple of three digits
// remains: for 1234567 before the 2 (six left) and the 5 (three left).
std::string Grouped(const std::string& integer, const std::string& separator) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += integer[i];
    }
    return out;
}

// Folds ASCII letters only, so the result does not depend on the process locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[noreturn]] void ThrowFormat() {
    throw Engine::FormatError("Input string was not in a correct format.");
}

} // namespace

std::string General(double value, const Engine::Culture& culture) {
    return GeneralOf(value, 15, culture);
}

std::string General(float value, const Engine::Culture& culture) {
    return GeneralOf(value, 7, culture);
}

std::string Fixed(double value, int maxDecimals, bool grouping, const Engine::Culture& culture) {
    std::string out;
    if (Special(value, out)) {
        return out;
    }
    // Fifteen significant digits drop the binary tail before rounding: 1.005 is stored slightly
    // lower but prints as 1.00500000000000, so two decimals give 1.01.
    Decimal d = FromScientific(fmt::format("{:.14e}", std::fabs(value)));
    // Number of leading digits that survive. A negative count means the value is less than a tenth
    // of the last place, as 0.004 is with one decimal, and rounds to nothing.
    const int keep = d.scale + maxDecimals;
    if (keep < 0) {
        d.digits.clear();
    } else if (keep < static_cast<int>(d.digits.size())) {
        const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // The carry runs left through nines. 9.96 with one decimal keeps 99, turns it into 00,
            // gains a 1 in front and a scale of 2, and so reads 10.
            int i = keep - 1;
            for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) {
                d.digits[static_cast<std::size_t>(i)] = '0';
            }
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.scale;
            }
        }
    }
    // Decimals are a maximum, so trailing zeros go; those belonging to the integer part are put
    // back below.
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    // Everything was rounded away. Returning before the sign is written keeps -0.04 with one
    // decimal from showing as -0.
    if (d.digits.empty()) {
        return "0";
    }
    std::string integer = "0";
    std::string fraction;
    if (d.scale > 0) {
        integer = d.digits.substr(0, static_cast<std::size_t>(d.scale));
        integer.append(static_cast<std::size_t>(std::max(0, d.scale - static_cast<int>(d.digits.size()))),
                       '0');
        if (static_cast<int>(d.digits.size()) > d.scale) {
            fraction = d.digits.substr(static_cast<std::size_t>(d.scale));
        }
    } else {
        fraction = std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
    }
    if (value < 0) {
        out = "-";
    }
    out += grouping ? Grouped(integer, culture.groupSeparator) : integer;
    if (!fraction.empty()) {
        out += culture.decimalSeparator;
        out += fraction;
    }
    return out;
}

double ParseDouble(std::string_view text, const Engine::Culture& culture) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // Compared before the sign is split off, so a signed NaN is rejected as a format error.
    if (EqualsIgnoreCase(text, NaNSymbol)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool negative = false;
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoreCase(rest, InfinitySymbol)) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }

    // The number rewritten as plain ASCII for the exact conversion.
    std::string plain;
    // Counts integer digits after leading zeros, needed only to tell overflow from underflow at
    // the end.
    int integerDigits = 0;
    bool inFraction = false;
    bool sawDigit = false;
    bool leading = true;
    const std::string& point = culture.decimalSeparator;
    const std::string& group = culture.groupSeparator;
    while (!rest.empty()) {
        const char c = rest.front();
        if (c >= '0' && c <= '9') {
            sawDigit = true;
            plain += c;
            if (!inFraction && !(leading && c == '0')) {
                leading = false;
                ++integerDigits;
            }
            rest.remove_prefix(1);
        } else if (!inFraction && !point.empty() && rest.starts_with(point)) {
            // From here on neither separator is accepted, so a second decimal point stops the loop
            // and the text is refused.
            inFraction = true;
            plain += '.';
            rest.remove_prefix(point.size());
        } else if (!inFraction && sawDigit && !group.empty() && rest.starts_with(group)) {
            // Group separators are dropped wherever they stand after the first digit; group sizes
            // are not checked, so 1,23 reads as 123 where the comma groups.
            rest.remove_prefix(group.size());
        } else {
            break;
        }
    }
    if (!sawDigit) {
        ThrowFormat();
    }
    long long exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        std::string_view e = rest.substr(1);
        bool negativeExponent = false;
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
            negativeExponent = e.front() == '-';
            e.remove_prefix(1);
        }
        // An e without digits after it is not consumed and fails as leftover text below.
        if (!e.empty() && e.front() >= '0' && e.front() <= '9') {
            plain += negativeExponent ? "e-" : "e";
            while (!e.empty() && e.front() >= '0' && e.front() <= '9') {
                plain += e.front();
                // Capped so that a very long exponent cannot overflow the integer; plain still
                // receives every digit.
                exponent = std::min<long long>(exponent * 10 + (e.front() - '0'), 1'000'000'000);
                e.remove_prefix(1);
            }
            exponent = negativeExponent ? -exponent : exponent;
            rest = e;
        }
    }
    if (!rest.empty()) {
        ThrowFormat();
    }
    double value = 0;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // std::from_chars leaves value untouched when out of range, so the size decides: 1e400
        // gives 1 + 400 > 0 and infinity, 1e-400 gives 1 - 400 and zero.
        value = integerDigits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc() || r.ptr != plain.data() + plain.size()) {
        ThrowFormat();
    }
    // The sign was kept out of plain and is applied last, so it also reaches an overflowed
    // infinity.
    return negative ? -value : value;
}

} // namespace Tavrin::MVVM::Runtime::Applicators::NumberText
