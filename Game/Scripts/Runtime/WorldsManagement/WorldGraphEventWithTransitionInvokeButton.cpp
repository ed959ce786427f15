/*
 * Runs a level reload or a load of the next level, with transition, from a button click, and shows
 * through the canvas group whether that is possible now. OnCreate finds the components and
 * connects the click; between enable and disable the level's load events lead to UpdateState,
 * which recomputes everything from the world graph managers. Call then starts the operation chosen
 * by _type.
 */
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphEventWithTransitionInvokeButton.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/StringExt.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

namespace Game::Scripts::Runtime::WorldsManagement {

using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;
using Self = WorldGraphEventWithTransitionInvokeButton;

ENGINE_REFLECT(WorldGraphEventWithTransitionInvokeButton::Type) {
    using T = WorldGraphEventWithTransitionInvokeButton::Type;
    type.Name("Game.Scripts.Runtime.WorldsManagement.WorldGraphEventWithTransitionInvokeButton.Type")
        .Module("Game.Scripts.Runtime")
        .Value("Reload", T::Reload)
        .Value("LoadNext", T::LoadNext);
}

void Self::Reflect(Engine::TypeBuilder<Self>& type) {
    type.Name("Game.Scripts.Runtime.WorldsManagement.WorldGraphEventWithTransitionInvokeButton")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Button>()
        .Requires<Engine::CanvasGroup>()
        .Field("_type", &Self::_type)
        .Field("_disabledAlpha", &Self::_disabledAlpha);
}
ENGINE_REFLECT_MEMBER(WorldGraphEventWithTransitionInvokeButton);

void Self::OnCreate() {
    // The references are kept so that UpdateState need not search for the canvas group each time;
    // OnCreate has to run before it for the group to be set.
    _button.Reset(GetComponent<Engine::Button>());
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick.ConnectScoped([this] { Call(); });
    }
    _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
}

void Self::OnDestroy() {
    _click.Disconnect();
}

void Self::OnEnable() {
    // Subscribed with this as the key, which is what OnDisable uses to remove both handlers; the
    // lambdas capture this and must not outlive it.
    WorldGraphManager::Level().AfterLoad.Subscribe(
        this, [this](WorldGraphManager*, SceneHandle*, Engine::Scene) { UpdateState(); });
    WorldGraphManager::Level().BeforeLoad.Subscribe(
        this, [this](WorldGraphManager*, SceneHandle*) { UpdateState(); });
    // Loads that began or ended while disabled raised no handler here, so the state is worked out
    // afresh.
    UpdateState();
}

void Self::OnDisable() {
    WorldGraphManager::Level().AfterLoad.Unsubscribe(this);
    WorldGraphManager::Level().BeforeLoad.Unsubscribe(this);
}

void Self::UpdateState() {
    // Starts as off, so without a current manager the button is dimmed and not interactable.
    bool on = false;
    if (WorldGraphManager* manager = WorldGraphManager::CurrentManager()) {
        // A load of either the level or the environment is enough to turn the button off.
        on = !WorldGraphManager::Level().Loading() && !WorldGraphManager::Environment().Loading();
        SceneHandle* next = nullptr;
        if (on && _type == Type::LoadNext) {
            // LoadNext also needs a next level to exist. Only the returned flag is used; the
            // handle is a required output and is discarded. Reload skips this test.
            on = manager->TryGetNextLevel(next);
        }
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(on);
        group->SetAlpha(on ? 1.0f : _disabledAlpha);
    }
}

void Self::Call() {
    // Checked again because the click is connected from creation to destruction, independently of
    // the last UpdateState.
    if (!WorldGraphManager::CurrentManager()) {
        Engine::Log::Info(
            Tavrin::Core::Runtime::StringExt::Bold("WorldGraphEventWithTransitionInvokeButton") +
            ": can't invoke event, current manager is null");
        return;
    }
    switch (_type) {
    case Type::Reload:
        WorldGraphWithTransition::ReloadLevel();
        break;
    case Type::LoadNext:
        WorldGraphWithTransition::LoadNextLevel();
        break;
    }
}

} // namespace Game::Scripts::Runtime::WorldsManagement
