#pragma once

namespace Tavrin::Tweening::Runtime {

// What a runner does by itself on enable, on disable and on Run (flags).
enum class AutoBehaviour : int {
    None = 0,
    Stop = 1,
    Reset = 2,
    Play = 4,
};

constexpr AutoBehaviour operator|(AutoBehaviour a, AutoBehaviour b) {
    return static_cast<AutoBehaviour>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AutoBehaviour operator&(AutoBehaviour a, AutoBehaviour b) {
    return static_cast<AutoBehaviour>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(AutoBehaviour value, AutoBehaviour flag) {
    return (value & flag) == flag;
}

} // namespace Tavrin::Tweening::Runtime
