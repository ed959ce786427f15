#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Tavrin::Components::Runtime {
class Menu;
}

namespace Game::Scripts::Runtime::Tutorials {

// What the staged tutorials share: stages that the player's shots advance, started by the level
// start, and game time stopped through a time lock of their own (never by writing the time scale,
// so an ad's lock and theirs do not undo each other).
class ShotTutorial : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<ShotTutorial>& type);

    void OnEnable() override;
    void OnDisable() override;

    // The level start runs it; content cannot name methods to call.
    virtual void OnActivation() = 0;

    bool Active() const { return m_active; }
    // 1-based; 0 with no stage shown.
    int CurrentStage() const { return m_stage; }
    // It holds game time stopped, waiting for a shot.
    bool HoldsTime() const { return m_locked; }

    // Authoring from code.
    void SetMenu(Tavrin::Components::Runtime::Menu* menu);
    Tavrin::MVVM::Runtime::GameEventsInterface& GameEvents() { return _gameEvents; }

protected:
    virtual std::string_view TypeName() const = 0;
    virtual void OnShot() = 0;
    virtual void OnStopped() {}

    // Hides every stage, then shows the 1-based one (0 for none) and logs it.
    void ShowStage(const std::vector<Engine::SceneObject*>& stages, int stage);
    void Lock();
    void Unlock();
    void CloseMenu();
    // Ends the run: no stage, time released, the menu closed.
    void Finish(const std::vector<Engine::SceneObject*>& stages);

    Engine::Ref<Tavrin::Components::Runtime::Menu> _menu;
    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;

    bool m_active = false;
    int m_stage = 0;

private:
    virtual std::vector<Engine::SceneObject*> Stages() const = 0;

    bool m_locked = false;
    Engine::ScopedConnection m_shot;
    Engine::ScopedConnection m_levelStarted;
};

} // namespace Game::Scripts::Runtime::Tutorials
