/*
 * Registers the abstract base of lever-driven components with reflection; it lists no fields, so
 * only its name, module and base are described here.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Activatable.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void Activatable::Reflect(Engine::TypeBuilder<Activatable>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Activatable")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Activatable);

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
