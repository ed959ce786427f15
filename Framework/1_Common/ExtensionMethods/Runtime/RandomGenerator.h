#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace Tavrin::Core::Runtime {

// A seedable uniform generator, the kind the helpers draw from. One made without a seed takes its
// seed from the engine's random source, so that a run started with the same seed repeats.
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed) : m_engine(seed) {}
    explicit RandomGenerator(std::optional<std::uint32_t> seed);

    // The generator of the shared helpers: it draws from the engine's random source itself
    // (Engine::Random), so its draws follow that source's seed. Main thread only.
    static RandomGenerator& Shared();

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

private:
    struct EngineSource {};
    explicit RandomGenerator(EngineSource) : m_fromEngine(true) {}
    std::mt19937& Source();

    std::mt19937 m_engine;
    // Draws from Engine::Random instead of m_engine; a flag rather than a pointer keeps copies sound.
    bool m_fromEngine = false;
};

} // namespace Tavrin::Core::Runtime
