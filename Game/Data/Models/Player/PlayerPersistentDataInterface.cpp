/*
 * Describes the eight counter properties to the engine's reflection and caches each under its own
 * hash. A new property needs an entry in both methods as well as a field and a hash in the class.
 */
#include "Game/Data/Models/Player/PlayerPersistentDataInterface.h"

namespace Tavrin::MVVM::Runtime {

void PlayerPersistentDataInterface::Reflect(Engine::TypeBuilder<PlayerPersistentDataInterface>& type) {
    type.Name("Tavrin.MVVM.Runtime.PlayerPersistentDataInterface")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelInterface>()
        .Field("_levelMoney", &PlayerPersistentDataInterface::_levelMoney)
        .Field("_allMoney", &PlayerPersistentDataInterface::_allMoney)
        .Field("_levelHammers", &PlayerPersistentDataInterface::_levelHammers)
        .Field("_levelKeys", &PlayerPersistentDataInterface::_levelKeys)
        .Field("_allKeys", &PlayerPersistentDataInterface::_allKeys)
        .Field("_allHammers", &PlayerPersistentDataInterface::_allHammers)
        .Field("_skipRV", &PlayerPersistentDataInterface::_skipRV)
        .Field("_gems", &PlayerPersistentDataInterface::_gems);
}
ENGINE_REFLECT_MEMBER(PlayerPersistentDataInterface);

// Keys and hammers swap places between the Level and All entries, and every field has the same
// integer property type, so a wrong pairing would compile; match by name, not by position.
void PlayerPersistentDataInterface::CacheMembers() {
    CacheMember(_levelMoney, LevelMoneyHash);
    CacheMember(_allMoney, AllMoneyHash);
    CacheMember(_levelHammers, LevelHammersHash);
    CacheMember(_levelKeys, LevelKeysHash);
    CacheMember(_allKeys, AllKeysHash);
    CacheMember(_allHammers, AllHammersHash);
    CacheMember(_skipRV, SkipRVHash);
    CacheMember(_gems, GemsHash);
}

} // namespace Tavrin::MVVM::Runtime
