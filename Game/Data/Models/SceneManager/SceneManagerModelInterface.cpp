/*
 * Registers the scene model's properties and events with reflection, caches them by hash, and
 * connects the model to the level events of WorldGraphManager. While bound, four manager events
 * each call a private handler, which raises the matching model event. The properties take no part
 * in this: neither binding nor the handlers write them.
 */
#include "Game/Data/Models/SceneManager/SceneManagerModelInterface.h"

namespace Tavrin::MVVM::Runtime {

void SceneManagerModelInterface::Reflect(Engine::TypeBuilder<SceneManagerModelInterface>& type) {
    type.Name("Tavrin.MVVM.Runtime.SceneManagerModelInterface")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelInterface>()
        .Field("_nextSceneGUID", &SceneManagerModelInterface::_nextSceneGUID)
        .Field("_completedLevelsCount", &SceneManagerModelInterface::_completedLevelsCount)
        .Field("_currentLevelNumber", &SceneManagerModelInterface::_currentLevelNumber)
        .Field("_beforeLevelLoaded", &SceneManagerModelInterface::_beforeLevelLoaded)
        .Field("_afterLevelLoaded", &SceneManagerModelInterface::_afterLevelLoaded)
        .Field("_beforeLevelCompletion", &SceneManagerModelInterface::_beforeLevelCompletion)
        .Field("_afterLevelCompletion", &SceneManagerModelInterface::_afterLevelCompletion);
}
ENGINE_REFLECT_MEMBER(SceneManagerModelInterface);

void SceneManagerModelInterface::CacheMembers() {
    CacheMember(_nextSceneGUID, NextSceneGUIDHash);
    CacheMember(_completedLevelsCount, CompletedLevelsCountHash);
    CacheMember(_currentLevelNumber, CurrentLevelNumberHash);
    CacheMember(_beforeLevelLoaded, BeforeLevelLoadedHash);
    CacheMember(_afterLevelLoaded, AfterLevelLoadedHash);
    CacheMember(_beforeLevelCompletion, BeforeLevelCompletionHash);
    CacheMember(_afterLevelCompletion, AfterLevelCompletionHash);
}

// Each subscription is made with this object's address, so the model must stay in place while
// bound, and UnbindEvents has to run before it goes away.
void SceneManagerModelInterface::BindEvents() {
    using SceneManagement::Runtime::WorldGraphManager;
    WorldGraphManager::Level().BeforeLoad.Subscribe<&SceneManagerModelInterface::OnBeforeLevelLoad>(this);
    WorldGraphManager::Level().AfterLoad.Subscribe<&SceneManagerModelInterface::OnAfterLevelLoad>(this);
    WorldGraphManager::BeforeLevelCompletion()
        .Subscribe<&SceneManagerModelInterface::OnBeforeLevelCompletion>(this);
    WorldGraphManager::AfterLevelCompletion().Subscribe<&SceneManagerModelInterface::OnAfterLevelCompletion>(
        this);
}

// Mirrors BindEvents entry by entry: the same handler and the same object address name what to
// remove. A handler added to one list only would either stay connected after the model is
// destroyed or never be called.
void SceneManagerModelInterface::UnbindEvents() {
    using SceneManagement::Runtime::WorldGraphManager;
    WorldGraphManager::Level().BeforeLoad.Unsubscribe<&SceneManagerModelInterface::OnBeforeLevelLoad>(this);
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&SceneManagerModelInterface::OnAfterLevelLoad>(this);
    WorldGraphManager::BeforeLevelCompletion()
        .Unsubscribe<&SceneManagerModelInterface::OnBeforeLevelCompletion>(this);
    WorldGraphManager::AfterLevelCompletion()
        .Unsubscribe<&SceneManagerModelInterface::OnAfterLevelCompletion>(this);
}

} // namespace Tavrin::MVVM::Runtime
