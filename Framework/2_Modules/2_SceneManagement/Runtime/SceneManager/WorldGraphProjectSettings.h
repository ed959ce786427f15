#pragma once

#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/ISceneManagerModule.h"

namespace Tavrin::SceneManagement::Runtime {

class WorldGraph;
class SceneHandle;
class PreloadingModulesConstructor;
class WorldGraphManager;

// The scene flow's project settings: whether and how the start-up sequence runs.
class WorldGraphProjectSettings
    : public ProjectSettings::Runtime::ProjectSettingsAsset<WorldGraphProjectSettings> {
public:
    static constexpr ProjectSettings::Runtime::ProjectSettingsAttribute Attribute{"WorldGraph"};

    bool ExecuteInitSequence() const { return _executeInitSequence; }
    void SetExecuteInitSequence(bool value) { _executeInitSequence = value; }
    WorldGraph* InitGraph() const { return _initGraph; }
    void SetInitGraph(WorldGraph* graph) { _initGraph = graph; }
    bool ExecutePreloading() const { return _executePreloading; }
    void SetExecutePreloading(bool value) { _executePreloading = value; }
    SceneHandle* PreloadingScene() const { return _preloadingScene; }
    void SetPreloadingScene(SceneHandle* handle) { _preloadingScene = handle; }
    PreloadingModulesConstructor* PreloadingConstructor() const { return _preloadingConstructor; }
    void SetPreloadingConstructor(PreloadingModulesConstructor* constructor) {
        _preloadingConstructor = constructor;
    }
    bool UseGraphs() const { return _useGraphManagers; }
    void SetUseGraphs(bool value) { _useGraphManagers = value; }
    const std::vector<WorldGraphManager*>& Managers() const { return _managers; }
    std::vector<WorldGraphManager*>& EditManagers() { return _managers; }

    // The managers in array order when the graph managers take part, else nothing.
    std::vector<ISceneManagerModule*> GetSceneManagerModules() const;

    static void Reflect(Engine::TypeBuilder<WorldGraphProjectSettings>& type);

private:
    /// Run the start-up sequence at all.
    bool _executeInitSequence = false;
    /// The graph whose linear chain gives the start scenes.
    WorldGraph* _initGraph = nullptr;
    /// Load the preloading scene alone and run its steps before the start scenes.
    bool _executePreloading = false;
    /// The preloading scene.
    SceneHandle* _preloadingScene = nullptr;
    /// How the preloading steps run.
    PreloadingModulesConstructor* _preloadingConstructor = nullptr;
    /// The world graph managers take part.
    bool _useGraphManagers = false;
    /// The world graph managers, in module order.
    std::vector<WorldGraphManager*> _managers;
};

} // namespace Tavrin::SceneManagement::Runtime
