#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Component;
class SceneObject;
class AssetDatabase;
class Prefab;
struct CloneContext;

enum class SceneLoadMode { Single, Additive };

// Engine-side services stepped by the loop (physics, animation, audio, input, ...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAfterUpdate() {}
    virtual void OnAfterLateUpdate() {}
    virtual void OnDraw() {}
    virtual void OnEndOfFrame() {}
    virtual void OnShutdown() {}
};

struct RuntimeSettings {
    /// Folder the content paths are relative to.
    std::filesystem::path contentRoot;
    /// Scene paths of the build, index 0 first; when empty, read from the project file.
    std::vector<std::string> buildScenes;
    /// Frames an asynchronous scene load takes to finish.
    int asyncLoadFrames = 1;
};

// The running game: objects, scenes, time, routines and the frame loop.
//
// One frame (Step):
//   1. systems' frame begin (input, pending scene operations)
//   2. starts of components enabled since the last start pass
//   3. physics steps while the accumulator (fed by scaled time) holds a fixed step, at most
//      maxStepsPerFrame: each runs physics-step callbacks by priority, the systems' physics step
//      (the physics world), then routines waiting for a physics step
//   4. starts again (for components enabled by the physics steps)
//   5. per-frame callbacks by priority
//   6. routines waiting for frames, seconds, conditions, operations
//   7. systems' after-update (animation, audio)
//   8. late callbacks by priority, then systems' after-late-update
//   9. draw point: gui callbacks, systems' draw
//  10. end-of-frame routines, systems' end of frame
//  11. deferred destruction
// Within one priority, components run in the order they were enabled (hierarchy order for objects
// loaded together).
class Runtime {
public:
    /// The fixed time step Project.json may set, in seconds.
    static constexpr float MinFixedDelta = 0.0001f;
    static constexpr float MaxFixedDelta = 1.0f;

    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Start-up: the three hook phases around loading the content and the first build scene.
    // False (with the error logged) when a hook or the first scene failed.
    [[nodiscard]] bool Boot();
    // Loads every asset under the content root. Boot calls it; tests may call it alone. False when
    // a file did not load whole (each fault logged with its file and pointer).
    [[nodiscard]] bool LoadContent();
    void Step(float realDeltaSeconds);
    // One frame of a program's loop: its Step and the program's own work around it (an autoplay,
    // say). Hooks and routines keep the error rule inside Step; whatever escapes the frame is logged
    // with its type and message and asks to quit, and FrameEscaped() turns true, so the program
    // ends the run through Shutdown, which writes the closing save. False when something escaped.
    template <typename F>
    bool RunFrame(F&& frame);
    bool FrameEscaped() const { return m_frameEscaped; }
    // Sends the quit notification, then destroys every object, persistent ones included.
    void Shutdown();
    bool IsShutDown() const { return m_shutDown; }
    // Scene loads of this run that failed (each logged with its error).
    int SceneLoadFailures() const { return m_sceneLoadFailures; }
    // Content loads of this run that did not load whole: the start-up's asset load when any asset
    // file (or Project.json) had a fault, and each scene that loaded with faults left out.
    int ContentFailures() const { return m_contentFailures; }
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    void SendPause(bool paused);
    void SendFocus(bool focused);

    TimeState& TimeData() { return m_time; }
    AssetDatabase& Assets() { return *m_assets; }
    const RuntimeSettings& Settings() const { return m_settings; }
    std::vector<std::string>& BuildList() { return m_settings.buildScenes; }
    std::filesystem::path ResolveContentPath(const std::string& path) const;

    template <typename T>
    T& System() {
        auto it = m_systemIndex.find(typeid(T));
        if (it != m_systemIndex.end()) {
            return static_cast<T&>(*it->second);
        }
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        m_systemIndex[typeid(T)] = owned.get();
        m_systems.push_back(std::move(owned));
        return ref;
    }
    template <typename T>
    T* FindSystem() {
        auto it = m_systemIndex.find(typeid(T));
        return it == m_systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Scenes.
    Scene LoadScene(const std::string& path, SceneLoadMode mode = SceneLoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path,
                                                   SceneLoadMode mode = SceneLoadMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    Scene ActiveScene() const;
    bool SetActiveScene(Scene scene);
    std::vector<Scene> LoadedScenes() const;
    Scene FindSceneByName(const std::string& name) const;
    Scene FindSceneByPath(const std::string& path) const;
    Scene PersistentScene();
    SceneData* FindSceneData(int handle) const;
    Signal<Scene, SceneLoadMode> sceneLoaded;
    Signal<Scene> sceneUnloaded;
    Signal<Scene, Scene> activeSceneChanged;

    // Objects.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    // Gives lifecycle to hierarchies built suspended (scene loads, clones).
    void Release(const std::vector<SceneObject*>& roots);
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<SceneObject*> AllRoots() const;

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    std::size_t RoutineCount() const { return m_routines.size(); }

    // The scene objects join when no scene is loaded (and content built outside a scene load).
    SceneData& DefaultScene();
    // Runs a lifecycle hook, logging anything it throws (the error rule of Exceptions.h).
    template <typename F>
    static void Guard(F&& f);
    std::int64_t PhysicsStepCount() const { return m_physicsSteps; }
    bool InEndOfFrame() const { return m_inEndOfFrame; }

private:
    // The engine pieces that drive the lifecycle; game code reaches it only through them.
    friend class Component;
    friend class SceneObject;
    friend class ContentLoader;
    friend class PhysicsWorld;
    friend struct RoutineChildAwaiter;
    friend struct RoutineEndAwaiter;
    friend void Destroy(Object* object);
    friend void DestroyImmediate(Object* object);

    void NotifyEnabled(Component* c);
    void NotifyDisabled(Component* c);
    void ScheduleDestroy(Object* object);
    void DestroyNow(Object* object);
    void ActivateBatch(std::vector<Component*>& components, bool sortByPriority);
    void DeactivateBatch(std::vector<Component*>& components);
    // Copies a hierarchy without lifecycle (suspended); Release it when it is in place.
    SceneObject* CloneSuspended(const SceneObject& original, SceneObject* parent, SceneData* scene);
    // Starting a routine from inside a routine's await; 0 when the child ended in its first step.
    std::uint64_t StartChildRoutine(std::uint64_t parentId, Routine::Handle child);
    // Makes the routine `parentId` the waiter of a running routine; false when it is not running.
    bool AttachWaiter(std::uint64_t parentId, RoutineHandle child);
    // Bumped whenever a destruction is scheduled; lets the physics world skip a sync when nothing was.
    std::uint64_t DestroyRequests() const { return m_destroyRequests; }

    struct RoutineState {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    enum ListKind { ListUpdate = 0, ListLate, ListPhysics, ListGui, ListCount };
    struct UpdateList {
        std::map<int, std::vector<Component*>> buckets;
        bool dirty = false;
    };
    struct SceneOp {
        std::shared_ptr<AsyncOperation> op;
        bool unload = false;
        std::string path;
        SceneLoadMode mode = SceneLoadMode::Single;
        int handle = 0;
        int framesLeft = 1;
    };

    void RunStarts();
    void RunList(ListKind kind);
    void CompactLists();
    void PhysicsStep();
    void ResumeRoutine(RoutineState& r);
    void ReleaseWaiter(RoutineState& r);
    void ResumeWaiting(WaitKind phase);
    void SweepRoutines();
    void ProcessSceneOps();
    void ProcessDestroyQueue();
    void DestroyObjectTree(SceneObject* root, bool detach = true);
    // Destroys every root of a scene; false when it had none.
    bool DestroyRoots(SceneData& scene);
    void DestroyComponentNow(Component* c);
    void List(Component* c);
    void Unlist(Component* c);
    SceneObject* CloneTree(const SceneObject& original, SceneObject* parent, SceneData* scene,
                           CloneContext& ctx);
    Scene LoadSceneNow(const std::string& path, SceneLoadMode mode);
    void UnloadSceneNow(int handle);
    void ForEachActiveComponent(const std::function<void(Component*)>& f);
    // Logs what escaped a frame (null: not a std::exception) and asks to quit.
    void Escaped(const std::exception* e);

    RuntimeSettings m_settings;
    TimeState m_time;
    std::unique_ptr<AssetDatabase> m_assets;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::unordered_map<std::type_index, EngineSystem*> m_systemIndex;

    std::vector<std::unique_ptr<SceneData>> m_scenes; // loaded scenes in load order
    std::unique_ptr<SceneData> m_persistent;
    int m_activeScene = 0;
    int m_nextSceneHandle = 1;
    int m_sceneLoadFailures = 0;
    int m_contentFailures = 0;
    bool m_frameEscaped = false;
    std::vector<SceneOp> m_sceneOps;

    UpdateList m_lists[ListCount];
    struct PendingStart {
        Component* c;
        ObjectId id;
    };
    std::vector<PendingStart> m_pendingStarts;
    std::uint64_t m_enableSeq = 0;

    std::vector<std::unique_ptr<RoutineState>> m_routines;
    std::unordered_map<std::uint64_t, RoutineState*> m_routineById;
    std::uint64_t m_nextRoutineId = 1;
    bool m_routinesDirty = false;

    std::vector<ObjectId> m_destroyQueue;
    std::uint64_t m_destroyRequests = 0;
    bool m_inEndOfFrame = false;
    std::int64_t m_physicsSteps = 0;
    bool m_quitRequested = false;
    bool m_shutDown = false;
    bool m_booted = false;
    Runtime* m_previous = nullptr;
};

} // namespace Engine

#include "Engine/Core/Log.h"

namespace Engine {
template <typename F>
bool Runtime::RunFrame(F&& frame) {
    try {
        frame();
        return true;
    } catch (const std::exception& e) {
        Escaped(&e);
    } catch (...) {
        Escaped(nullptr);
    }
    return false;
}

template <typename F>
void Runtime::Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception");
    }
}
} // namespace Engine
