#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tavrin::Core::Runtime {

// 32-bit integer helpers. Parity and divisibility go through single precision on purpose (2^24 + 1
// counts as even).
struct IntegerExt {
    static constexpr std::array<const char*, 6> SizeSuffixes{"Bytes", "KB", "MB", "GB", "TB", "PB"};

    static bool IsEven(int n);
    static bool IsOdd(int n) { return !IsEven(n); }
    static bool IsDivisibleBy(int value, int by);
    static bool IsNotDivisibleBy(int value, int by) { return !IsDivisibleBy(value, by); }
    static bool IsPositive(int n) { return n > 0; }
    static bool IsPositiveOrZero(int n) { return n >= 0; }
    static bool IsNegative(int n) { return n < 0; }
    static bool IsNegativeOrZero(int n) { return n <= 0; }
    static bool IsZero(int n) { return n == 0; }
    static int& Clamp(int& i, int min, int max);
    static int ClampNoRef(int i, int min, int max);
    static int& Clamp0(int& i);
    static int Clamp0NoRef(int i) { return i < 0 ? 0 : i; }
    static int& Clamp0(int& i, int max);
    static int Clamp0NoRef(int i, int max) { return ClampNoRef(i, 0, max); }
    // floor((i / step) mod length). A negative i wraps into 0..length-1 (a negative index is of no
    // use to anyone); a step or length that gives no number maps to 0.
    static int MapAsIndex(int i, float step, int length);
    // Decimal digits, most significant first; none for n <= 0.
    static std::vector<int> GetDigits(int n);
    // "1.5KB", "512.0Bytes"; counts past the petabytes stay in "PB".
    static std::string FormatAsSize(std::int64_t bytes);
};

} // namespace Tavrin::Core::Runtime
