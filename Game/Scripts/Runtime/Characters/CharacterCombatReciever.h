/*
 * Declares the receiver that sits on the animator's object and passes animation events on to
 * whoever subscribed to its two multicast events.
 */
#pragma once

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationEventsReceiver.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Characters {

// Turns the attack and walk animations' events into attack and moving-state events.
class CharacterCombat::Reciever : public AnimationEventsReceiver {
public:
    // Carries true when a step starts moving the character and false when it stops.
    Tavrin::Core::Runtime::MulticastEvent<bool> MovingStateChanged;
    Tavrin::Core::Runtime::MulticastEvent<> Attack;

    // Called by animation events.
    void OnAttack() { Attack.Raise(); }
    void StartMoving() { MovingStateChanged.Raise(true); }
    void StopMoving() { MovingStateChanged.Raise(false); }

    bool OnAnimationEvent(const Engine::AnimationEvent& e) override;
    // Both events are emptied, so listeners of the rig's former character are not called for the
    // next one; an event added to this class has to be cleared here as well.
    void ClearSubscriptions() override {
        MovingStateChanged.Clear();
        Attack.Clear();
    }

    static void Reflect(Engine::TypeBuilder<Reciever>& type);
};

} // namespace Game::Scripts::Runtime::Characters
