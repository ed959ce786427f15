#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Runtime;
class TypeInfo;

// Behaviour attached to a scene object. The runtime calls the lifecycle hooks below; see Runtime.h
// for the order within a frame.
class Component : public Object {
public:
    SceneObject& Owner() const { return *m_owner; }
    // The scene object by a name no subclass hides (a module's Owner() is its entity).
    SceneObject& GetSceneObject() const { return *m_owner; }
    Transform& GetTransform() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;
    std::string ToString() const override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }
    bool IsDestroyPending() const { return m_destroyPending; }
    // Rises whenever components are marked for destruction, so a system holding many of them can
    // skip looking for the marked ones while it stands.
    static std::uint64_t DestroyMarks() { return s_destroyMarks; }

    // Routines run until they finish, are stopped, or the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDrawGui() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    // After a hierarchy change of this object or one of its parents.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    // The registered type, looked up once.
    const TypeInfo& ComponentType() const;

    // Components that cannot be switched off (the transform) report false.
    virtual bool CanBeDisabled() const { return true; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class ContentLoader;

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_enabledCalled = false; // OnEnable ran and OnDisable has not
    static inline std::uint64_t s_destroyMarks = 0;
    bool m_destroyPending = false;
    bool m_dead = false;
    bool m_pendingStart = false;
    std::uint8_t m_listed = 0;              // bit per update list the component sits in
    std::uint32_t m_slot[4] = {0, 0, 0, 0}; // index in each update list bucket
    std::uint64_t m_enableSeq = 0;
    mutable const TypeInfo* m_type = nullptr;
};

} // namespace Engine

#include "Engine/Scene/SceneObject.h"

namespace Engine {
template <typename T>
T* Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_owner->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_owner->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_owner->GetComponents<T>();
}
} // namespace Engine
