/*
 * Turns a trigger name into a call on whichever animator the hostage currently has. SetTrigger
 * asks Controller on each call and keeps no result, so an animator that turns up later is still
 * found.
 */
#include "Game/Scripts/Runtime/Characters/Enemies/HostageAnimationController.h"

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"

namespace Game::Scripts::Runtime::Characters {

void HostageAnimationController::Reflect(Engine::TypeBuilder<HostageAnimationController>& type) {
    type.Name("Game.Scripts.Runtime.Characters.HostageAnimationController")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_controller", &HostageAnimationController::_controller)
        .Field("_helpTrigger", &HostageAnimationController::_helpTrigger)
        .Field("_happyTrigger", &HostageAnimationController::_happyTrigger)
        .Field("_runTrigger", &HostageAnimationController::_runTrigger);
}
ENGINE_REFLECT_MEMBER(HostageAnimationController);

void HostageAnimationController::SetController(Engine::Animator* animator) {
    _controller.Reset(animator);
}

Engine::Animator* HostageAnimationController::Controller() const {
    // An assigned reference wins outright: its result is returned even if it is null, and the
    // fallbacks below are not tried.
    if (_controller.WasAssigned()) {
        return _controller.Get();
    }
    // Content names no animator: the character's animated rig (it comes from a pool, so no template
    // can name it), else the first animator below.
    if (AnimationsController* animations = Animations(); animations && animations->Animator()) {
        return animations->Animator();
    }
    // Last resort, which may also give null.
    return GetComponentInChildren<Engine::Animator>(true);
}

void HostageAnimationController::SetTrigger(const std::string& name) {
    // Without an animator the trigger is dropped silently, so callers such as Hostage need no
    // check of their own.
    if (Engine::Animator* animator = Controller()) {
        animator->SetTrigger(name);
    }
}

} // namespace Game::Scripts::Runtime::Characters
