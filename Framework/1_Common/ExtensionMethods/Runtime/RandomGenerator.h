#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace Tavrin::Core::Runtime {

// A seedable uniform generator, the kind the helpers draw from. Seeded from the clock unless a seed
// is given.
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed) : m_engine(seed) {}
    explicit RandomGenerator(std::optional<std::uint32_t> seed);

    // Non-negative, below 2^31 − 1.
    int Next();
    // 0 ≤ n < max (0 when max ≤ 0).
    int Next(int max);
    // min ≤ n < max (min when max ≤ min).
    int Next(int min, int max);
    // min ≤ n ≤ max (min when max < min).
    int NextInclusive(int min, int max);
    // 0 ≤ n < max for 64-bit spans (0 when max ≤ 0).
    std::int64_t NextInt64(std::int64_t max);
    // Uniform in [0, 1).
    double NextDouble();

    static std::uint32_t ClockSeed();

private:
    std::mt19937 m_engine;
};

} // namespace Tavrin::Core::Runtime
