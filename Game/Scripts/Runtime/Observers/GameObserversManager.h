#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"

namespace Tavrin::SceneManagement::Runtime {
class SceneHandle;
class WorldGraphManager;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Runtime::GameObservers {

// Turns the world graph manager's level workflow, the game-events model and the sections manager's
// failure into one ordered lifecycle for the observers below it. Starts before ordinary components.
class GameObserversManager : public Engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    // The first observer of type T, in hierarchy order.
    template <typename T>
    bool TryGetObserver(T*& observer) const {
        for (const Engine::Ref<GameObserver>& entry : _observers) {
            if (auto* typed = dynamic_cast<T*>(entry.Get())) {
                observer = typed;
                return true;
            }
        }
        observer = nullptr;
        return false;
    }

    // The observers found when the manager was created; destroyed ones read as null.
    const std::vector<Engine::Ref<GameObserver>>& Observers() const { return _observers; }
    Tavrin::MVVM::Runtime::GameEventsInterface& GameEvents() { return _gameEvents; }

    static void Reflect(Engine::TypeBuilder<GameObserversManager>& type);

private:
    using WorldGraphManager = Tavrin::SceneManagement::Runtime::WorldGraphManager;
    using SceneHandle = Tavrin::SceneManagement::Runtime::SceneHandle;

    template <void (GameObserver::*Operation)()>
    void Forward() {
        // A listener may destroy observers; a destroyed one is skipped.
        const std::vector<Engine::Ref<GameObserver>> observers = _observers;
        for (const Engine::Ref<GameObserver>& entry : observers) {
            if (GameObserver* observer = entry.Get()) {
                (observer->*Operation)();
            }
        }
    }

    void LevelStarted() { Forward<&GameObserver::OnLevelStarted>(); }
    void LevelFailed() { Forward<&GameObserver::OnLevelFailed>(); }
    void BeforeLevelUnload(WorldGraphManager*, SceneHandle*) {
        Forward<&GameObserver::OnBeforeLevelUnload>();
    }
    void BeforeLevelLoad(WorldGraphManager*, SceneHandle*) { Forward<&GameObserver::OnBeforeLevelLoad>(); }
    void AfterLevelLoad(WorldGraphManager*, SceneHandle*, Engine::Scene) {
        Forward<&GameObserver::OnAfterLevelLoad>();
    }
    void AfterLevelCompletion(WorldGraphManager*, SceneHandle*, Engine::Scene) {
        Forward<&GameObserver::OnAfterLevelCompletion>();
    }
    void BeforeLevelCompletion(WorldGraphManager*, SceneHandle*, Engine::Scene) {
        Forward<&GameObserver::OnBeforeLevelCompletion>();
    }

    /// The game-events model listened to.
    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;
    std::vector<Engine::Ref<GameObserver>> _observers;
    Engine::ScopedConnections m_connections;
};

} // namespace Game::Scripts::Runtime::GameObservers
