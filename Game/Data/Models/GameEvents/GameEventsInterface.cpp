/*
 * Registers the event model's type and fields with the engine's reflection and pairs each event
 * field with the hash it is cached under.
 */
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"

namespace Tavrin::MVVM::Runtime {

void GameEventsInterface::Reflect(Engine::TypeBuilder<GameEventsInterface>& type) {
    type.Name("Tavrin.MVVM.Runtime.GameEventsInterface")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelInterface>()
        .Field("_levelStarted", &GameEventsInterface::_levelStarted)
        .Field("_playerDied", &GameEventsInterface::_playerDied)
        .Field("_levelFailed", &GameEventsInterface::_levelFailed);
}
ENGINE_REFLECT_MEMBER(GameEventsInterface);

// All three fields share one type and all hashes are integers, so a swapped pair still compiles.
void GameEventsInterface::CacheMembers() {
    CacheMember(_levelStarted, LevelStartedHash);
    CacheMember(_playerDied, PlayerDiedHash);
    CacheMember(_levelFailed, LevelFailedHash);
}

} // namespace Tavrin::MVVM::Runtime
