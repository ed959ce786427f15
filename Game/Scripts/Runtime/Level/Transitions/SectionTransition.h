#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TimeEventDefinition.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// Moves the player from its section to the connected one along a path.
class SectionTransition : public Engine::Component {
public:
    using TimeEventDefinition = Transitions::TimeEventDefinition;

    static void Reflect(Engine::TypeBuilder<SectionTransition>& type);
};

} // namespace Game::Scripts::Runtime::Level::Transitions
