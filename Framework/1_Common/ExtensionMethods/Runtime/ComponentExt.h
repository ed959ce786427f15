#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Tavrin::Core::Runtime {

// Lazily filled component fields, and component copies through the type registry.
struct ComponentExt {
    // When the field holds nothing: the first component of its type on `from`.
    template <typename T>
    static void Cache(T*& field, const Engine::SceneObject& from) {
        if (!field) {
            field = from.GetComponent<T>();
        }
    }
    template <typename T>
    static void Cache(Engine::Ref<T>& field, const Engine::SceneObject& from) {
        if (!field) {
            field.Reset(from.GetComponent<T>());
        }
    }
    // When the field holds nothing: the first on `from` or its active descendants.
    template <typename T>
    static void CacheInChildrens(T*& field, const Engine::SceneObject& from) {
        if (!field) {
            field = from.GetComponentInChildren<T>(false);
        }
    }
    template <typename T>
    static void CacheInChildrens(Engine::Ref<T>& field, const Engine::SceneObject& from) {
        if (!field) {
            field.Reset(from.GetComponentInChildren<T>(false));
        }
    }
    // When the list is empty: every one on `from` and all its descendants, inactive ones included.
    template <typename T>
    static void CacheInChildrens(std::vector<T*>& field, const Engine::SceneObject& from) {
        if (field.empty()) {
            field = from.GetComponentsInChildren<T>(true);
        }
    }

    template <typename F>
    static auto GetOrCache(F& field, const Engine::SceneObject& from) {
        Cache(field, from);
        return Value(field);
    }
    template <typename F>
    static auto GetOrCacheInChildrens(F& field, const Engine::SceneObject& from) {
        CacheInChildrens(field, from);
        return Value(field);
    }

    // The same on a component's own object.
    template <typename F>
    static void Cache(F& field, const Engine::Component& from) {
        Cache(field, from.Owner());
    }
    template <typename F>
    static void CacheInChildrens(F& field, const Engine::Component& from) {
        CacheInChildrens(field, from.Owner());
    }
    template <typename F>
    static auto GetOrCache(F& field, const Engine::Component& from) {
        return GetOrCache(field, from.Owner());
    }
    template <typename F>
    static auto GetOrCacheInChildrens(F& field, const Engine::Component& from) {
        return GetOrCacheInChildrens(field, from.Owner());
    }

    // Every registered field of the source's type, base types' included, copied onto the target,
    // which must be of that type. References keep pointing where the source's point.
    static void CopyComponentSettings(const Engine::Component& source, Engine::Component& target);

    // World position, world rotation and lossy scale.
    static Engine::Matrix4 GetTRSMatrix(const Engine::Transform& transform);

private:
    template <typename T>
    static T* Value(T* field) {
        return field;
    }
    template <typename T>
    static T* Value(const Engine::Ref<T>& field) {
        return field.Get();
    }
    template <typename T>
    static const std::vector<T*>& Value(const std::vector<T*>& field) {
        return field;
    }
};

} // namespace Tavrin::Core::Runtime
