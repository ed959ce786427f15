/*
 * Registers the cleaner and its source property with reflection; the high execution order is what
 * places it behind components with lower ones.
 */
#include "Game/Scripts/Runtime/Binding/ComponentReferenceLinkCleaner.h"

namespace Game::Scripts::Runtime {

void ComponentReferenceLinkCleaner::Reflect(Engine::TypeBuilder<ComponentReferenceLinkCleaner>& type) {
    type.Name("Game.Scripts.Runtime.ComponentReferenceLinkCleaner")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(9999)
        .Field("_source", &ComponentReferenceLinkCleaner::_source);
}
ENGINE_REFLECT_MEMBER(ComponentReferenceLinkCleaner);

} // namespace Game::Scripts::Runtime
