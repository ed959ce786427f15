#include "Game/Scripts/Runtime/Characters/Base/Character.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"

void Character::Reflect(Engine::TypeBuilder<Character>& type) {
    type.Name("Character").Module("Game.Scripts.Runtime").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Character);

void Character::OnCreate() {
    m_animations = GetComponent<Game::Scripts::Runtime::Characters::AnimationsController>();
}
