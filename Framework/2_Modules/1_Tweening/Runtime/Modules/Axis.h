#pragma once

#include <cstdint>

namespace Tavrin::Tweening::Runtime {

// Axes a module leaves alone.
enum class Axis : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4 };

constexpr Axis operator|(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Axis operator&(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool HasAxis(Axis value, Axis axis) {
    return (value & axis) != Axis::None;
}

// What a position or rotation module moves.
enum class TranslationTarget : int { Transform = 0, Rigidbody = 1 };

} // namespace Tavrin::Tweening::Runtime
