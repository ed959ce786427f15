#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"

#include <chrono>
#include <limits>

namespace Tavrin::Core::Runtime {

std::uint32_t RandomGenerator::ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

RandomGenerator::RandomGenerator() : m_engine(ClockSeed()) {}

RandomGenerator::RandomGenerator(std::optional<std::uint32_t> seed) : m_engine(seed ? *seed : ClockSeed()) {}

int RandomGenerator::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int RandomGenerator::Next(int max) {
    return Next(0, max);
}

int RandomGenerator::Next(int min, int max) {
    if (max <= min) {
        return min;
    }
    // 64-bit span so that the full int range has no overflow.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    std::uniform_int_distribution<std::int64_t> dist(0, span - 1);
    return static_cast<int>(min + dist(m_engine));
}

int RandomGenerator::NextInclusive(int min, int max) {
    if (max < min) {
        return min;
    }
    std::uniform_int_distribution<std::int64_t> dist(min, max);
    return static_cast<int>(dist(m_engine));
}

std::int64_t RandomGenerator::NextInt64(std::int64_t max) {
    if (max <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<std::int64_t>(0, max - 1)(m_engine);
}

double RandomGenerator::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

} // namespace Tavrin::Core::Runtime
