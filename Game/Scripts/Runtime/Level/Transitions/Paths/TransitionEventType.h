/*
 * Names the jump moments a path event can mark, with Undefined for none.
 */
#pragma once

#include <cstdint>

namespace Game::Scripts::Runtime::Level::Transitions {

enum class TransitionEventType : std::int32_t {
    Undefined = 0,
    JumpStarted = 1,
    JumpEnding = 2,
    JumpEnded = 3,
};

} // namespace Game::Scripts::Runtime::Level::Transitions
