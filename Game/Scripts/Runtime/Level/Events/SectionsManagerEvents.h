#pragma once

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Runtime::Level {

// The sections manager's game-wide events, kept below the parts that listen to them (the game
// observers), so that listeners do not depend on the level code that raises them.
class SectionsManagerEvents {
public:
    // Raised once per level failure, when the player rejected the revive offer, before the game-events
    // model's level-failed event.
    static Tavrin::Core::Runtime::MulticastEvent<>& LevelFailed();
};

} // namespace Game::Scripts::Runtime::Level
