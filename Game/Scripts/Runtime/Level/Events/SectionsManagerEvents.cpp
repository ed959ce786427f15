/*
 * Holds the game-wide section events and enemy bounds in function-local statics, so each is
 * constructed on first use, whatever order other translation units initialise in.
 */
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"

namespace Game::Scripts::Runtime::Level {

namespace {
// Getter and setter share this one box; it starts as the empty box, so reading before the first
// write works.
Engine::Bounds& EnemiesBounds() {
    static Engine::Bounds bounds = SectionsManagerEvents::EmptyEnemiesBounds();
    return bounds;
}
} // namespace

Tavrin::Core::Runtime::MulticastEvent<>& SectionsManagerEvents::LevelFailed() {
    static Tavrin::Core::Runtime::MulticastEvent<> levelFailed;
    return levelFailed;
}

Tavrin::Core::Runtime::MulticastEvent<>& SectionsManagerEvents::OnlyHostagesLeft() {
    static Tavrin::Core::Runtime::MulticastEvent<> onlyHostagesLeft;
    return onlyHostagesLeft;
}

const Engine::Bounds& SectionsManagerEvents::CurrentSectionEnemiesBounds() {
    return EnemiesBounds();
}

void SectionsManagerEvents::SetCurrentSectionEnemiesBounds(const Engine::Bounds& bounds) {
    EnemiesBounds() = bounds;
}

} // namespace Game::Scripts::Runtime::Level
