/*
 * Gathers the observers below the manager, sets them up, and then forwards level events to them.
 * Events from the game-events model, the world graph manager and the sections manager each reach a
 * small handler, which calls one hook on every observer still alive. The observer list is built
 * once in OnCreate, so an observer added to the hierarchy afterwards gets no calls. The
 * connections live as long as the manager and are dropped in OnDestroy.
 */
#include "Game/Scripts/Runtime/Observers/GameObserversManager.h"

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"

namespace Game::Scripts::Runtime::GameObservers {

using Level::SectionsManagerEvents;

void GameObserversManager::Reflect(Engine::TypeBuilder<GameObserversManager>& type) {
    type.Name("Game.Scripts.Runtime.GameObservers.GameObserversManager")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-1000)
        .Field("_gameEvents", &GameObserversManager::_gameEvents);
}
ENGINE_REFLECT_MEMBER(GameObserversManager);

void GameObserversManager::OnCreate() {
    _observers.clear();
    for (GameObserver* observer : GetComponentsInChildren<GameObserver>(false)) {
        _observers.emplace_back(observer);
    }
    // Set-up takes two passes so that LateInit can rely on every other surviving observer having
    // had its Init. The null checks matter because an observer's set-up may destroy another one,
    // whose reference then reads as null.
    for (const Engine::Ref<GameObserver>& observer : _observers) {
        if (observer) {
            observer->Init(this);
        }
    }
    for (const Engine::Ref<GameObserver>& observer : _observers) {
        if (observer) {
            observer->LateInit();
        }
    }
    // An unset game-events model fails here, before any level subscription is made.
    m_connections += _gameEvents.LevelStarted().Invoked().Connect<&GameObserversManager::LevelStarted>(this);
    m_connections += _gameEvents.LevelFailed().Invoked().Connect<&GameObserversManager::LevelFailed>(this);
    // Subscribing after both passes means that no event reaches an observer through this manager
    // before its set-up is done.
    m_connections +=
        WorldGraphManager::Level().BeforeUnload.Connect<&GameObserversManager::BeforeLevelUnload>(this);
    m_connections +=
        WorldGraphManager::Level().BeforeLoad.Connect<&GameObserversManager::BeforeLevelLoad>(this);
    m_connections +=
        WorldGraphManager::Level().AfterLoad.Connect<&GameObserversManager::AfterLevelLoad>(this);
    m_connections +=
        WorldGraphManager::AfterLevelCompletion().Connect<&GameObserversManager::AfterLevelCompletion>(this);
    m_connections +=
        WorldGraphManager::BeforeLevelCompletion().Connect<&GameObserversManager::BeforeLevelCompletion>(
            this);
    // Shares its handler with the model's LevelFailed above, so either source alone is enough to
    // tell the observers.
    m_connections += SectionsManagerEvents::LevelFailed().Connect<&GameObserversManager::LevelFailed>(this);
}

// The level events outlive this manager; a model already destroyed holds none of ours.
void GameObserversManager::OnDestroy() {
    m_connections.Clear();
}

} // namespace Game::Scripts::Runtime::GameObservers
