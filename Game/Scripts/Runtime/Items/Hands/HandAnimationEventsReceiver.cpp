/*
 * Turns animation events, matched by function name, into the receiver's own events.
 */
#include "Game/Scripts/Runtime/Items/Hands/HandAnimationEventsReceiver.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Items::Hands {

void HandAnimationEventsReceiver::Reflect(Engine::TypeBuilder<HandAnimationEventsReceiver>& type) {
    type.Name("Game.Scripts.Runtime.Items.Hands.HandAnimationEventsReceiver")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(HandAnimationEventsReceiver);

// The names must match exactly, capitals included. True means the event was taken; any other name
// raises nothing and returns false, which leaves it unhandled.
bool HandAnimationEventsReceiver::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "OnRecoilEnded") {
        OnRecoilEnded();
        return true;
    }
    if (e.functionName == "OnShoot") {
        OnShoot();
        return true;
    }
    return false;
}

} // namespace Game::Scripts::Runtime::Items::Hands
