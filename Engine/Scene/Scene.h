#pragma once

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A scene's data, owned by the runtime.
struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;
    std::vector<SceneObject*> roots;
};

// A light handle to a scene; reads as invalid once the scene was unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}

    bool IsValid() const;
    bool IsLoaded() const;
    int Handle() const { return m_handle; }
    std::string Name() const;
    std::string Path() const;
    int BuildIndex() const;
    std::vector<SceneObject*> RootObjects() const;
    int RootCount() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    SceneData* Data() const;
    int m_handle = 0;
};

} // namespace Engine
