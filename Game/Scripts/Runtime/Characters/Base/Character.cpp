/*
 * Looks up the ragdoll and animation modules once, when the character is created, and keeps plain
 * pointers to them; a module added to the object later is not picked up.
 */
#include "Game/Scripts/Runtime/Characters/Base/Character.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

void Character::Reflect(Engine::TypeBuilder<Character>& type) {
    type.Name("Character").Module("Game.Scripts.Runtime").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Character);

void Character::OnCreate() {
    m_ragdoll = GetComponent<Game::Scripts::Runtime::Characters::ActiveRagdoll>();
    m_animations = GetComponent<Game::Scripts::Runtime::Characters::AnimationsController>();
}
