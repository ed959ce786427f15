/*
 * Loads, finds and activates scenes through their handles, and drives the start-up sequence. Init
 * stores the settings and, when they ask for it, starts Startup on a persistent component, which
 * calls the modules around the preloading steps and the loading of the start scenes. Settings,
 * modules, pending load callbacks and the event subscription share one state object per runtime.
 * LoadSceneAsync files a callback under a path, and OnSceneLoaded takes it out and calls it.
 * Destroying the component runs Shutdown.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Startup.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesConstructor.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesManager.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManagerModuleBase.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/WorldGraphProjectSettings.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/LinearResolver.h"

namespace Tavrin::SceneManagement::Runtime {

// Inside the members of SceneManager the plain name Engine means this nested component, which is
// why the engine's namespace is written with a leading :: there.
ENGINE_REFLECT(SceneManager::Engine) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneManager.Engine")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<::Engine::Component>();
}

void SceneManagerModuleBase::Reflect(::Engine::TypeBuilder<SceneManagerModuleBase>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneManagerModuleBase")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<::Engine::Asset>()
        .Implements<ISceneManagerModule>();
}
ENGINE_REFLECT_MEMBER(SceneManagerModuleBase);

const SceneManager::LogSender SceneManager::logger{"SceneManager", "SceneManager"};

namespace {

// Folds the letters A to Z only and ignores the locale, so accented letters and other bytes must
// match exactly.
char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Under this order "Scenes/Hub" and "scenes/hub" are one key, since neither is less than the
// other. It has to fold the same way as Compare, or the map and the path comparisons would
// disagree.
struct PathLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return FoldCase(x) < FoldCase(y); });
    }
};

struct CallbackEntry {
    // Identifies one registration, since std::function objects cannot be compared with each other.
    std::uint64_t token;
    SceneLoadCallback callback;
};

// The scene manager's state lives with the runtime, so each runtime starts idle.
struct SceneManagerState : ::Engine::EngineSystem {
    WorldGraphProjectSettings* settings = nullptr;
    std::vector<ISceneManagerModule*> modules;
    // Keyed by the same path rule as the handle lookup, so a load always finds its callbacks.
    std::map<std::string, std::vector<CallbackEntry>, PathLess> loadCallbacks;
    // Incremented before use, so the first token is 1 and LoadSceneAsync can use 0 for "no
    // callback registered".
    std::uint64_t nextToken = 0;
    std::uint64_t sceneLoadedToken = 0;
    // sceneLoadedToken has a meaning only while this is true.
    bool subscribed = false;
    ::Engine::Ref<SceneManager::Engine> engine;
};

SceneManagerState& State() {
    return ::Engine::Runtime::Current().System<SceneManagerState>();
}

// Drops one registration and leaves others waiting for the same path alone. Finding no entry is
// normal, as OnSceneLoaded removes the whole entry when it fires.
void RemoveCallback(const std::string& path, std::uint64_t token) {
    auto& callbacks = State().loadCallbacks;
    auto it = callbacks.find(path);
    if (it == callbacks.end()) {
        return;
    }
    std::erase_if(it->second, [&](const CallbackEntry& e) { return e.token == token; });
    if (it->second.empty()) {
        callbacks.erase(it);
    }
}

} // namespace

void SceneManager::Engine::OnDestroy() {
    // Moved to a local first, so a handler that adds to _onDestroy does not disturb this loop. The
    // clear is needed because a moved-from vector is not guaranteed to be empty.
    auto handlers = std::move(_onDestroy);
    _onDestroy.clear();
    for (auto& handler : handlers) {
        ::Engine::Runtime::Guard(handler);
    }
}

ENGINE_STARTUP(AfterFirstScene, "scene manager") {
    SceneManager::Init();
}

void SceneManager::Init() {
    SceneManagerState& state = State();
    state.settings = WorldGraphProjectSettings::Get();
    if (!state.settings) {
        Log("The \"WorldGraph\" project settings are not loaded; the start-up sequence does not run", logger,
            ::Engine::LogType::Warning);
        return;
    }
    if (state.settings->ExecutePreloading()) {
        // The cast gives null both when no constructor is set and when it does not publish
        // purposes, and either case is skipped. Setting the text here puts the default in place
        // before the start-up sequence begins.
        if (auto* setter = dynamic_cast<IPreloadingPurposeSetter*>(state.settings->PreloadingConstructor())) {
            setter->SetPurpose(setter->GetDefaultPurpose());
        }
    }
    if (state.settings->ExecuteInitSequence()) {
        ExecuteInitSequence();
    }
}

WorldGraphProjectSettings* SceneManager::settings() {
    return State().settings;
}

void SceneManager::SetSettings(WorldGraphProjectSettings* value) {
    State().settings = value;
}

const std::vector<ISceneManagerModule*>& SceneManager::Modules() {
    return State().modules;
}

SceneManager::Engine& SceneManager::GetEngine() {
    SceneManagerState& state = State();
    if (!state.engine) {
        auto* object = ::Engine::SceneObject::Create("scene_manager_engine");
        state.engine = object->AddComponent<Engine>();
        // The object has to outlive scene changes, because Startup is still running on it when
        // TryExecutePreloading loads the preloading scene in Single mode.
        object->KeepAcrossLoads();
    }
    return *state.engine;
}

void SceneManager::ExecuteInitSequence() {
    SceneManagerState& state = State();
    // The list is filled before Startup begins, since Startup copies it. Shutdown is likewise
    // hooked up before the routine starts, so it is in place whatever a module does in Init.
    for (ISceneManagerModule* module : state.settings->GetSceneManagerModules()) {
        state.modules.push_back(module);
    }
    EnsureSubscribed();
    Engine& engine = GetEngine();
    engine._onDestroy.push_back(&SceneManager::Shutdown);
    engine.StartRoutine(Startup());
}

// Can be called repeatedly, as the flag keeps the connection single. LoadSceneAsync calls it too,
// because the settings can switch the start-up sequence off and callbacks still need the event.
void SceneManager::EnsureSubscribed() {
    SceneManagerState& state = State();
    if (!state.subscribed) {
        state.sceneLoadedToken =
            ::Engine::Runtime::Current().sceneLoaded.Connect(&SceneManager::OnSceneLoaded);
        state.subscribed = true;
    }
}

// Disconnects from the load event before any module is torn down. Null modules are skipped here,
// whereas Startup throws on them, and each Destruct gets a Guard call of its own.
void SceneManager::Shutdown() {
    SceneManagerState& state = State();
    if (state.subscribed) {
        ::Engine::Runtime::Current().sceneLoaded.Disconnect(state.sceneLoadedToken);
        state.subscribed = false;
    }
    for (ISceneManagerModule* module : state.modules) {
        if (module) {
            ::Engine::Runtime::Guard([&] { module->Destruct(); });
        }
    }
}

namespace {
// A null entry ends the sequence at the first phase. With modules A and null, A is initialised,
// then the exception leaves Startup before any start scene is loaded.
ISceneManagerModule& Checked(ISceneManagerModule* module) {
    if (!module) {
        throw ::Engine::NullReferenceError(
            "A scene manager module of the \"WorldGraph\" settings is missing");
    }
    return *module;
}
} // namespace

::Engine::Routine SceneManager::Startup() {
    // A copy: a module may look the list up while it runs.
    const std::vector<ISceneManagerModule*> modules = State().modules;
    for (ISceneManagerModule* module : modules) {
        Checked(module).Init();
    }
    // The settings are read again after all Init calls, so a module that calls SetSettings in Init
    // still decides which graph is used.
    const std::vector<SceneHandle*> startScenes = CollectStartScenes(State().settings->InitGraph());
    std::vector<std::string> initiallyLoaded;
    {
        // Taken before preloading, which can change the set of loaded scenes. Repeated paths are
        // dropped and the first order is kept, so A, B, A becomes A, B. The insert copies the
        // path, so moving it afterwards is fine.
        std::unordered_set<std::string> seen;
        for (std::string& path : GetLoadedScenesPaths()) {
            if (seen.insert(path).second) {
                initiallyLoaded.push_back(std::move(path));
            }
        }
    }
    co_await TryExecutePreloading();
    for (ISceneManagerModule* module : modules) {
        Checked(module).BeforeStartScenesLoad(initiallyLoaded);
    }
    // Filtered only now, because the preloading step may have replaced the scene that was open at
    // the start.
    LoadScenesAdditive(GetFilteredStartScene(startScenes));
    co_await ::Engine::Wait::NextFrame();
    for (ISceneManagerModule* module : modules) {
        Checked(module).AfterAllStartScenesLoaded();
    }
}

::Engine::Routine SceneManager::TryExecutePreloading() {
    WorldGraphProjectSettings* s = State().settings;
    if (!s->ExecutePreloading()) {
        co_return;
    }
    SceneHandle* scene = s->PreloadingScene();
    // A missing preloading scene is logged but does not stop the steps, which then run without a
    // scene load.
    if (!scene) {
        Log("No preloading scene is set; the preloading steps run in the scenes already loaded", logger,
            ::Engine::LogType::Error);
    } else if (!GetSceneFromHandle(scene).IsValid()) {
        LoadScene(scene, ::Engine::SceneLoadMode::Single);
        co_await ::Engine::Wait::NextFrame();
    }
    // Startup is held here until the steps end. If no constructor is set, BeginLoad throws
    // ArgumentNullError into this routine.
    co_await PreloadingModulesManager::BeginLoad(s->PreloadingConstructor());
}

std::vector<SceneHandle*> SceneManager::CollectStartScenes(const WorldGraph* graph) {
    std::vector<SceneHandle*> out;
    if (!graph) {
        return out;
    }
    for (SceneHandle* handle : LinearResolver::CollectScenes(graph, false)) {
        out.push_back(handle);
    }
    return out;
}

std::vector<SceneHandle*> SceneManager::GetFilteredStartScene(const std::vector<SceneHandle*>& startScenes) {
    std::vector<SceneHandle*> out = startScenes;
    // Only the first start scene is tested. For Hub and Yard with Hub already loaded, Yard alone
    // is returned, but with only Yard loaded both are. The empty check has to come first, because
    // front() on an empty vector is undefined.
    if (!out.empty() && GetSceneFromHandle(out.front()).IsValid()) {
        out.erase(out.begin());
    }
    return out;
}

// Matching is by path alone, not by the load that registered the callback. If two callbacks wait
// for one path, the first load of that path calls both, in the order they were registered.
void SceneManager::OnSceneLoaded(::Engine::Scene scene, ::Engine::SceneLoadMode mode) {
    auto& callbacks = State().loadCallbacks;
    auto it = callbacks.find(scene.Path());
    if (it == callbacks.end()) {
        return;
    }
    // Taken out first: a callback registered while these run waits for the next load.
    std::vector<CallbackEntry> entries = std::move(it->second);
    callbacks.erase(it);
    for (CallbackEntry& entry : entries) {
        entry.callback(scene, mode);
    }
}

::Engine::Scene SceneManager::LoadScene(const SceneHandle* handle, ::Engine::SceneLoadMode mode) {
    if (!handle) {
        throw ::Engine::ArgumentNullError("handle");
    }
    return ::Engine::Runtime::Current().LoadScene(handle->Path(), mode);
}

::Engine::Routine SceneManager::LoadSceneAsync(const SceneHandle* handle, ::Engine::SceneLoadMode mode,
                                               SceneLoadCallback onLoad) {
    if (!handle) {
        throw ::Engine::ArgumentNullError("handle");
    }
    // Kept as a copy in the routine, so the key used for removal after the wait is the one used
    // for registration, even if the handle's path has changed meanwhile.
    const std::string path = handle->Path();
    std::uint64_t token = 0;
    // Registered before the load is started, so the loaded event cannot arrive ahead of the
    // callback.
    if (onLoad) {
        EnsureSubscribed();
        SceneManagerState& state = State();
        token = ++state.nextToken;
        state.loadCallbacks[path].push_back({token, std::move(onLoad)});
    }
    auto operation = ::Engine::Runtime::Current().LoadSceneAsync(path, mode);
    co_await operation;
    // A load that failed must not leave its callback for a later load of the path.
    if (operation->Failed() && token) {
        RemoveCallback(path, token);
    }
}

::Engine::Routine SceneManager::UnloadSceneAsync(::Engine::Scene scene) {
    co_await ::Engine::Runtime::Current().UnloadSceneAsync(scene);
}

std::vector<std::string> SceneManager::GetLoadedScenesPaths() {
    std::vector<std::string> out;
    for (const ::Engine::Scene& scene : ::Engine::Runtime::Current().LoadedScenes()) {
        out.push_back(scene.Path());
    }
    return out;
}

// Loads in list order. A null handle makes LoadScene throw, so the handles after it are not
// loaded.
void SceneManager::LoadScenesAdditive(const std::vector<SceneHandle*>& handles) {
    for (SceneHandle* handle : handles) {
        LoadScene(handle, ::Engine::SceneLoadMode::Additive);
    }
}

::Engine::Scene SceneManager::GetActiveScene() {
    return ::Engine::Runtime::Current().ActiveScene();
}

::Engine::Scene SceneManager::GetSceneFromHandle(const SceneHandle* handle) {
    // Null is accepted here, unlike in LoadScene, which lets SetActiveScene log a null handle and
    // return false.
    if (!handle) {
        return {};
    }
    return ::Engine::Runtime::Current().FindSceneByPath(handle->Path());
}

bool SceneManager::SetActiveScene(::Engine::Scene scene, const SceneHandle* /*handle*/) {
    // A false result is therefore not always a failure, since it also means that nothing had to
    // change.
    if (scene == GetActiveScene()) {
        return false;
    }
    return ::Engine::Runtime::Current().SetActiveScene(scene);
}

bool SceneManager::SetActiveScene(const SceneHandle* handle) {
    const ::Engine::Scene scene = GetSceneFromHandle(handle);
    if (!scene.IsValid()) {
        Log(fmt::format("Scene for handle {0} not found!", handle ? handle->ToString() : std::string("null")),
            logger);
        return false;
    }
    return SetActiveScene(scene, handle);
}

bool SceneManager::Compare(const std::string& pathA, const std::string& pathB) {
    // The size check comes first because std::equal reads as many characters from pathB as pathA
    // has. "Scenes/Hub" equals "SCENES/hub", while "Scenes/Hub" and "Scenes/Hub2" already differ
    // in length.
    return pathA.size() == pathB.size() &&
           std::equal(pathA.begin(), pathA.end(), pathB.begin(),
                      [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

bool SceneManager::Compare(const SceneHandle* handle, const std::string& path) {
    // A null handle, or one whose scene is not in the build, matches no path, even an identical
    // one.
    return handle && handle->HasReference() && Compare(handle->Path(), path);
}

bool SceneManager::Compare(const SceneHandle* handle, ::Engine::Scene scene) {
    return Compare(handle, scene.Path());
}

std::vector<SceneHandle*> SceneManager::Except(const std::vector<SceneHandle*>& handles,
                                               const std::vector<::Engine::Scene>& scenes) {
    std::vector<std::string> paths;
    for (const ::Engine::Scene& scene : scenes) {
        paths.push_back(scene.Path());
    }
    return Except(handles, paths);
}

// Keeps the order and any repeats, and drops null handles. Handles A, null, B, B against path A
// give B, B. Whether a handle is in the build plays no part here, unlike in Compare.
std::vector<SceneHandle*> SceneManager::Except(const std::vector<SceneHandle*>& handles,
                                               const std::vector<std::string>& paths) {
    std::vector<SceneHandle*> out;
    for (SceneHandle* handle : handles) {
        if (handle && std::find(paths.begin(), paths.end(), handle->Path()) == paths.end()) {
            out.push_back(handle);
        }
    }
    return out;
}

void SceneManager::Log(const std::string& message, const ::Engine::Object* sender, ::Engine::LogType type) {
    // A null sender is still logged, as "null (null): message".
    if (!sender) {
        Log(message, LogSender{"null", "null"}, type);
        return;
    }
    Log(message, LogSender{sender->Type().Name(), sender->Name()}, type);
}

void SceneManager::Log(const std::string& message, const LogSender& sender, ::Engine::LogType type) {
    ::Engine::Log::Write(type, fmt::format("{0} ({1}): {2}", sender.typeName, sender.name, message));
}

::Engine::RoutineHandle SceneManagerModuleBase::StartRoutine(::Engine::Routine routine) {
    // Modules are assets rather than components, so their routines run on the shared engine
    // component, which is created here if it does not exist yet.
    return SceneManager::GetEngine().StartRoutine(std::move(routine));
}

} // namespace Tavrin::SceneManagement::Runtime
