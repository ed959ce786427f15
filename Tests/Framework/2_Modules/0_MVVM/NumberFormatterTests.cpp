/*
 * Checks how numbers become text, both in the default format and in a derived formatter that
 * shortens large values with K, M and B. Tables of value, digits and expected text are run through
 * the formatters. The default output ignores the current culture, while shortened numbers take
 * their separators from it. That culture is shared state which outlives a test, so the fixture
 * resets it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Platform/Culture.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/BigNumbersFormatter.h"

using Tavrin::MVVM::Runtime::Applicators::BigNumbersFormatter;
using Tavrin::MVVM::Runtime::Applicators::NumbersFormatter;

namespace {

// Every case starts and ends in the invariant culture.
class FormatterTest : public ::testing::Test {
protected:
    // Done in the destructor so that it also happens when a test ends early, and a changed culture
    // cannot reach the next test.
    ~FormatterTest() override { Engine::Culture::SetCurrent(Engine::Culture::Invariant()); }
};

struct Row {
    double value;
    int digits;
    const char* expected;
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(FormatterTest, DefaultFormatRoundsTiesToEvenAndPrintsInvariantWithoutTrailingZeros) {
    // With 0 digits, 2.5 goes to 2 and 3.5 to 4, the even neighbour each time. -0.4 rounds to zero
    // and loses its sign. Exponents appear at 1e15 and at 0.00001, while 0.0001 is still written
    // out.
    const Row rows[] = {
        {3, 0, "3"},
        {2.5, 1, "2.5"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.125, 2, "0.12"},
        {3.14159, 2, "3.14"},
        {2.0001, 3, "2"},
        {0, 0, "0"},
        {-0.4, 0, "0"},
        {1234567, 0, "1234567"},
        {-1234.5678, 2, "-1234.57"},
        {0.0001, 6, "0.0001"},
        {0.00001, 6, "1E-05"},
        {123456789012345, 0, "123456789012345"},
        {1e15, 0, "1E+15"},
        {1.5e20, 2, "1.5E+20"},
        {NaN, 2, "NaN"},
        {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
    };
    const NumbersFormatter formatter;
    for (const Row& r : rows) {
        EXPECT_EQ(formatter.Format(r.value, r.digits), r.expected) << r.value << " with " << r.digits;
        EXPECT_EQ(NumbersFormatter::FormatDefault(r.value, r.digits), r.expected);
    }
    // A digit count out of range throws instead of being clamped.
    EXPECT_THROW(NumbersFormatter::FormatDefault(1, -1), Engine::OutOfRangeError);
    EXPECT_THROW(NumbersFormatter::FormatDefault(1, 16), Engine::OutOfRangeError);
}

TEST_F(FormatterTest, BigNumbersGetSuffixesFromTenThousandUp) {
    // Values under 10000 and the negative rows keep the default format. Above that, 12345 is 12.3
    // thousand with one decimal and 123456 is 123 thousand with none. Thousands run on up to ten
    // million: 9999999 is 9999.999 thousand and rounds to 10,000K, whereas 12345678 is already
    // 12.3M. Likewise 1234567890 stays in millions and 15e9 is 15B.
    const Row rows[] = {
        {0, 0, "0"},
        {9999, 0, "9999"},
        {9999.75, 1, "9999.8"},
        {10000, 0, "10K"},
        {12345, 0, "12.3K"},
        {12250, 0, "12.3K"}, // custom formats round a tie away from zero
        {99999, 0, "100K"},
        {123456, 0, "123K"},
        {1234567, 0, "1,235K"},
        {9999999, 0, "10,000K"},
        {12345678, 0, "12.3M"},
        {999999999, 0, "1,000M"},
        {1234567890, 0, "1,235M"},
        {15e9, 0, "15B"},
        {1.2e11, 0, "120B"},
        {1.5e12, 0, "1,500B"},
        {-123456, 0, "-123456"},
        {-1e12, 2, "-1000000000000"},
        {NaN, 0, "NaN"},
    };
    const BigNumbersFormatter formatter;
    // Calling through the base type shows that Format is dispatched to the derived class.
    // Otherwise no row would get a suffix.
    const NumbersFormatter& base = formatter;
    for (const Row& r : rows) {
        EXPECT_EQ(base.Format(r.value, r.digits), r.expected) << r.value;
    }
}

TEST_F(FormatterTest, ShortenedNumbersFollowTheCurrentCultureWhileTheDefaultStaysInvariant) {
    struct CultureRow {
        const char* decimal;
        const char* group;
        double value;
        const char* expected;
    };
    // 2.5 is too small to be shortened, so it keeps its point even where the culture uses a comma.
    const CultureRow rows[] = {
        {",", ".", 12345, "12,3K"},    {",", ".", 1234567, "1.235K"},
        {",", ".", 2.5, "2.5"},        {",", "\u00a0", 1234567890, "1\u00a0235M"},
        {".", "'", 1234567, "1'235K"},
    };
    const BigNumbersFormatter formatter;
    for (const CultureRow& r : rows) {
        Engine::Culture::SetCurrent({r.decimal, r.group});
        EXPECT_EQ(formatter.Format(r.value, 1), r.expected) << r.value << " in '" << r.decimal << "'";
    }
    // The formatter is the one used in the loop, so it has to read the culture at each call and
    // not keep the one it was built under.
    Engine::Culture::SetCurrent(Engine::Culture::Invariant());
    EXPECT_EQ(formatter.Format(12345, 0), "12.3K");
    EXPECT_EQ(formatter.Format(1234567, 0), "1,235K");
}

} // namespace
