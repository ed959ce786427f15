/*
 * Registers the component and its embedded scene model with the engine's reflection, under a name
 * string that does not follow a class rename.
 */
#include "Game/Data/Models/SceneManager/LevelEventsDispatcher.h"

namespace Game::Scripts::Runtime {

void LevelEventsDispatcher::Reflect(Engine::TypeBuilder<LevelEventsDispatcher>& type) {
    type.Name("Game.Scripts.Runtime.LevelEventsDispatcher")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_sceneManagerModel", &LevelEventsDispatcher::_sceneManagerModel);
}
ENGINE_REFLECT_MEMBER(LevelEventsDispatcher);

} // namespace Game::Scripts::Runtime
