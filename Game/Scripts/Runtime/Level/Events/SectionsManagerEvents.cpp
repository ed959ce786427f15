#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"

namespace Game::Scripts::Runtime::Level {

Tavrin::Core::Runtime::MulticastEvent<>& SectionsManagerEvents::LevelFailed() {
    static Tavrin::Core::Runtime::MulticastEvent<> levelFailed;
    return levelFailed;
}

} // namespace Game::Scripts::Runtime::Level
