/*
 * Runs level loading as one coroutine over state held by the engine runtime, so the static
 * accessors and the instances work on the same two slots. Init picks a graph selector, the
 * start-up hooks find or load an entry level, and requests for the next, previous or same level
 * end in LoadLevel. That method refuses a second load, then starts LoadRoutine, which unloads the
 * old scenes, loads the environment and then the level, and lets the load callbacks fill the
 * slots. Completing a level updates the stored progress and does not itself start a load.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/WorldGraphProjectSettings.h"

namespace Tavrin::SceneManagement::Runtime {

// Registers the four authored fields. The entry level and the selector in use stay out because
// Init and the start-up hooks work them out on each run.
void WorldGraphManager::Reflect(Engine::TypeBuilder<WorldGraphManager>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.WorldGraphManager")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<SceneManagerModuleBase>()
        .Field("_worldGraph", &WorldGraphManager::_worldGraph)
        .Field("_customGraphSelector", &WorldGraphManager::_customGraphSelector)
        .Field("_loadFromSave", &WorldGraphManager::_loadFromSave)
        .Field("_references", &WorldGraphManager::_references);
}
ENGINE_REFLECT_MEMBER(WorldGraphManager);

void WorldGraphManager::References::Reflect(Engine::TypeBuilder<References>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.WorldGraphManager.References")
        .Module("Tavrin.SceneManagement.Runtime")
        .Field("NextLevelGUID", &References::NextLevelGUID)
        .Field("CompletedLevelsCount", &References::CompletedLevelsCount)
        .Field("CurrentLevelNumber", &References::CurrentLevelNumber);
}
ENGINE_REFLECT_MEMBER(WorldGraphManager::References);

namespace {

// Shared by every manager of the run; it lives with the runtime.
struct WorldGraphState : Engine::EngineSystem {
    SceneWorkflow level;
    SceneWorkflow environment;
    WorldGraphManager* currentManager = nullptr;
    // None while no load is under way: LoadLevel stores the handle of a routine that is still
    // running, and LoadRoutine resets it as its last step.
    Engine::RoutineHandle loadingOperation;
    // The load routine's first step runs inside LoadLevel, before its handle is known.
    bool loadStarting = false;
    WorldGraphManager::HandleAndSceneEventCallback beforeLevelCompletion;
    WorldGraphManager::HandleAndSceneEventCallback afterLevelCompletion;
    WorldGraphManager::HandleAndSceneEventCallback beforeLevelReload;
};

// Looked up on each call rather than cached, so the static accessors follow the current runtime.
WorldGraphState& State() {
    return Engine::Runtime::Current().System<WorldGraphState>();
}

// Missing settings count as graphs being off. That turns both start-up hooks into no-ops, while a
// direct LoadLevel call does not consult this.
bool UseGraphs() {
    const WorldGraphProjectSettings* settings = SceneManager::settings();
    return settings && settings->UseGraphs();
}

} // namespace

SceneWorkflow& WorldGraphManager::Level() {
    return State().level;
}
SceneWorkflow& WorldGraphManager::Environment() {
    return State().environment;
}
WorldGraphManager* WorldGraphManager::CurrentManager() {
    return State().currentManager;
}
WorldGraphManager& WorldGraphManager::CurrentManagerWithException() {
    if (WorldGraphManager* manager = CurrentManager()) {
        return *manager;
    }
    throw Engine::NullReferenceError(
        "No WorldGraphManager instance is active. Managers should be defined in project settings. Alos "
        "current manager may be null in between scenes loading/unloading operations");
}
bool WorldGraphManager::IsLoading() {
    const WorldGraphState& state = State();
    // Two stages are covered: loadStarting while StartRoutine has not yet returned a handle, then
    // the stored handle. Testing the handle alone would let a listener raised by the first step
    // start a second load.
    return state.loadStarting || (!state.loadingOperation.IsNone() &&
                                  Engine::Runtime::Current().IsRoutineRunning(state.loadingOperation));
}
WorldGraphManager::HandleAndSceneEventCallback& WorldGraphManager::BeforeLevelCompletion() {
    return State().beforeLevelCompletion;
}
WorldGraphManager::HandleAndSceneEventCallback& WorldGraphManager::AfterLevelCompletion() {
    return State().afterLevelCompletion;
}
WorldGraphManager::HandleAndSceneEventCallback& WorldGraphManager::BeforeLevelReload() {
    return State().beforeLevelReload;
}

// The four static shortcuts act on the manager that owns the loaded scenes, and throw when there
// is none.
void WorldGraphManager::TryReloadLevel() {
    CurrentManagerWithException().ReloadLevel();
}
void WorldGraphManager::TryLoadNextLevel() {
    CurrentManagerWithException().LoadNextLevel();
}
void WorldGraphManager::TryCompleteLevel() {
    CurrentManagerWithException().CompleteLevel();
}
void WorldGraphManager::TryLoadPreviousLevel() {
    CurrentManagerWithException().LoadPreviousLevel();
}

WorldGraphResolver* WorldGraphManager::CurrentResolver() const {
    return _graphSelector ? _graphSelector->CurrentContext().resolver.get() : nullptr;
}

WorldGraph* WorldGraphManager::CurrentGraph() const {
    return _graphSelector ? _graphSelector->CurrentContext().graph : nullptr;
}

void WorldGraphManager::Init() {
    // A custom selector wins even when a graph is assigned, and the graph may then be null.
    // Without one the graph is required, because the default selector builds its context from it.
    // _graphSelector only points at the selector; one of the two unique_ptr members owns it.
    if (_customGraphSelector) {
        _graphSelector = _customGraphSelector.get();
    } else if (!_worldGraph) {
        throw Engine::Error("Graph not assigned!.");
    } else {
        _defaultSelector = std::make_unique<DefaultWorldGraphSelector>();
        _graphSelector = _defaultSelector.get();
    }
    // Has to precede any use of CurrentContext, which throws for the default selector until its
    // context exists.
    _graphSelector->Init(this);
    const MVVM::Runtime::IValueProvider* providers[] = {
        &_references.NextLevelGUID, &_references.CompletedLevelsCount, &_references.CurrentLevelNumber};
    for (const MVVM::Runtime::IValueProvider* provider : providers) {
        // A provider in constant mode has no property to bind, so the mode is tested first. The
        // first unbound property ends the loop, so three unbound ones still log a single warning.
        if (provider->InPropertyMode() && !provider->Property()->HasReference()) {
            SceneManager::Log(
                "A level progress property is not bound; loading and completing levels will fail", this,
                Engine::LogType::Warning);
            break;
        }
    }
}

void WorldGraphManager::BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) {
    if (!UseGraphs()) {
        return;
    }
    WorldGraphResolver* resolver = CurrentResolver();
    if (!resolver) {
        return;
    }
    for (const std::string& path : initiallyLoadedScenesPaths) {
        // The resolver writes the match straight into _entryLevel, and the first path that belongs
        // to the graph wins. This only records the level; its scene is already among the initial
        // ones.
        if (resolver->TryGetHandleFromScenePath(path, _entryLevel)) {
            SceneManager::Log(fmt::format("Entry level found: \"{0}\"", path), this);
            break;
        }
    }
}

void WorldGraphManager::AfterAllStartScenesLoaded() {
    if (!UseGraphs() || !_loadFromSave) {
        return;
    }
    WorldGraphResolver* resolver = CurrentResolver();
    if (!resolver) {
        return;
    }
    // A saved level replaces the entry level found earlier. When the GUID resolves to nothing,
    // that earlier entry level stays and no load starts.
    const ResolveResult result = resolver->ResolveGUID(ReadNextLevelGUID());
    if (result) {
        _entryLevel = result.connectedHandle();
        LoadLevel(_entryLevel);
    }
}

bool WorldGraphManager::LoadLevel(SceneHandle* levelHandle) {
    if (!levelHandle) {
        throw Engine::ArgumentNullError("levelHandle");
    }
    // This also refuses a LoadLevel call made by a listener of the load in progress, so the shared
    // slots are never moved by two routines at once.
    if (IsLoading()) {
        SceneManager::Log(
            fmt::format("Level {0} cannot be loaded, due to another loading operation", levelHandle->Path()),
            this);
        return false;
    }
    WorldGraphState& state = State();
    // Listeners raised by the first step must already see the load under way.
    state.loadStarting = true;
    Engine::RoutineHandle operation;
    try {
        operation = StartRoutine(LoadRoutine(levelHandle));
    } catch (...) {
        state.loadStarting = false;
        throw;
    }
    state.loadStarting = false;
    // A load that completes without suspending has already reset loadingOperation inside
    // StartRoutine, so the finished routine's handle must not be stored over it.
    state.loadingOperation =
        Engine::Runtime::Current().IsRoutineRunning(operation) ? operation : Engine::RoutineHandle{};
    return true;
}

// The handle is used again after each suspension, for loading and for log messages, so it must
// stay valid until the routine ends.
Engine::Routine WorldGraphManager::LoadRoutine(SceneHandle* levelHandle) {
    WorldGraphState& state = State();
    SceneWorkflow& level = state.level;
    SceneWorkflow& environment = state.environment;
    try {
        // Unload the previous pair; a slot without a scene keeps its handle and raises nothing.
        SceneWorkflow* const slots[] = {&level, &environment};
        for (SceneWorkflow* slot : slots) {
            if (!slot->Scene()) {
                continue;
            }
            // Raised while the slot is still full and the current manager still set, so listeners
            // can read the handle and scene that are about to go.
            slot->BeforeUnload.Raise(this, slot->Handle());
            const Engine::Scene scene = *slot->Scene();
            // A scene that was unloaded by other means needs no second unload, but its slot still
            // has to be cleared.
            if (scene.IsLoaded()) {
                co_await SceneManager::UnloadSceneAsync(scene);
            }
            slot->Clear();
        }
        // From here until a load callback runs there is no current manager, and the static
        // shortcuts throw.
        state.currentManager = nullptr;

        // Stored before any loading, so the progress already names this level even if its scene
        // then fails to load.
        WriteNextLevelGUID(levelHandle->GUID());

        SceneHandle* environmentHandle = nullptr;
        if (levelHandle->TryGetEnvironment(environmentHandle)) {
            // The environment goes first because OnLevelLoad looks at its slot to decide which
            // scene becomes active.
            environment.InvokeBeforeLoad(this, environmentHandle);
            co_await SceneManager::LoadSceneAsync(
                environmentHandle, Engine::SceneLoadMode::Additive,
                [this](Engine::Scene scene, Engine::SceneLoadMode mode) { OnEnvironmentLoad(scene, mode); });
            // The load callback clears the loading flag through InvokeAfterLoad, so a flag still
            // set after the wait means the callback never ran and there is no scene.
            if (environment.Loading()) {
                // The level still loads without the environment it could not have.
                environment.AbandonLoad();
                SceneManager::Log(fmt::format("Environment scene {0} of level {1} could not be loaded",
                                              environmentHandle->Path(), levelHandle->Path()),
                                  this, Engine::LogType::Error);
            }
        }

        level.InvokeBeforeLoad(this, levelHandle);
        co_await SceneManager::LoadSceneAsync(
            levelHandle, Engine::SceneLoadMode::Additive,
            [this](Engine::Scene scene, Engine::SceneLoadMode mode) { OnLevelLoad(scene, mode); });
        // The same test as for the environment. An environment that did load keeps its slot, and
        // the next load unloads it.
        if (level.Loading()) {
            level.AbandonLoad();
            SceneManager::Log(fmt::format("Level {0} could not be loaded", levelHandle->Path()), this,
                              Engine::LogType::Error);
        }
    } catch (const std::exception& e) {
        // A failing workflow listener ends this load; the manager stays free for the next one. A
        // slot whose scene is still loaded keeps it, so the next load unloads it.
        for (SceneWorkflow* slot : {&level, &environment}) {
            // The flag tells how far the slot got: still loading means no scene arrived, as when a
            // BeforeLoad listener throws. If an AfterLoad listener throws, the flag is already
            // down and the scene is kept.
            if (slot->Loading()) {
                slot->AbandonLoad();
            } else if (slot->Scene() && !slot->Scene()->IsLoaded()) {
                slot->Clear();
            }
        }
        // One surviving scene is enough to keep this manager current, so the static shortcuts can
        // still reach it to start another load.
        state.currentManager = level.Scene() || environment.Scene() ? this : nullptr;
        SceneManager::Log(fmt::format("Loading level {0} failed: {1}", levelHandle->Path(), e.what()), this,
                          Engine::LogType::Exception);
    }
    state.loadingOperation = {};
}

void WorldGraphManager::OnEnvironmentLoad(Engine::Scene scene, Engine::SceneLoadMode /*mode*/) {
    WorldGraphState& state = State();
    // Set before the event is raised, so AfterLoad listeners can already use CurrentManager.
    state.currentManager = this;
    state.environment.InvokeAfterLoad(this, scene);
}

void WorldGraphManager::OnLevelLoad(Engine::Scene scene, Engine::SceneLoadMode /*mode*/) {
    WorldGraphState& state = State();
    state.currentManager = this;
    // Written before AfterLoad so that listeners read the new number. With two levels completed,
    // the third level loads with number 2, since the count is copied without adding one.
    WriteCurrentLevelNumber(ReadCompletedLevelsCount());
    state.level.InvokeAfterLoad(this, scene);
    // The environment scene becomes active when the level has one; otherwise the level scene does.
    // AfterLoad has already been raised by then, so its listeners run before the switch.
    if (state.environment.Loaded()) {
        SceneManager::SetActiveScene(*state.environment.Scene(), state.environment.Handle());
    } else if (state.level.Loaded()) {
        SceneManager::SetActiveScene(*state.level.Scene(), state.level.Handle());
    }
}

void WorldGraphManager::CompleteLevel() {
    WorldGraphState& state = State();
    SceneHandle* handle = state.level.Handle();
    const Engine::Scene scene = state.level.SceneOrEmpty();
    state.beforeLevelCompletion.Raise(this, handle, scene);
    SceneHandle* nextLevel = nullptr;
    // An empty GUID is stored when no level follows. The next level is looked up from the level
    // slot, which completion leaves unchanged, so LoadNextLevel afterwards finds the same one.
    const std::string next = TryGetNextLevel(nextLevel) ? nextLevel->GUID() : std::string();
    // Both values are written before the after event: its listeners see a count of 3 where the
    // before event's listeners saw 2.
    WriteCompletedLevelsCount(ReadCompletedLevelsCount() + 1);
    WriteNextLevelGUID(next);
    state.afterLevelCompletion.Raise(this, handle, scene);
}

void WorldGraphManager::ReloadLevel() {
    WorldGraphState& state = State();
    // An abandoned load still names its handle but has no scene, so it does not count as loaded
    // and is not reloaded here.
    if (!state.level.Loaded()) {
        return;
    }
    state.beforeLevelReload.Raise(this, state.level.Handle(), state.level.SceneOrEmpty());
    LoadLevel(state.level.Handle());
}

void WorldGraphManager::LoadNextLevel() {
    SceneHandle* next = nullptr;
    // Only a missing neighbour is logged here; a load refused because another is running is logged
    // by LoadLevel.
    if (TryGetNextLevel(next)) {
        LoadLevel(next);
    } else {
        SceneManager::Log("Next level not found", this);
    }
}

void WorldGraphManager::LoadPreviousLevel() {
    SceneHandle* previous = nullptr;
    if (TryGetPreviousLevel(previous)) {
        LoadLevel(previous);
    } else {
        SceneManager::Log("Previous level not found", this);
    }
}

bool WorldGraphManager::TryGetNextLevel(SceneHandle*& level) const {
    level = nullptr;
    const WorldGraphResolver* resolver = CurrentResolver();
    // The handle outlives a failed load, so stepping on from a level that could not load starts at
    // that level. It is null before the first load, and then there is no next level.
    SceneHandle* current = Level().Handle();
    if (!resolver || !current) {
        return false;
    }
    const ResolveResult result = resolver->ResolveNext(current);
    level = result ? result.connectedHandle() : nullptr;
    return level != nullptr;
}

bool WorldGraphManager::TryGetPreviousLevel(SceneHandle*& level) const {
    level = nullptr;
    const WorldGraphResolver* resolver = CurrentResolver();
    SceneHandle* current = Level().Handle();
    if (!resolver || !current) {
        return false;
    }
    const ResolveResult result = resolver->ResolvePrevious(current);
    level = result ? result.connectedHandle() : nullptr;
    return level != nullptr;
}

std::vector<WorldGraph*> WorldGraphManager::GetUsedGraphs() const {
    std::vector<WorldGraph*> graphs;
    if (_worldGraph) {
        graphs.push_back(_worldGraph);
    }
    // Reads the authored selector rather than _graphSelector, so the list is available before
    // Init. The default graph comes first, and repeated entries are kept.
    if (_customGraphSelector) {
        for (WorldGraph* graph : _customGraphSelector->GetAdditionalGraphs()) {
            graphs.push_back(graph);
        }
    }
    return graphs;
}

std::string WorldGraphManager::ReadNextLevelGUID() const {
    // A null stored string is read as an empty GUID.
    return _references.NextLevelGUID.Value().value_or(std::string());
}
void WorldGraphManager::WriteNextLevelGUID(const std::string& guid) {
    _references.NextLevelGUID.SetValue(guid);
}
int WorldGraphManager::ReadCompletedLevelsCount() const {
    return _references.CompletedLevelsCount.Value();
}
void WorldGraphManager::WriteCompletedLevelsCount(int count) {
    _references.CompletedLevelsCount.SetValue(count);
}
void WorldGraphManager::WriteCurrentLevelNumber(int number) {
    _references.CurrentLevelNumber.SetValue(number);
}

} // namespace Tavrin::SceneManagement::Runtime
