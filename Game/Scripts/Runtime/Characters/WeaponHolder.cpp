/*
 * Registers a component that adds no fields of its own; its presence on an object is all it tells.
 */
#include "Game/Scripts/Runtime/Characters/WeaponHolder.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

void WeaponHolder::Reflect(Engine::TypeBuilder<WeaponHolder>& type) {
    type.Name("Game.Scripts.Runtime.Characters.WeaponHolder")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(WeaponHolder);

} // namespace Game::Scripts::Runtime::Characters
