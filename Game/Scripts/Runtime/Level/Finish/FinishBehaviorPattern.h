#pragma once

#include <memory>

#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"

namespace Game::Scripts::Runtime::Level::Finish {

// Stages the scene around a finish run: before the player moves (with the path it will take) and
// after it arrived. The finish runs both on this component, so they end with it.
class FinishBehaviorPattern : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<FinishBehaviorPattern>& type);

    virtual Engine::Routine BeforeMovement(std::shared_ptr<Transitions::TransitionPath> path) = 0;
    virtual Engine::Routine AfterMovement() = 0;
};

} // namespace Game::Scripts::Runtime::Level::Finish
