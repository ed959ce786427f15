#pragma once

#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

namespace Tavrin::SceneManagement::Runtime {
class WorldGraphManager;
class SceneHandle;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Runtime::UI {
class TransitionFadeScreen;
}

namespace Game::Scripts::Runtime::WorldsManagement {

// Runs a level operation behind the transition screen and takes the screen down a frame after the
// level has loaded. Lives on an object kept across scene loads.
class WorldGraphWithTransition : public Engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    // Shows the screen, runs the action once it is in, hides it after the level loaded. An action
    // that starts no load hides the screen again at once (the failure logged).
    static void ShowAndWaitLevel(std::function<void()> action);
    static void ReloadLevel();
    static void LoadNextLevel();

    static WorldGraphWithTransition* Instance() { return s_instance.Get(); }

    UI::TransitionFadeScreen* Screen() const;
    void SetScreen(UI::TransitionFadeScreen* screen);

    static void Reflect(Engine::TypeBuilder<WorldGraphWithTransition>& type);

private:
    void Run(std::function<void()> action);
    void OnShown(const std::function<void()>& action);
    void OnLevelAfterLoad(Tavrin::SceneManagement::Runtime::WorldGraphManager*,
                          Tavrin::SceneManagement::Runtime::SceneHandle*, Engine::Scene);
    Engine::Routine HideNextFrame();

    Engine::Ref<UI::TransitionFadeScreen> _transitionFadeScreen;
    bool _levelLoaded = false;

    inline static Engine::Ref<WorldGraphWithTransition> s_instance;
};

} // namespace Game::Scripts::Runtime::WorldsManagement
