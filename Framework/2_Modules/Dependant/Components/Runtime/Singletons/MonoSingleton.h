#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Tavrin::Components::Runtime {

// Base of a component of which one instance lives at a time: a later one destroys its own object.
// Register the base of each T with MonoSingleton<T>::Reflect under its own name.
template <typename T>
class MonoSingleton : public Engine::Component {
public:
    static T* instance() { return s_instance.Get(); }
    static bool IsOnScene() { return s_instance.Get() != nullptr; }

    void OnCreate() override { Awake_Internal(); }
    void OnDestroy() override { OnDestroy_Internal(); }

    bool Persistent() const { return persistent; }
    void SetPersistent(bool value) { persistent = value; }

    static void Reflect(Engine::TypeBuilder<MonoSingleton<T>>& type, const std::string& fullName) {
        type.Name(fullName)
            .Module("Tavrin.Components.Runtime")
            .template Base<Engine::Component>()
            .Field("persistent", &MonoSingleton<T>::persistent);
    }

protected:
    bool Awake_Internal() {
        if (s_instance.Get()) {
            Engine::Destroy(&Owner());
            return false;
        }
        s_instance.Reset(static_cast<T*>(this));
        if (persistent) {
            Owner().KeepAcrossLoads();
        }
        return true;
    }
    bool OnDestroy_Internal() {
        if (s_instance.Get() == static_cast<T*>(this)) {
            s_instance.Reset();
            return true;
        }
        return false;
    }

    /// Presists over scenes. If Root scene loaded again will not be re-initialized
    bool persistent = false;

private:
    inline static Engine::Ref<T> s_instance;
};

} // namespace Tavrin::Components::Runtime
