/*
 * Loads the saved level of a chosen world graph manager behind the transition. The manager is
 * initialised, its resolver turns the saved level GUID into a handle, and that handle is loaded.
 */
#include "Game/Scripts/Runtime/WorldsManagement/WorldsManager.h"

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraphResolver.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Data/Models/SceneManager/LevelEventsDispatcher.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

namespace Game::Scripts::Runtime::WorldsManagement {

using Tavrin::SceneManagement::Runtime::WorldGraphManager;

void WorldsManager::Reflect(Engine::TypeBuilder<WorldsManager>& type) {
    type.Name("Game.Scripts.Runtime.WorldsManagement.WorldsManager")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_levelsManagers", &WorldsManager::_levelsManagers)
        .Field("_levelEventsDispatcher", &WorldsManager::_levelEventsDispatcher);
}
ENGINE_REFLECT_MEMBER(WorldsManager);

void WorldsManager::LoadManager(WorldGraphManager* manager) {
    if (!manager) {
        Engine::Log::Error("WorldsManager: no manager to load");
        return;
    }
    // The lambda may run later, once the screen is in, so the manager must still exist by then.
    // Each early return inside it starts no load, which lets the transition runner hide the screen
    // again if no other load is under way.
    WorldGraphWithTransition::ShowAndWaitLevel([manager] {
        manager->Init();
        Tavrin::SceneManagement::Runtime::WorldGraphResolver* resolver = manager->CurrentResolver();
        if (!resolver) {
            Engine::Log::Error("WorldsManager: the manager has no resolver");
            return;
        }
        // A manager with no saved GUID passes an empty string to the resolver.
        const auto result =
            resolver->ResolveGUID(manager->Data().NextLevelGUID.Value().value_or(std::string()));
        if (!result) {
            Engine::Log::Error("WorldsManager: the manager's saved level is not in its graph");
            return;
        }
        manager->LoadLevel(result.connectedHandle());
    });
}

} // namespace Game::Scripts::Runtime::WorldsManagement
