/*
 * Registers the marker with reflection under its base, SceneHandleProperty; it adds no fields, so
 * its type alone carries the meaning.
 */
#include "Game/Scripts/Runtime/SceneHandles/BossMarker.h"

namespace Game::Scripts::Runtime::SceneHandles {

void BossMarker::Reflect(Engine::TypeBuilder<BossMarker>& type) {
    type.Name("Game.Scripts.Runtime.SceneHandles.BossMarker")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::SceneManagement::Runtime::SceneHandleProperty>();
}
ENGINE_REFLECT_MEMBER(BossMarker);

} // namespace Game::Scripts::Runtime::SceneHandles
