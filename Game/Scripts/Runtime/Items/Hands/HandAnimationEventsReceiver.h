/*
 * Passes animation events on to subscribers, so code that waits for a shot or the end of the
 * recoil need not know the clips.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Runtime::Items::Hands {

// Takes the hands' animation events: the clips call OnRecoilEnded and OnShoot.
class HandAnimationEventsReceiver : public Engine::Component, public Engine::IAnimationEventListener {
public:
    Tavrin::Core::Runtime::MulticastEvent<> RecoilEnded;
    Tavrin::Core::Runtime::MulticastEvent<> Shooted;

    // Public, so code can raise the event directly, without an animation clip.
    void OnRecoilEnded() { RecoilEnded.Raise(); }
    void OnShoot() { Shooted.Raise(); }

    bool OnAnimationEvent(const Engine::AnimationEvent& e) override;

    static void Reflect(Engine::TypeBuilder<HandAnimationEventsReceiver>& type);
};

} // namespace Game::Scripts::Runtime::Items::Hands
