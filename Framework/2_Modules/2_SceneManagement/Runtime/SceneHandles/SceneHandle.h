#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"

namespace Tavrin::SceneManagement::Runtime {

class SceneHandle;

// Something that belongs to one scene handle.
class SceneHandleMember : public Engine::Asset {
public:
    SceneHandle* Handle() const { return _handle; }
    void SetHandle(SceneHandle* handle) { _handle = handle; }

    static void Reflect(Engine::TypeBuilder<SceneHandleMember>& type);

protected:
    SceneHandleMember() = default;

private:
    /// The handle the member belongs to.
    SceneHandle* _handle = nullptr;
};

// A named entry or exit point of a scene; the asset's name is the passage name.
class SceneHandlePassage : public SceneHandleMember {
public:
    // A new passage "Entry" of the handle, owned by the running asset database.
    static SceneHandlePassage* CreateDefault(SceneHandle* handle);

    static void Reflect(Engine::TypeBuilder<SceneHandlePassage>& type);
};

// Base of the marker assets that tag a scene for the game.
class SceneHandleProperty : public SceneHandleMember {
public:
    static void Reflect(Engine::TypeBuilder<SceneHandleProperty>& type);

protected:
    SceneHandleProperty() = default;
};

// Stands for one scene of the build: its identity, its path, its passages and its markers. Everything
// in the scene flow addresses scenes through handles.
class SceneHandle : public Engine::Asset {
public:
    // The identity: the user-defined id when that is in use, else the generated GUID.
    const std::string& GUID() const { return _guid.Value(); }
    const Core::Runtime::GUIDField& GUIDField() const { return _guid; }
    const std::string& Path() const { return _buildPath; }
    // The scene is in the build; only then do path comparisons match the handle.
    bool HasReference() const { return _buildHasRefernece; }
    const std::vector<SceneHandlePassage*>& Passages() const { return _passages; }
    const std::vector<SceneHandleProperty*>& Properties() const { return _properties; }

    bool TryGetEnvironment(SceneHandle*& environment) const {
        environment = _environment;
        return environment != nullptr;
    }

    // The first marker of kind T, in list order.
    template <typename T>
    bool TryGetProperty(T*& property) const {
        for (SceneHandleProperty* entry : _properties) {
            if (auto* typed = dynamic_cast<T*>(entry)) {
                property = typed;
                return true;
            }
        }
        property = nullptr;
        return false;
    }
    // Every marker of kind T, in list order.
    template <typename T>
    bool TryGetProperties(std::vector<T*>& properties) const {
        properties.clear();
        for (SceneHandleProperty* entry : _properties) {
            if (auto* typed = dynamic_cast<T*>(entry)) {
                properties.push_back(typed);
            }
        }
        return !properties.empty();
    }

    // Authoring.
    void SetGUIDField(Core::Runtime::GUIDField guid) { _guid = std::move(guid); }
    void SetPath(std::string path, bool inBuild = true) {
        _buildPath = std::move(path);
        _buildHasRefernece = inBuild;
    }
    void SetEnvironment(SceneHandle* environment) { _environment = environment; }
    std::vector<SceneHandlePassage*>& EditPassages() { return _passages; }
    std::vector<SceneHandleProperty*>& EditProperties() { return _properties; }

    static void Reflect(Engine::TypeBuilder<SceneHandle>& type);

private:
    /// The scene's identity.
    Core::Runtime::GUIDField _guid = Core::Runtime::GUIDField::Default();
    /// The scene's path as the engine loads it.
    std::string _buildPath;
    /// Whether the scene is in the build.
    bool _buildHasRefernece = false;
    /// Named entry and exit points that world-graph connections join.
    std::vector<SceneHandlePassage*> _passages;
    /// Markers of the scene for the game.
    std::vector<SceneHandleProperty*> _properties;
    /// Loaded together with the level, then made active so its lighting applies; only for levels a
    /// world graph manager loads.
    SceneHandle* _environment = nullptr;
};

} // namespace Tavrin::SceneManagement::Runtime
