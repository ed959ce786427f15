/*
 * Covers a level operation with the transition screen and uncovers it afterwards. A request goes
 * through the static entry point to the registered instance, which shows the screen and runs the
 * operation from the screen's callback. The instance listens to the level manager's after-load
 * event only while an operation is pending, and that event starts a routine that hides the screen.
 * With no instance or no screen, the operation still runs and the problem is logged.
 */
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"

namespace Game::Scripts::Runtime::WorldsManagement {

using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

void WorldGraphWithTransition::Reflect(Engine::TypeBuilder<WorldGraphWithTransition>& type) {
    type.Name("Game.Scripts.Runtime.WorldsManagement.WorldGraphWithTransition")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_transitionFadeScreen", &WorldGraphWithTransition::_transitionFadeScreen);
}
ENGINE_REFLECT_MEMBER(WorldGraphWithTransition);

UI::TransitionFadeScreen* WorldGraphWithTransition::Screen() const {
    return _transitionFadeScreen.Get();
}

void WorldGraphWithTransition::SetScreen(UI::TransitionFadeScreen* screen) {
    _transitionFadeScreen.Reset(screen);
}

void WorldGraphWithTransition::OnCreate() {
    s_instance.Reset(this);
}

// Clears the shared instance only if it is still this one, so destroying an old runner cannot
// unregister a newer one that replaced it.
void WorldGraphWithTransition::OnDestroy() {
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&WorldGraphWithTransition::OnLevelAfterLoad>(this);
    if (s_instance.Get() == this) {
        s_instance.Reset();
    }
}

void WorldGraphWithTransition::ShowAndWaitLevel(std::function<void()> action) {
    if (WorldGraphWithTransition* instance = Instance()) {
        instance->Run(std::move(action));
        return;
    }
    // Without the screen the level still loads, uncovered.
    Engine::Log::Error(
        "WorldGraphWithTransition: no instance, the level operation runs without a transition");
    try {
        action();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

void WorldGraphWithTransition::ReloadLevel() {
    ShowAndWaitLevel(&WorldGraphManager::TryReloadLevel);
}

void WorldGraphWithTransition::LoadNextLevel() {
    ShowAndWaitLevel(&WorldGraphManager::TryLoadNextLevel);
}

void WorldGraphWithTransition::Run(std::function<void()> action) {
    // Drops a subscription left by an earlier operation, whose after-load could otherwise hide the
    // screen while this one is fading in.
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&WorldGraphWithTransition::OnLevelAfterLoad>(this);
    UI::TransitionFadeScreen* screen = Screen();
    if (!screen) {
        Engine::Log::Error(
            "WorldGraphWithTransition: no transition screen, the level operation runs uncovered");
        OnShown(action);
        return;
    }
    // The screen may outlive this runner.
    screen->Show([self = Engine::Ref<WorldGraphWithTransition>(this), action = std::move(action)] {
        if (WorldGraphWithTransition* live = self.Get()) {
            live->OnShown(action);
        }
    });
}

void WorldGraphWithTransition::OnShown(const std::function<void()>& action) {
    // The flag is reset and the event subscribed before the action runs, because a load that
    // completes inside the action raises its after-load before the action returns.
    _levelLoaded = false;
    WorldGraphManager::Level().AfterLoad.Subscribe<&WorldGraphWithTransition::OnLevelAfterLoad>(this);
    try {
        action();
    } catch (const std::exception& e) {
        // A throwing action falls through to the check below, so the screen is still hidden when
        // nothing is loading.
        Engine::Log::Exception(e);
    }
    // A load under way (this one, or one that refused it) ends in an after-load.
    if (_levelLoaded || WorldGraphManager::IsLoading()) {
        return;
    }
    // Nothing is loading, so no after-load would ever take the screen down.
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&WorldGraphWithTransition::OnLevelAfterLoad>(this);
    Engine::Log::Error(
        "WorldGraphWithTransition: the level operation started no load, the transition is hidden");
    if (UI::TransitionFadeScreen* screen = Screen()) {
        screen->Hide();
    }
}

void WorldGraphWithTransition::OnLevelAfterLoad(WorldGraphManager*, SceneHandle*, Engine::Scene) {
    _levelLoaded = true;
    // One subscription serves one load; later loads that do not go through this runner leave the
    // screen alone.
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&WorldGraphWithTransition::OnLevelAfterLoad>(this);
    StartRoutine(HideNextFrame());
}

Engine::Routine WorldGraphWithTransition::HideNextFrame() {
    co_await Engine::Wait::NextFrame();
    // The screen is looked up again because it may have gone during the wait.
    if (UI::TransitionFadeScreen* screen = Screen()) {
        screen->Hide();
    }
}

} // namespace Game::Scripts::Runtime::WorldsManagement
