#include "Game/Scripts/Runtime/Characters/Enemies/HostageAnimationController.h"

#include "Engine/Animation/Animator.h"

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

void HostageAnimationController::OnCreate() {
    // Content that names no animator gets the first one below, as the editor would have filled in.
    if (!_controller.WasAssigned()) {
        _controller.Reset(GetComponentInChildren<Engine::Animator>(true));
    }
}

void HostageAnimationController::SetTrigger(const std::string& name) {
    if (Engine::Animator* animator = _controller.Get()) {
        animator->SetTrigger(name);
    }
}

} // namespace Game::Scripts::Runtime::Characters
