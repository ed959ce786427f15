/*
 * After a level load, each entry that its graph list lets through copies its source at once and
 * again on every change. The level's start, its unload and the observer's destruction all end this
 * through StopFollowing. Subscriptions hold the address of an Entry inside the vector, so the
 * vector must not be resized or reordered while entries are followed.
 */
#include "Game/Scripts/Runtime/Observers/OutGameplayCacher.h"

#include <algorithm>

#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Game::Scripts::Runtime::Observers {

using Tavrin::SceneManagement::Runtime::WorldGraph;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

ENGINE_REFLECT(OutGameplayCacher::Entry) {
    using E = OutGameplayCacher::Entry;
    type.Name("Game.Scripts.Runtime.Observers.OutGameplayCacher.Entry")
        .Module("Game.Scripts.Runtime")
        .Field("_original", &E::_original)
        .Field("_cache", &E::_cache)
        .Field("_worldGraphWhiteList", &E::_worldGraphWhiteList);
}

void OutGameplayCacher::Reflect(Engine::TypeBuilder<OutGameplayCacher>& type) {
    type.Name("Game.Scripts.Runtime.Observers.OutGameplayCacher")
        .Module("Game.Scripts.Runtime")
        .Base<GameObservers::GameObserver>()
        .Field("_cacheEntries", &OutGameplayCacher::_cacheEntries);
}
ENGINE_REFLECT_MEMBER(OutGameplayCacher);

void OutGameplayCacher::OnAfterLevelLoad() {
    WorldGraphManager* manager = WorldGraphManager::CurrentManager();
    WorldGraph* current = manager ? manager->CurrentGraph() : nullptr;
    for (Entry& entry : _cacheEntries) {
        if (entry._worldGraphWhiteList.Enabled) {
            const auto& list = entry._worldGraphWhiteList.Value;
            // With no current graph, an entry with an enabled list is skipped; a disabled list
            // lets every graph through.
            if (!current || std::find(list.begin(), list.end(), current) == list.end()) {
                continue;
            }
        }
        // Catches up with changes made while the entry was not followed.
        entry.Copy();
        entry._original.VoidValueChanged().Subscribe<&Entry::Copy>(&entry);
    }
}

void OutGameplayCacher::StopFollowing() {
    // Also visits entries the graph list skipped, and can run at start and again at unload, so
    // Unsubscribe has to accept a handler that is not there.
    for (Entry& entry : _cacheEntries) {
        // An unbound entry never subscribed; it must not stop the others from letting go.
        if (entry._original.HasReference()) {
            entry._original.VoidValueChanged().Unsubscribe<&Entry::Copy>(&entry);
        }
    }
}

} // namespace Game::Scripts::Runtime::Observers
