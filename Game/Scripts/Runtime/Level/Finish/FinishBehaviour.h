#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Runtime::Characters {
class Player;
}

namespace Game::Scripts::Runtime::Level::Finish {

// The level's finish sequence after its last section. No sequence is set up yet: it is never valid,
// so the sections manager never runs it.
class FinishBehaviour : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<FinishBehaviour>& type);

    bool ValidBehaviour() const { return false; }
    // Moves the player through the finish; ends at once while no sequence is set up.
    Engine::Routine Transition(Engine::Ref<Characters::Player> player, bool immediate);

    // Raised when the enable switch changes before the level started.
    Tavrin::Core::Runtime::MulticastEvent<> onEnableChenged;
};

} // namespace Game::Scripts::Runtime::Level::Finish
