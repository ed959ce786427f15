/*
 * Registers CustomRopeBehaviour with the engine's reflection as a component of the Game module;
 * its behaviour sits in the header's inline methods.
 */
#include "Game/Scripts/Runtime/Rope/Components/CustomRopeBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime {

void CustomRopeBehaviour::Reflect(Engine::TypeBuilder<CustomRopeBehaviour>& type) {
    type.Name("Game.Scripts.Runtime.CustomRopeBehaviour").Module("Game").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(CustomRopeBehaviour);

} // namespace Game::Scripts::Runtime
