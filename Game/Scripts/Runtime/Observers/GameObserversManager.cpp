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
    _gameEvents.LevelStarted().Invoked().Subscribe<&GameObserversManager::LevelStarted>(this);
    _gameEvents.LevelFailed().Invoked().Subscribe<&GameObserversManager::LevelFailed>(this);
    WorldGraphManager::Level().BeforeUnload.Subscribe<&GameObserversManager::BeforeLevelUnload>(this);
    WorldGraphManager::Level().BeforeLoad.Subscribe<&GameObserversManager::BeforeLevelLoad>(this);
    WorldGraphManager::Level().AfterLoad.Subscribe<&GameObserversManager::AfterLevelLoad>(this);
    WorldGraphManager::AfterLevelCompletion().Subscribe<&GameObserversManager::AfterLevelCompletion>(this);
    WorldGraphManager::BeforeLevelCompletion().Subscribe<&GameObserversManager::BeforeLevelCompletion>(this);
    SectionsManagerEvents::LevelFailed().Subscribe<&GameObserversManager::LevelFailed>(this);
}

void GameObserversManager::OnDestroy() {
    // The level events must go whatever happens to the model's: they outlive this manager.
    WorldGraphManager::Level().BeforeUnload.Unsubscribe<&GameObserversManager::BeforeLevelUnload>(this);
    WorldGraphManager::Level().BeforeLoad.Unsubscribe<&GameObserversManager::BeforeLevelLoad>(this);
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&GameObserversManager::AfterLevelLoad>(this);
    WorldGraphManager::AfterLevelCompletion().Unsubscribe<&GameObserversManager::AfterLevelCompletion>(this);
    WorldGraphManager::BeforeLevelCompletion().Unsubscribe<&GameObserversManager::BeforeLevelCompletion>(
        this);
    SectionsManagerEvents::LevelFailed().Unsubscribe<&GameObserversManager::LevelFailed>(this);
    // An unset or already destroyed model holds none of ours.
    try {
        _gameEvents.LevelStarted().Invoked().Unsubscribe<&GameObserversManager::LevelStarted>(this);
        _gameEvents.LevelFailed().Invoked().Unsubscribe<&GameObserversManager::LevelFailed>(this);
    } catch (const Engine::NullReferenceError&) {
    }
}

} // namespace Game::Scripts::Runtime::GameObservers
