/*
 * Turns a click into the level-start event and hides its object when that event comes back.
 * OnClick does not hide the object itself, so a start raised elsewhere has the same effect as a
 * click. The click connection lasts from create to destroy, the event connection from enable to
 * disable.
 */
#include "Game/Scripts/Runtime/UI/LevelStartButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Selectable.h"

namespace Game::Scripts::Runtime::UI {

void LevelStartButton::Reflect(Engine::TypeBuilder<LevelStartButton>& type) {
    type.Name("Game.Scripts.Runtime.UI.LevelStartButton")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Button>()
        .Field("_gameEvents", &LevelStartButton::_gameEvents);
}
ENGINE_REFLECT_MEMBER(LevelStartButton);

void LevelStartButton::OnCreate() {
    _button = GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick.ConnectScoped([this] { OnClick(); });
    }
}

void LevelStartButton::OnEnable() {
    // The event is asked for only when a model is set; without one no connection is made.
    if (_gameEvents.Model()) {
        _levelStarted = _gameEvents.LevelStarted().Invoked().Connect<&LevelStartButton::OnLevelStarted>(this);
    }
}

void LevelStartButton::OnDisable() {
    _levelStarted.Disconnect();
}

void LevelStartButton::OnDestroy() {
    _click.Disconnect();
}

void LevelStartButton::OnClick() {
    // Hidden by the start it raises; a second click in the same frame finds it gone.
    if (Owner().ActiveInHierarchy()) {
        _gameEvents.InvokeLevelStart();
    }
}

void LevelStartButton::OnLevelStarted() {
    // Deactivation leads to OnDisable, so _levelStarted is disconnected from within its own call.
    Owner().SetActive(false);
}

} // namespace Game::Scripts::Runtime::UI
