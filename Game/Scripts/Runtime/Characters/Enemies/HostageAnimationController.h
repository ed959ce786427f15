/*
 * Declares the module through which Hostage plays its help, happy and run animations. The three
 * Start methods all pass a configurable name to SetTrigger.
 */
#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"

namespace Engine {
class Animator;
}

namespace Game::Scripts::Runtime::Characters {

// The hostage's three animator triggers.
class HostageAnimationController : public CharacterModule {
public:
    static void Reflect(Engine::TypeBuilder<HostageAnimationController>& type);

    void StartHelp() { SetTrigger(_helpTrigger); }
    void StartHappy() { SetTrigger(_happyTrigger); }
    void StartRun() { SetTrigger(_runTrigger); }
    void SetTrigger(const std::string& name);

    // May return null; it looks the animator up again on each call.
    Engine::Animator* Controller() const;
    void SetController(Engine::Animator* animator);
    const std::string& HelpTrigger() const { return _helpTrigger; }
    const std::string& HappyTrigger() const { return _happyTrigger; }
    const std::string& RunTrigger() const { return _runTrigger; }

protected:
    // Nothing to prepare, because the animator is looked up on use.
    void Init() override {}

private:
    Engine::Ref<Engine::Animator> _controller;
    // These names must match the triggers defined in the animator; the reflected fields can
    // override the defaults.
    std::string _helpTrigger = "Help";
    std::string _happyTrigger = "Happy";
    std::string _runTrigger = "Run";
};

} // namespace Game::Scripts::Runtime::Characters
