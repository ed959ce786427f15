#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManagerModuleBase.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraphSelector.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/SceneWorkflow.h"

namespace Tavrin::SceneManagement::Runtime {

// The scene-manager module that plays the levels: it loads a level (and its environment scene)
// additively after unloading the previous pair, reloads and completes it and moves along the world
// graph. The level and environment slots, the current manager and the completion events are shared
// by every manager of the run.
class WorldGraphManager : public SceneManagerModuleBase {
public:
    using HandleEventCallback = SceneWorkflow::HandleEventCallback;
    using HandleAndSceneEventCallback = SceneWorkflow::HandleAndSceneEventCallback;

    // Where the player's level progress is kept: model properties, so that it is saved with the
    // models, or constants of the manager itself.
    struct References {
        /// The GUID of the level being loaded, or after a completion of the level that follows it.
        MVVM::Runtime::ValueProvider<MVVM::Runtime::NullableString> NextLevelGUID;
        /// How many times a level was completed.
        MVVM::Runtime::ValueProvider<std::int32_t> CompletedLevelsCount;
        /// The count taken when the level scene loaded: the number shown for the level.
        MVVM::Runtime::ValueProvider<std::int32_t> CurrentLevelNumber;

        static void Reflect(Engine::TypeBuilder<References>& type);
    };

    std::string ToString() const override { return Name(); }

    void Init() override;
    void BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) override;
    void AfterAllStartScenesLoaded() override;
    void Destruct() override {}

    WorldGraphSelector* GraphSelector() const { return _graphSelector; }
    // The resolver and graph of the selector's current context; null before Init.
    WorldGraphResolver* CurrentResolver() const;
    WorldGraph* CurrentGraph() const;
    WorldGraph* DefaultGraph() const { return _worldGraph; }
    SceneHandle* EntryLevel() const { return _entryLevel; }
    References Data() const { return _references; }

    // Starts the load routine; false (logged) while another load runs.
    bool LoadLevel(SceneHandle* levelHandle);
    // Loads the loaded level again; nothing when no level is loaded.
    void ReloadLevel();
    void LoadNextLevel();
    void LoadPreviousLevel();
    // Counts the level and stores the next one; loads nothing.
    void CompleteLevel();
    bool TryGetNextLevel(SceneHandle*& level) const;
    bool TryGetPreviousLevel(SceneHandle*& level) const;
    std::vector<WorldGraph*> GetUsedGraphs() const;

    static SceneWorkflow& Level();
    static SceneWorkflow& Environment();
    // The manager whose scenes are loaded; null between an unload and the next load callback.
    static WorldGraphManager* CurrentManager();
    static WorldGraphManager& CurrentManagerWithException();
    // A level load routine is running.
    static bool IsLoading();
    static HandleAndSceneEventCallback& BeforeLevelCompletion();
    static HandleAndSceneEventCallback& AfterLevelCompletion();
    static HandleAndSceneEventCallback& BeforeLevelReload();

    static void TryReloadLevel();
    static void TryLoadNextLevel();
    static void TryCompleteLevel();
    static void TryLoadPreviousLevel();

    // Authoring.
    void SetWorldGraph(WorldGraph* graph) { _worldGraph = graph; }
    void SetCustomGraphSelector(std::unique_ptr<WorldGraphSelector> selector) {
        _customGraphSelector = std::move(selector);
    }
    void SetLoadFromSave(bool value) { _loadFromSave = value; }
    void SetReferences(References references) { _references = std::move(references); }

    static void Reflect(Engine::TypeBuilder<WorldGraphManager>& type);

private:
    Engine::Routine LoadRoutine(SceneHandle* levelHandle);
    void OnEnvironmentLoad(Engine::Scene scene, Engine::SceneLoadMode mode);
    void OnLevelLoad(Engine::Scene scene, Engine::SceneLoadMode mode);
    std::string ReadNextLevelGUID() const;
    void WriteNextLevelGUID(const std::string& guid);
    int ReadCompletedLevelsCount() const;
    void WriteCompletedLevelsCount(int count);
    void WriteCurrentLevelNumber(int number);

    /// The default graph.
    WorldGraph* _worldGraph = nullptr;
    /// Replaces the default selector when set.
    std::unique_ptr<WorldGraphSelector> _customGraphSelector;
    /// At start-up, load the level whose GUID was saved.
    bool _loadFromSave = false;
    /// Where the level progress is kept.
    References _references;

    SceneHandle* _entryLevel = nullptr;
    WorldGraphSelector* _graphSelector = nullptr;
    std::unique_ptr<DefaultWorldGraphSelector> _defaultSelector;
};

} // namespace Tavrin::SceneManagement::Runtime
