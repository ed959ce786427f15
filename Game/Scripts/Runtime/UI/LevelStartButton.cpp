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
        _clickToken = button->onClick.Connect([this] { OnClick(); });
    }
}

void LevelStartButton::OnEnable() {
    if (_gameEvents.Model()) {
        _gameEvents.LevelStarted().Invoked().Subscribe<&LevelStartButton::OnLevelStarted>(this);
        _subscribed = true;
    }
}

void LevelStartButton::OnDisable() {
    if (_subscribed) {
        _gameEvents.LevelStarted().Invoked().Unsubscribe<&LevelStartButton::OnLevelStarted>(this);
        _subscribed = false;
    }
}

void LevelStartButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) {
        button->onClick.Disconnect(_clickToken);
    }
}

void LevelStartButton::OnClick() {
    // Hidden by the start it raises; a second click in the same frame finds it gone.
    if (Owner().ActiveInHierarchy()) {
        _gameEvents.InvokeLevelStart();
    }
}

void LevelStartButton::OnLevelStarted() {
    Owner().SetActive(false);
}

} // namespace Game::Scripts::Runtime::UI
