/*
 * Connects a UI button to the level commands of WorldGraphManager and keeps its look in step with
 * whether the command can run. OnCreate finds the components and hooks the click, while OnEnable
 * and OnDisable bracket the subscriptions to level loading. Level events and enabling both lead to
 * UpdateState, which sets the canvas group; a click leads to Call, which picks the manager
 * function by the configured type.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/UI/WorldGraphEventInvokeButton.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/StringExt.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Game::Scripts::Runtime {

using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

ENGINE_REFLECT(WorldGraphEventInvokeButton::Type) {
    using T = WorldGraphEventInvokeButton::Type;
    type.Name("Game.Scripts.Runtime.WorldGraphEventInvokeButton.Type")
        .Module("Game.Scripts.Runtime")
        .Value("Reload", T::Reload)
        .Value("LoadNext", T::LoadNext)
        .Value("Complete", T::Complete)
        .Value("LoadPrevious", T::LoadPrevious);
}

void WorldGraphEventInvokeButton::Reflect(Engine::TypeBuilder<WorldGraphEventInvokeButton>& type) {
    type.Name("Game.Scripts.Runtime.WorldGraphEventInvokeButton")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Button>()
        .Requires<Engine::CanvasGroup>()
        .Field("_type", &WorldGraphEventInvokeButton::_type)
        .Field("_disabledAlpha", &WorldGraphEventInvokeButton::_disabledAlpha);
}
ENGINE_REFLECT_MEMBER(WorldGraphEventInvokeButton);

void WorldGraphEventInvokeButton::OnCreate() {
    _button = GetComponent<Engine::Button>();
    if (_button) {
        // The lambda captures this, so the token is kept for OnDestroy to disconnect it; otherwise
        // a button that outlived this component would call into a destroyed object.
        _clickToken = _button->onClick.Connect([this] { Call(); });
    }
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void WorldGraphEventInvokeButton::OnDestroy() {
    if (_button) {
        _button->onClick.Disconnect(_clickToken);
    }
}

void WorldGraphEventInvokeButton::OnEnable() {
    // AfterLoad passes a scene as a third argument, which OnLevelEvent does not take, so a lambda
    // adapts it. It is registered under this, the key OnDisable uses to remove it.
    WorldGraphManager::Level().AfterLoad.Subscribe(
        this, [this](WorldGraphManager*, SceneHandle*, Engine::Scene) { UpdateState(); });
    WorldGraphManager::Level().BeforeLoad.Subscribe<&WorldGraphEventInvokeButton::OnLevelEvent>(this);
    // Events raised while the component was disabled were not received, so the state is worked out
    // again here.
    UpdateState();
}

void WorldGraphEventInvokeButton::OnDisable() {
    WorldGraphManager::Level().AfterLoad.Unsubscribe(this);
    WorldGraphManager::Level().BeforeLoad.Unsubscribe<&WorldGraphEventInvokeButton::OnLevelEvent>(this);
}

void WorldGraphEventInvokeButton::UpdateState() {
    // Both the level and the environment loader must be idle before the button can act.
    const bool free = !WorldGraphManager::Level().Loading() && !WorldGraphManager::Environment().Loading();
    bool on = false;
    if (WorldGraphManager* manager = WorldGraphManager::CurrentManager()) {
        // Only the result of the TryGet calls matters here; the level they find is discarded.
        SceneHandle* level = nullptr;
        switch (_type) {
        case Type::LoadNext:
            on = free && manager->TryGetNextLevel(level);
            break;
        case Type::LoadPrevious:
            on = free && manager->TryGetPreviousLevel(level);
            break;
        case Type::Reload:
        case Type::Complete:
            on = free;
            break;
        }
    }
    // With no current manager, on is still false, so the group is dimmed and not interactable.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(on);
        _canvasGroup->SetAlpha(on ? 1.0f : _disabledAlpha);
    }
}

void WorldGraphEventInvokeButton::Call() {
    // The manager can be gone by the time of a click, since UpdateState runs only on enabling and
    // on level events.
    if (!WorldGraphManager::CurrentManager()) {
        Engine::Log::Info(Tavrin::Core::Runtime::StringExt::Bold("WorldGraphEventInvokeButton") +
                          ": can't invoke event, current manager is null");
        return;
    }
    switch (_type) {
    case Type::Reload:
        WorldGraphManager::TryReloadLevel();
        break;
    case Type::LoadNext:
        WorldGraphManager::TryLoadNextLevel();
        break;
    case Type::Complete:
        WorldGraphManager::TryCompleteLevel();
        break;
    case Type::LoadPrevious:
        WorldGraphManager::TryLoadPreviousLevel();
        break;
    }
}

} // namespace Game::Scripts::Runtime
