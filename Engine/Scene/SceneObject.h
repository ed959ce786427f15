#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Component;
class Transform;
class TypeInfo;
template <typename T>
class TypeBuilder;

// A node of the scene hierarchy: name, active flag, layer, children and components (the transform first).
class SceneObject final : public Object {
public:
    // Made in the active scene (or under parent), active, with only a transform.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    ~SceneObject() override;

    Transform& GetTransform() const { return *m_transform; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer != m_layer) {
            m_layer = layer;
            ++s_layerChanges;
        }
    }
    // Bumped on every change of any object's layer.
    static std::uint64_t LayerChanges() { return s_layerChanges; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    SceneObject* Parent() const { return m_parent; }
    const std::vector<SceneObject*>& Children() const { return m_children; }
    void SetParent(SceneObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    SceneObject* Root();
    bool IsDescendantOf(const SceneObject* other) const;
    // Child by name, or a "a/b/c" path below this object.
    SceneObject* FindChild(std::string_view path) const;

    Scene GetScene() const;
    // Moves this object's root to the scene that survives scene loads.
    void KeepAcrossLoads();
    // Moves this root object (with its children) into a loaded scene, so that it goes when that
    // scene is unloaded. Returns false, moving nothing, for a child object or a scene not loaded.
    [[nodiscard]] bool MoveToScene(Scene scene);
    bool IsDestroyPending() const { return m_destroyPending; }
    // A template (prefab) object lives outside every scene and never runs.
    bool IsTemplate() const { return m_scene == nullptr; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <typename T>
    T* AddComponent();
    // Adds a registered component type; null (with an error logged) when it cannot be created.
    Component* AddComponent(const TypeInfo& type);

    template <typename T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Own object first, then depth first; components in order on each object.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    std::vector<Component*> GetComponentsInChildren(const TypeInfo& type, bool includeInactive = false) const;

    // Visits this object and its descendants depth first (own object first).
    template <typename F>
    void VisitHierarchy(F&& f, bool includeInactive = true) const;

private:
    friend class Runtime;
    friend class Component;
    friend class Transform;
    friend class ContentLoader;
    SceneObject();

    Component* AttachComponent(std::unique_ptr<Component> component);
    void RecomputeActive(std::vector<Component*>& turnedOn, std::vector<Component*>& turnedOff);
    void SetSceneRecursive(SceneData* scene);

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    SceneData* m_scene = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    static inline std::uint64_t s_layerChanges = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyPending = false;
    bool m_dying = false;
    bool m_suspended = false; // being built: no lifecycle until released
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(Object* object);
// Destroys at once; for shutdown and tests.
void DestroyImmediate(Object* object);

} // namespace Engine

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

template <typename T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    Component* c = AddComponent(TypeBuilder<T>::Ensure());
    return dynamic_cast<T*>(c);
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (auto& c : m_components) {
        if (c->IsDestroyPending()) {
            continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components) {
        if (c->IsDestroyPending()) {
            continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) {
            continue;
        }
        if (auto* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) {
            continue;
        }
        auto mine = o->GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
    }
    return out;
}

template <typename F>
void SceneObject::VisitHierarchy(F&& f, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) {
        return;
    }
    f(const_cast<SceneObject*>(this));
    for (auto* child : m_children) {
        child->VisitHierarchy(f, includeInactive);
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Depth first, own object first; stop at the first match.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty() && !found) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->m_activeInHierarchy) {
            continue;
        }
        found = o->GetComponent<T>();
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitHierarchy(
        [&](SceneObject* o) {
            auto mine = o->GetComponents<T>();
            out.insert(out.end(), mine.begin(), mine.end());
        },
        includeInactive);
    return out;
}

} // namespace Engine

#include "Engine/Core/Runtime.h"

namespace Engine {
template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (SceneObject* root : AllRoots()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}
} // namespace Engine
