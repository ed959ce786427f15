#pragma once

#include "Game/Scripts/Runtime/Slowmo/SlowmoConfig.h"

namespace Game::Scripts::Runtime::Slowmo {

// The only writer of the engine's time scale. Plays slow-motion curves, and stops game time while
// any time locker (an open ad, a menu that stops the game) holds it. Main thread only; the state
// lives with the running runtime.
class SlowMotion {
public:
    // Ignored while time is locked; otherwise restarts the curve from its beginning.
    static void Start(const SlowmoConfig& config);
    // The time scale keeps the value the curve had reached.
    static void Stop();
    // Stops a running curve and, unless time is locked, sets the time scale back to 1.
    static void Reset();
    // The first locker stops time and pauses a running curve; a locker already held changes nothing.
    static void AddTimeLocker(const void* locker);
    // The last release sets the time scale to 1 and resumes the curve where it stopped.
    static void RemoveTimeLocker(const void* locker);
    static bool Paused();
    // A slow-motion curve is under way (possibly paused by a lock).
    static bool Running();
};

} // namespace Game::Scripts::Runtime::Slowmo
