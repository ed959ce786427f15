#pragma once

#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionEventType.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// One timed event of a transition path. The section transition names it as its nested
// TimeEventDefinition; it lives here so that the movers along a path need nothing of the sections.
struct TimeEventDefinition {
    /// Where along the path the event fires (0 start, 1 end).
    float TimeAtPath = 0;
    TransitionEventType Type = TransitionEventType::Undefined;

    friend bool operator==(const TimeEventDefinition&, const TimeEventDefinition&) = default;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
