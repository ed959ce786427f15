/*
 * Registers the marker with reflection under its base type, with no fields, so it carries no
 * settings.
 */
#include "Game/Scripts/Runtime/Binding/StaticContainerSaveSinker.h"

namespace Game::Scripts::Runtime {

void StaticContainerSaveSinker::Reflect(Engine::TypeBuilder<StaticContainerSaveSinker>& type) {
    type.Name("Game.Scripts.Runtime.StaticContainerSaveSinker")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(StaticContainerSaveSinker);

} // namespace Game::Scripts::Runtime
