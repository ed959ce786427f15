/*
 * Draws numbers either from a generator's own engine or, for the shared instance, from the
 * engine-wide random source. The drawing methods all go through Source(), which makes that choice
 * on each call.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"

#include <limits>

#include "Engine/Platform/Platform.h"

namespace Tavrin::Core::Runtime {

RandomGenerator::RandomGenerator() : m_engine(Engine::Random::Engine()()) {}

// A given seed makes the sequence repeatable and leaves the engine-wide source untouched; without
// one, a draw is taken from it.
RandomGenerator::RandomGenerator(std::optional<std::uint32_t> seed)
    : m_engine(seed ? *seed : Engine::Random::Engine()()) {}

RandomGenerator& RandomGenerator::Shared() {
    static RandomGenerator shared{EngineSource{}};
    return shared;
}

std::mt19937& RandomGenerator::Source() {
    return m_fromEngine ? Engine::Random::Engine() : m_engine;
}

int RandomGenerator::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int RandomGenerator::Next(int max) {
    return Next(0, max);
}

int RandomGenerator::Next(int min, int max) {
    // An empty range gives min without using up a draw.
    if (max <= min) {
        return min;
    }
    // 64-bit span so that the full int range has no overflow.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    // Next(3, 6) has span 3 and draws 0..2, so it returns 3, 4 or 5; max itself is excluded.
    std::uniform_int_distribution<std::int64_t> dist(0, span - 1);
    return static_cast<int>(min + dist(Source()));
}

int RandomGenerator::NextInclusive(int min, int max) {
    if (max < min) {
        return min;
    }
    std::uniform_int_distribution<std::int64_t> dist(min, max);
    return static_cast<int>(dist(Source()));
}

std::int64_t RandomGenerator::NextInt64(std::int64_t max) {
    if (max <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<std::int64_t>(0, max - 1)(Source());
}

double RandomGenerator::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(Source());
}

} // namespace Tavrin::Core::Runtime
