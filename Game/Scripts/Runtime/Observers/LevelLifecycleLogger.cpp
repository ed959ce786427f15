/*
 * Builds one log line per lifecycle step, made of the observer's owner, the step and, when there
 * is one, the current level's name.
 */
#include "Game/Scripts/Runtime/Observers/LevelLifecycleLogger.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Game::Scripts::Runtime::Observers {

void LevelLifecycleLogger::Reflect(Engine::TypeBuilder<LevelLifecycleLogger>& type) {
    type.Name("Game.Scripts.Runtime.Observers.LevelLifecycleLogger")
        .Module("Game.Scripts.Runtime")
        .Base<GameObservers::GameObserver>();
}
ENGINE_REFLECT_MEMBER(LevelLifecycleLogger);

// For an owner named Observers and a level named Level1, the step "Level started" gives
// "LevelLifecycleLogger (Observers): Level started (Level1)". Without a level handle the last
// bracket is left out.
void LevelLifecycleLogger::Write(const std::string& step) const {
    using Tavrin::SceneManagement::Runtime::WorldGraphManager;
    std::string message = step;
    // The level slot names the level being unloaded, loaded or played.
    if (auto* handle = WorldGraphManager::Level().Handle()) {
        message += fmt::format(" ({0})", handle->Name());
    }
    Engine::Log::Info(fmt::format("{0} ({1}): {2}", "LevelLifecycleLogger", Owner().Name(), message));
}

} // namespace Game::Scripts::Runtime::Observers
