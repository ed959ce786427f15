#pragma once

#include <cstdint>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"

namespace Engine {
class Button;
}

namespace Game::Scripts::Runtime::UI {

// The control a level waits for: a click starts the level through the game events, and the control
// goes away once the level has started (by this click or by anything else raising the start).
class LevelStartButton : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<LevelStartButton>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnLevelStarted();

    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;

    Engine::Ref<Engine::Button> _button;
    Engine::ScopedConnection _click;
    Engine::ScopedConnection _levelStarted;
};

} // namespace Game::Scripts::Runtime::UI
