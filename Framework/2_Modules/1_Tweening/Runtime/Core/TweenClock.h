#pragma once

#include <cstdint>

namespace Tavrin::Tweening::Runtime {

// The part of a tween that its every step reads and writes. It sits in the tween, and in its
// engine's slot table while the tween runs in a slotted engine, so that the engine steps all its
// tweens from one array.
struct TweenClock {
    // Time into the current loop, seconds.
    float time = 0;
    // Length of one loop, seconds.
    float duration = 0;
    // +1 forwards, -1 backwards (the odd runs of a ping-pong).
    std::int8_t direction = 1;
    // Set by the engine when the next step needs nothing beyond its slot (no start, end, listener
    // or pause to handle); whatever changes the tween otherwise clears it.
    bool plain = false;
};

} // namespace Tavrin::Tweening::Runtime
