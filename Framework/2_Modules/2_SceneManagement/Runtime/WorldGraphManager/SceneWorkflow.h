#pragma once

#include <optional>

#include "Engine/Scene/Scene.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::SceneManagement::Runtime {

class SceneHandle;
class WorldGraphManager;

// The slot of one kind of scene a world graph manager loads (the level or its environment):
// empty -> loading -> loaded -> unloading -> empty. Only the manager's load routine moves it.
class SceneWorkflow {
public:
    using HandleEventCallback = Core::Runtime::MulticastEvent<WorldGraphManager*, SceneHandle*>;
    using HandleAndSceneEventCallback =
        Core::Runtime::MulticastEvent<WorldGraphManager*, SceneHandle*, Engine::Scene>;

    SceneHandle* Handle() const { return _handle; }
    const std::optional<Engine::Scene>& Scene() const { return _scene; }
    // The slot's scene, or the empty scene.
    Engine::Scene SceneOrEmpty() const { return _scene.value_or(Engine::Scene()); }
    bool Loading() const { return _loading; }
    bool Loaded() const { return _handle && _scene.has_value() && !_loading; }

    HandleEventCallback BeforeUnload;
    HandleEventCallback BeforeLoad;
    HandleAndSceneEventCallback AfterLoad;

private:
    friend class WorldGraphManager;

    void InvokeBeforeLoad(WorldGraphManager* manager, SceneHandle* handle) {
        _handle = handle;
        _loading = true;
        _scene.reset();
        BeforeLoad.Raise(manager, handle);
    }
    void InvokeAfterLoad(WorldGraphManager* manager, Engine::Scene scene) {
        _loading = false;
        _scene = scene;
        AfterLoad.Raise(manager, _handle, scene);
    }
    void Clear() {
        _handle = nullptr;
        _scene.reset();
    }
    // A load that did not happen leaves the slot empty but still naming the handle it tried.
    void AbandonLoad() {
        _loading = false;
        _scene.reset();
    }

    SceneHandle* _handle = nullptr;
    std::optional<Engine::Scene> _scene;
    bool _loading = false;
};

} // namespace Tavrin::SceneManagement::Runtime
