#pragma once

#include "Engine/Core/Math.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionEventType.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// An event of a transition placed by where it happens; the path turns it into a time along itself.
struct PositionEventDefinition {
    Engine::Vector3 WorldPosition{0};
    TransitionEventType Type = TransitionEventType::Undefined;

    friend bool operator==(const PositionEventDefinition&, const PositionEventDefinition&) = default;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
