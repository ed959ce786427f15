#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/PoolConfig.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentPool.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/PoolParentProvider.h"

namespace Tavrin::Pooling::Runtime {

template <typename ComponentType = void>
class PoolObject;

// A pool declared in a data asset; the "Pooling" settings build it before the first scene.
template <>
class PoolObject<void> : public Engine::Asset {
public:
    // Builds the pool (framework-internal).
    virtual void Init() = 0;
    // The element type; null while a stored type does not resolve.
    virtual const Engine::TypeInfo* GetTargetType() const = 0;

protected:
    static constexpr const char* MissingPrefabMessage = "Pool element prefab is null!";
    // Used before the start-up built the pool (the definition is in no container of the settings).
    [[noreturn]] void ThrowNotBuilt() const {
        throw Engine::InvalidOperationError(fmt::format(
            "Pool {0} was not built: list it in a container of the \"Pooling\" project settings.", Name()));
    }
};

// A pool of one component type, made from the template under its own "<template>_pool" parent.
template <typename ComponentType>
class PoolObject : public PoolObject<void> {
    static_assert(std::is_base_of_v<Engine::Component, ComponentType>, "pool definitions hold components");

public:
    PoolObject() { (void)s_reflected; }

    void Init() override {
        ComponentType* prefab = _elementPrefab.Get();
        if (!prefab) {
            throw Engine::Error(MissingPrefabMessage);
        }
        _pool = std::make_unique<ComponentPool<ComponentType>>(
            prefab, PoolParentProvider::GetParent(prefab->Name()), _config);
    }
    const Engine::TypeInfo* GetTargetType() const override { return &Engine::TypeOf<ComponentType>(); }

    ComponentType* Get() { return Built().Get(); }
    void Release(ComponentType* element) { Built().Release(element); }
    bool IsBuilt() const { return _pool != nullptr; }
    ComponentPool<ComponentType>* Pool() const { return _pool.get(); }

    static void Reflect(Engine::TypeBuilder<PoolObject>& type) {
        type.Name("Tavrin.Pooling.Runtime.PoolObject<" +
                  Engine::TypeRegistry::DemangledName(typeid(ComponentType)) + ">")
            .Module("Tavrin.Pooling.Runtime")
            .template Base<PoolObject<void>>()
            .Field("_elementPrefab", &PoolObject::_elementPrefab)
            .Field("_config", &PoolObject::_config);
    }

protected:
    ComponentType* elementPrefab() const { return _elementPrefab.Get(); }
    void elementPrefab(ComponentType* prefab) { _elementPrefab.Reset(prefab); }
    const PoolConfig& config() const { return _config; }
    void config(const PoolConfig& value) { _config = value; }

private:
    ComponentPool<ComponentType>& Built() {
        if (!_pool) {
            ThrowNotBuilt();
        }
        return *_pool;
    }

    /// The template every element is copied from.
    Engine::Ref<ComponentType> _elementPrefab;
    /// How the pool keeps its free elements.
    PoolConfig _config = PoolConfig::Default();
    std::unique_ptr<ComponentPool<ComponentType>> _pool;

    inline static const bool s_reflected =
        (Engine::TypeBuilder<PoolObject>::Enqueue(&PoolObject::Reflect), true);
};

} // namespace Tavrin::Pooling::Runtime
