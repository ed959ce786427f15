#pragma once

#include "Engine/Core/Math.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Runtime::Level {

// The sections manager's game-wide members, kept below the parts that use them (the game observers,
// the player's camera, hostages), so that those do not depend on the level code that drives them.
class SectionsManagerEvents {
public:
    // Raised once per level failure, when the player rejected the revive offer, before the game-events
    // model's level-failed event.
    static Tavrin::Core::Runtime::MulticastEvent<>& LevelFailed();
    // Raised at most once per section of a hostage level, when only its hostages are left to complete.
    static Tavrin::Core::Runtime::MulticastEvent<>& OnlyHostagesLeft();

    // The box around the current section's enemies, recomputed by the sections manager every physics
    // step; a box of size 1 at the origin while there is none.
    static const Engine::Bounds& CurrentSectionEnemiesBounds();
    static void SetCurrentSectionEnemiesBounds(const Engine::Bounds& bounds);
    static Engine::Bounds EmptyEnemiesBounds() { return {Engine::Vector3{0}, Engine::Vector3{0.5f}}; }
};

} // namespace Game::Scripts::Runtime::Level
