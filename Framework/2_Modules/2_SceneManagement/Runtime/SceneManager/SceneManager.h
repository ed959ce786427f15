#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/ISceneManagerModule.h"

namespace Tavrin::SceneManagement::Runtime {

class SceneHandle;
class WorldGraph;
class WorldGraphProjectSettings;

// Called once when the scene of the path it was registered for has loaded.
using SceneLoadCallback = std::function<void(Engine::Scene, Engine::SceneLoadMode)>;

// The framework's scene loader over the engine's own scene loading, and the owner of the start-up
// sequence: once the first scene has loaded it initialises its modules, optionally runs the
// preloading scene with its steps, loads the start scenes of the initial world graph additively and
// tells the modules before and after. Its state belongs to the running engine runtime.
class SceneManager {
public:
    // What a log line names as its sender when it is not an engine object.
    struct LogSender {
        std::string typeName;
        std::string name;
    };
    static const LogSender logger;

    // Runs the scene manager's routines; when its object goes, the shutdown handlers run.
    class Engine : public ::Engine::Component {
    public:
        std::vector<std::function<void()>> _onDestroy;
        void OnDestroy() override;
    };

    // The start-up hook, run once after the first scene has loaded.
    static void Init();

    static WorldGraphProjectSettings* settings();
    static void SetSettings(WorldGraphProjectSettings* value);
    static const std::vector<ISceneManagerModule*>& Modules();
    // The persistent "scene_manager_engine" component, made when missing.
    static Engine& GetEngine();

    static ::Engine::Scene LoadScene(const SceneHandle* handle, ::Engine::SceneLoadMode mode);
    // Registers onLoad for the handle's path, loads the scene asynchronously and ends with the load.
    static ::Engine::Routine LoadSceneAsync(const SceneHandle* handle, ::Engine::SceneLoadMode mode,
                                            SceneLoadCallback onLoad = {});
    static ::Engine::Routine UnloadSceneAsync(::Engine::Scene scene);
    // The path of each loaded scene, in the engine's scene order.
    static std::vector<std::string> GetLoadedScenesPaths();
    static void LoadScenesAdditive(const std::vector<SceneHandle*>& handles);
    static ::Engine::Scene GetActiveScene();
    // The loaded scene of the handle's path, or the empty scene.
    static ::Engine::Scene GetSceneFromHandle(const SceneHandle* handle);
    // False when the scene is already active, else the engine's answer.
    static bool SetActiveScene(::Engine::Scene scene, const SceneHandle* handle);
    // False (logged) when the handle's scene is not loaded, else as above.
    static bool SetActiveScene(const SceneHandle* handle);

    // Ordinal comparison ignoring letter case; the one rule for scene paths everywhere.
    static bool Compare(const std::string& pathA, const std::string& pathB);
    // The handle is in the build and its path compares equal.
    static bool Compare(const SceneHandle* handle, const std::string& path);
    static bool Compare(const SceneHandle* handle, ::Engine::Scene scene);
    // The handles whose path is not among the scenes' (the paths'), compared exactly.
    static std::vector<SceneHandle*> Except(const std::vector<SceneHandle*>& handles,
                                            const std::vector<::Engine::Scene>& scenes);
    static std::vector<SceneHandle*> Except(const std::vector<SceneHandle*>& handles,
                                            const std::vector<std::string>& paths);

    template <typename T>
    static bool TryGetModule(T*& module) {
        for (ISceneManagerModule* entry : Modules()) {
            if (auto* typed = dynamic_cast<T*>(entry)) {
                module = typed;
                return true;
            }
        }
        module = nullptr;
        return false;
    }

    // One log line "{type name} ({object name}): {message}".
    static void Log(const std::string& message, const ::Engine::Object* sender,
                    ::Engine::LogType type = ::Engine::LogType::Log);
    static void Log(const std::string& message, const LogSender& sender,
                    ::Engine::LogType type = ::Engine::LogType::Log);

    // The start scenes of a graph: its linear chain from the entry, empty without a graph.
    static std::vector<SceneHandle*> CollectStartScenes(const WorldGraph* graph);

private:
    static void ExecuteInitSequence();
    static ::Engine::Routine Startup();
    static ::Engine::Routine TryExecutePreloading();
    static std::vector<SceneHandle*> GetFilteredStartScene(const std::vector<SceneHandle*>& startScenes);
    static void OnSceneLoaded(::Engine::Scene scene, ::Engine::SceneLoadMode mode);
    static void EnsureSubscribed();
    static void Shutdown();
};

} // namespace Tavrin::SceneManagement::Runtime
