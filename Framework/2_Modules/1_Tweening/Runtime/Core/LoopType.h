#pragma once

namespace Tavrin::Tweening::Runtime {

// How a tween goes on when its time reaches its duration.
enum class LoopType : int {
    None = 0,     // no looping: the tween ends
    PingPong = 1, // each further loop runs back from where the last one ended
    Repeat = 2,   // each further loop starts again from the beginning
};

} // namespace Tavrin::Tweening::Runtime
