/*
 * Pins down the number helpers for floats, integers and layer masks, mainly at their edges:
 * rounding ties, zero divisors, negative input, values outside the int range and the limits of
 * single precision. Almost every test is a table of labelled cases with one loop that compares
 * result and expectation, so a new case is usually just a new row. The label is printed on
 * failure, because the loop's own line would not tell which row failed.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/1_Common/ExtensionMethods/Runtime/IntegerExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/LayerMaskExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/SingleExt.h"

using namespace Tavrin::Core::Runtime;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");
// The smallest positive float, a subnormal. Its small multiples are exact, which lets the tests
// sit right on the edge of a tolerance. Under a floating-point mode that flushes subnormals to
// zero, those rows would lose their meaning.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

// The result is a plain value, computed while the table is built, before the loop compares
// anything.
struct BoolCase {
    const char* what;
    bool actual;
    bool expected;
};

TEST(SingleExtTest, Predicates) {
    // The tolerance grows with the operands: a gap of 0.5 passes at 1e6, while 0.00001 fails at 1.
    // Near zero a fixed floor takes over, and the bound is strict, so 7 × tiny is inside and 8 ×
    // tiny is not. The sign tests share that idea of zero, which is why a tiny negative counts as
    // positive or zero. Odd means not even, so 2.5 is odd, and nothing is divisible by 0.
    const BoolCase cases[] = {
        {"1 ≈ 1 + 1e-7", SingleExt::Approximately(1.0f, 1.0000001f), true},
        {"1 ≉ 1.00001", SingleExt::Approximately(1.0f, 1.00001f), false},
        {"1e6 ≈ 1e6 + 0.5 (relative)", SingleExt::Approximately(1e6f, 1e6f + 0.5f), true},
        {"0 ≈ 7 × tiny (absolute floor)", SingleExt::Approximately(0.0f, 7 * kTiny), true},
        {"0 ≉ 8 × tiny (strict)", SingleExt::Approximately(0.0f, 8 * kTiny), false},
        {"NaN ≉ NaN", SingleExt::Approximately(kNaN, kNaN), false},
        {"IsZero(3 × tiny)", SingleExt::IsZero(3 * kTiny), true},
        {"IsZero(1e-30)", SingleExt::IsZero(1e-30f), false},
        {"IsPositive(0)", SingleExt::IsPositive(0.0f), false},
        {"IsNegative(-0)", SingleExt::IsNegative(-0.0f), false},
        {"IsPositiveOrZero(tiny negative)", SingleExt::IsPositiveOrZero(-kTiny), true},
        {"IsNegativeOrZero(1e-30)", SingleExt::IsNegativeOrZero(1e-30f), false},
        {"IsDivisibleBy(7.5, 2.5)", SingleExt::IsDivisibleBy(7.5f, 2.5f), true},
        {"IsDivisibleBy(-7.5, 2.5)", SingleExt::IsDivisibleBy(-7.5f, 2.5f), true},
        {"IsDivisibleBy(7, 2.5)", SingleExt::IsDivisibleBy(7.0f, 2.5f), false},
        {"IsDivisibleBy(1, 0)", SingleExt::IsDivisibleBy(1.0f, 0.0f), false},
        {"IsNotDivisibleBy(7, 2.5)", SingleExt::IsNotDivisibleBy(7.0f, 2.5f), true},
        {"IsEven(4)", SingleExt::IsEven(4.0f), true},
        {"IsEven(-3)", SingleExt::IsEven(-3.0f), false},
        {"IsOdd(3)", SingleExt::IsOdd(3.0f), true},
        {"IsOdd(2.5)", SingleExt::IsOdd(2.5f), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

// Holds a callable, so each operation runs inside the loop, next to its check.
struct FloatCase {
    const char* what;
    std::function<float()> op;
    float expected;
};

TEST(SingleExtTest, Arithmetic) {
    // Step rounding divides, rounds and multiplies back, with ties going to the even multiple:
    // 12.5 / 5 = 2.5 becomes 2, giving 10, while 3.5 with step 1 gives 4. Ceiling moves towards
    // positive infinity: -7 / 5 = -1.4 becomes -1, giving -5. A root degree below 1 counts as 1.
    // With crossed limits the minimum wins, so 1 clamped to 5..2 is 5.
    const FloatCase cases[] = {
        {"Root(27, 3)", [] { return SingleExt::Root(27, 3); }, 3.0f},
        {"Root(27, 1) = 27", [] { return SingleExt::Root(27, 1); }, 27.0f},
        {"Root(27, -4) counts as 1", [] { return SingleExt::Root(27, -4); }, 27.0f},
        {"ClampNoRef below", [] { return SingleExt::ClampNoRef(-1, 0, 2); }, 0.0f},
        {"ClampNoRef above", [] { return SingleExt::ClampNoRef(3, 0, 2); }, 2.0f},
        {"ClampNoRef min tested first", [] { return SingleExt::ClampNoRef(1, 5, 2); }, 5.0f},
        {"Clamp01",
         [] {
             float x = 1.5f;
             return SingleExt::Clamp01(x);
         },
         1.0f},
        {"RoundByStep(2.5, 1)", [] { return SingleExt::RoundByStep(2.5f, 1); }, 2.0f},
        {"RoundByStep(3.5, 1)", [] { return SingleExt::RoundByStep(3.5f, 1); }, 4.0f},
        {"RoundByStep(-2.5, 1)", [] { return SingleExt::RoundByStep(-2.5f, 1); }, -2.0f},
        {"RoundByStep(7, 5)", [] { return SingleExt::RoundByStep(7, 5); }, 5.0f},
        {"RoundByStep(12.5, 5) halves to even", [] { return SingleExt::RoundByStep(12.5f, 5); }, 10.0f},
        {"RoundByStep(0.26, 0.25)", [] { return SingleExt::RoundByStep(0.26f, 0.25f); }, 0.25f},
        {"CeilByStep(7, 5)", [] { return SingleExt::CeilByStep(7, 5); }, 10.0f},
        {"CeilByStep(-7, 5)", [] { return SingleExt::CeilByStep(-7, 5); }, -5.0f},
    };
    for (const auto& c : cases) {
        // Allows a few units in the last place, as a root need not come out as exactly 3.
        EXPECT_FLOAT_EQ(c.op(), c.expected) << c.what;
    }
    float x = 9;
    // Clamp changes its argument in place and returns a reference to that same variable, so the
    // address must match.
    EXPECT_EQ(&SingleExt::Clamp(x, 0, 4), &x);
    EXPECT_EQ(x, 4.0f);
}

// Shared by the float-to-int, index and layer mask tables.
struct IntCase {
    const char* what;
    std::function<int()> op;
    int expected;
};

TEST(SingleExtTest, ToIntFormsDefineEveryResult) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Converting NaN or an out-of-range float to int is undefined in C++, so each such input has a
    // fixed result: NaN gives 0, and values too large or too small give the nearest int limit.
    // With step 0, 1 / 0 is infinity, and infinity × 0 is NaN, hence 0. For 0.1 with step 0.25 the
    // stepped value is 0.25 and the result is 1, so the ceiling form also ends by rounding up.
    const IntCase cases[] = {
        {"RoundByStepToInt(2.5, 1)", [] { return SingleExt::RoundByStepToInt(2.5f, 1); }, 2},
        {"RoundByStepToInt(17, 5)", [] { return SingleExt::RoundByStepToInt(17, 5); }, 15},
        {"CeilByStepToInt(7, 5)", [] { return SingleExt::CeilByStepToInt(7, 5); }, 10},
        {"CeilByStepToInt(0.1, 0.25)", [] { return SingleExt::CeilByStepToInt(0.1f, 0.25f); }, 1},
        {"step 0: infinity × 0 is NaN: 0", [] { return SingleExt::RoundByStepToInt(1, 0); }, 0},
        {"+infinity saturates", [] { return SingleExt::RoundByStepToInt(kInf, 1); }, kMax},
        {"0 over step 0 is NaN: 0", [] { return SingleExt::RoundByStepToInt(0, 0); }, 0},
        {"beyond int", [] { return SingleExt::RoundByStepToInt(1e20f, 1); }, kMax},
        {"-infinity", [] { return SingleExt::CeilByStepToInt(-kInf, 1); }, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.op(), c.expected) << c.what;
    }
}

TEST(IntegerExtTest, Predicates) {
    // The first row pins a precision limit: 16777217 has no exact float and becomes 16777216, so
    // it reads as even. A zero divisor must give an answer without an integer division by zero,
    // which would be undefined: not divisible, and the negated form agrees.
    const BoolCase cases[] = {
        {"IsEven(2^24 + 1) through single precision", IntegerExt::IsEven((1 << 24) + 1), true},
        {"IsEven(7)", IntegerExt::IsEven(7), false},
        {"IsEven(-4)", IntegerExt::IsEven(-4), true},
        {"IsOdd(-3)", IntegerExt::IsOdd(-3), true},
        {"IsDivisibleBy(9, 3)", IntegerExt::IsDivisibleBy(9, 3), true},
        {"IsDivisibleBy(9, 0)", IntegerExt::IsDivisibleBy(9, 0), false},
        {"IsNotDivisibleBy(9, 0)", IntegerExt::IsNotDivisibleBy(9, 0), true},
        {"IsNotDivisibleBy(10, 3)", IntegerExt::IsNotDivisibleBy(10, 3), true},
        {"IsPositive(0)", IntegerExt::IsPositive(0), false},
        {"IsPositiveOrZero(0)", IntegerExt::IsPositiveOrZero(0), true},
        {"IsNegative(-1)", IntegerExt::IsNegative(-1), true},
        {"IsNegativeOrZero(1)", IntegerExt::IsNegativeOrZero(1), false},
        {"IsZero(0)", IntegerExt::IsZero(0), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(IntegerExtTest, ClampsAndIndexMapping) {
    // MapAsIndex divides by the step, wraps into 0..length and only then drops the fraction. For
    // -3 with step 2 and length 4: -1.5 wraps to 2.5, giving 2; dropping the fraction first would
    // give -1 and then 3. A step or length of 0 gives index 0.
    const IntCase cases[] = {
        {"ClampNoRef(5, 0, 3)", [] { return IntegerExt::ClampNoRef(5, 0, 3); }, 3},
        {"ClampNoRef(-5, 0, 3)", [] { return IntegerExt::ClampNoRef(-5, 0, 3); }, 0},
        {"Clamp0NoRef(-2)", [] { return IntegerExt::Clamp0NoRef(-2); }, 0},
        {"Clamp0NoRef(9, 4)", [] { return IntegerExt::Clamp0NoRef(9, 4); }, 4},
        {"Clamp0 by reference",
         [] {
             int i = -3;
             // The call's result is ignored and the variable returned, which proves that the
             // change is made in place.
             IntegerExt::Clamp0(i);
             return i;
         },
         0},
        {"Clamp0 with max by reference",
         [] {
             int i = 8;
             IntegerExt::Clamp0(i, 5);
             return i;
         },
         5},
        {"Clamp by reference",
         [] {
             int i = 8;
             return IntegerExt::Clamp(i, 1, 2);
         },
         2},
        {"MapAsIndex(7, 1, 5)", [] { return IntegerExt::MapAsIndex(7, 1, 5); }, 2},
        {"MapAsIndex(7, 2, 3): 3.5 mod 3", [] { return IntegerExt::MapAsIndex(7, 2, 3); }, 0},
        {"MapAsIndex(9, 0.5, 4): 18 mod 4", [] { return IntegerExt::MapAsIndex(9, 0.5f, 4); }, 2},
        {"MapAsIndex(-1, 1, 4) wraps", [] { return IntegerExt::MapAsIndex(-1, 1, 4); }, 3},
        {"MapAsIndex(-4, 1, 4)", [] { return IntegerExt::MapAsIndex(-4, 1, 4); }, 0},
        {"MapAsIndex(-3, 2, 4): -1.5 wraps", [] { return IntegerExt::MapAsIndex(-3, 2, 4); }, 2},
        {"MapAsIndex with step 0", [] { return IntegerExt::MapAsIndex(3, 0, 4); }, 0},
        {"MapAsIndex with length 0", [] { return IntegerExt::MapAsIndex(3, 1, 0); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.op(), c.expected) << c.what;
    }
}

TEST(IntegerExtTest, DigitsAndSizes) {
    // Digits come most significant first, and zeros inside the number are kept.
    EXPECT_EQ(IntegerExt::GetDigits(9051), (std::vector<int>{9, 0, 5, 1}));
    EXPECT_EQ(IntegerExt::GetDigits(7), (std::vector<int>{7}));
    // Zero and negative numbers have no digits here, so callers must be ready for an empty list.
    EXPECT_TRUE(IntegerExt::GetDigits(0).empty());
    EXPECT_TRUE(IntegerExt::GetDigits(-12).empty());

    // The unit moves up as soon as the amount in the next unit rounds to 1, not when it reaches 1:
    // 600 / 1024 is about 0.59, so it shows as 0.6KB. Within the unit, one decimal is kept and
    // thousands are grouped: 2^60 bytes are 1024 × 2^50, shown as 1,024.0PB.
    const struct {
        std::int64_t bytes;
        const char* expected;
    } sizes[] = {
        {0, "0.0Bytes"},
        {512, "512.0Bytes"}, // 0.5 rounds to 0
        {600, "0.6KB"},      // 0.59 rounds to 1
        {1536, "1.5KB"},
        {1000000, "1.0MB"}, // 0.95 MB rounds to 1, so it is shown in MB
        {1048576, "1.0MB"},
        {std::int64_t{1} << 40, "1.0TB"},
        {std::int64_t{1} << 59, "512.0PB"},
        {std::int64_t{1} << 60, "1,024.0PB"}, // no unit past PB: stays in PB
        {std::numeric_limits<std::int64_t>::max(), "8,192.0PB"},
        {1280, "1.3KB"}, // an exact tie rounds away from zero
    };
    for (const auto& s : sizes) {
        EXPECT_EQ(IntegerExt::FormatAsSize(s.bytes), s.expected) << s.bytes;
    }
}

TEST(LayerMaskExtTest, BitsAndSingleLayer) {
    // Layer n is bit n, so layer 3 is 8 and layer 31 is the sign bit, which makes the mask the
    // lowest int. A layer outside 0..31 leaves the mask as it was. GetSingleLayer behaves like a
    // base-2 logarithm cut to an integer: 6 gives about 2.58, so 2. It expects one set bit; an
    // empty mask gives -1.
    const IntCase cases[] = {
        {"AddLayer(0, 3)", [] { return LayerMaskExt::AddLayer(0, 3); }, 8},
        {"AddLayer(0, 31)", [] { return LayerMaskExt::AddLayer(0, 31); }, std::numeric_limits<int>::min()},
        {"AddLayer outside 0..31", [] { return LayerMaskExt::AddLayer(5, 32); }, 5},
        {"RemoveLayer(12, 2)", [] { return LayerMaskExt::RemoveLayer(12, 2); }, 8},
        {"RemoveLayer(-1, 31)", [] { return LayerMaskExt::RemoveLayer(-1, 31); },
         std::numeric_limits<int>::max()},
        {"ToggleLayer(8, 3)", [] { return LayerMaskExt::ToggleLayer(8, 3); }, 0},
        {"ToggleLayer(8, -1)", [] { return LayerMaskExt::ToggleLayer(8, -1); }, 8},
        {"GetSingleLayer(1)", [] { return LayerMaskExt::GetSingleLayer(1); }, 0},
        {"GetSingleLayer(1 << 9)", [] { return LayerMaskExt::GetSingleLayer(1 << 9); }, 9},
        {"GetSingleLayer(1 << 30)", [] { return LayerMaskExt::GetSingleLayer(1 << 30); }, 30},
        {"GetSingleLayer(6) truncates", [] { return LayerMaskExt::GetSingleLayer(6); }, 2},
        {"GetSingleLayer(2^24 - 1) rounds up in single precision",
         [] { return LayerMaskExt::GetSingleLayer((1 << 24) - 1); }, 24},
        {"GetSingleLayer(0)", [] { return LayerMaskExt::GetSingleLayer(0); }, -1},
        {"GetSingleLayer(bit 31)",
         [] { return LayerMaskExt::GetSingleLayer(std::numeric_limits<int>::min()); }, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.op(), c.expected) << c.what;
    }
    // A logarithm that came out slightly low would be cut to the layer below, so each bit is
    // tried. The loop ends at 30 because bit 31 is the sign bit, which has its own row above.
    for (int layer = 0; layer < 31; ++layer) {
        EXPECT_EQ(LayerMaskExt::GetSingleLayer(1 << layer), layer);
    }
    EXPECT_TRUE(LayerMaskExt::ContainsLayer(8, 3));
    EXPECT_FALSE(LayerMaskExt::ContainsLayer(8, 2));
    // Every bit of -1 is set, yet layer 40 is not contained: the range is checked, since shifting
    // an int by 40 is undefined.
    EXPECT_FALSE(LayerMaskExt::ContainsLayer(-1, 40));
    EXPECT_TRUE(LayerMaskExt::ContainsLayer(-1, 31));
}

} // namespace
