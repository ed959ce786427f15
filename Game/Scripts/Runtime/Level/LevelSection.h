#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime::Level {

// One area of a level that the player fights in; its actors are told when it enters and leaves play.
class LevelSection : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<LevelSection>& type);
};

} // namespace Game::Scripts::Runtime::Level
