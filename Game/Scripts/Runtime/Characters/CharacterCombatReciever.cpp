/*
 * Routes animation events to the receiver's methods by function name.
 */
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

void CharacterCombat::Reciever::Reflect(Engine::TypeBuilder<Reciever>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterCombat.Reciever")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(CharacterCombat::Reciever);

// The names must match the ones in the clips exactly, including case. Any other name raises
// nothing and returns false, which tells the caller that the event was not handled here.
bool CharacterCombat::Reciever::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "OnAttack") {
        OnAttack();
    } else if (e.functionName == "StartMoving") {
        StartMoving();
    } else if (e.functionName == "StopMoving") {
        StopMoving();
    } else {
        return false;
    }
    return true;
}

} // namespace Game::Scripts::Runtime::Characters
