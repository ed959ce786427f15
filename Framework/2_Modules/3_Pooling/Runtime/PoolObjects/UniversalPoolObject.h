#pragma once

#include <memory>

#include <fmt/format.h>

#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/0_Core/Types/Runtime/SerializableType.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObject.h"

namespace Tavrin::Pooling::Runtime {

// A pool definition whose element type is stored with it, so one asset kind serves every component.
class UniversalPoolObject : public PoolObject<> {
public:
    void Init() override;
    const Engine::TypeInfo* GetTargetType() const override;
    void OnAfterLoad() override;
    // Nothing to do before a save; kept as the counterpart of the after-load step.
    void OnBeforeSave() {}

    // An element as a T. T must be the element type or derive from it; an element that is not a T
    // is never taken, so a mismatched request returns none and the pool keeps all its elements.
    template <typename T>
    T* Get() {
        CheckRequestedType(Engine::TypeOf<T>());
        ComponentPool<>& pool = Built();
        if (!dynamic_cast<T*>(pool.ObjectSource())) {
            return nullptr;
        }
        Engine::Component* element = pool.Get();
        if (T* typed = dynamic_cast<T*>(element)) {
            return typed;
        }
        pool.Release(element);
        return nullptr;
    }
    template <typename T>
    void Release(T* element) {
        CheckRequestedType(Engine::TypeOf<T>());
        Built().Release(static_cast<Engine::Component*>(element));
    }

    // The template the pool copies: the stored component, or the component of the element type on
    // the same object when the stored one is another (content names a template by its object).
    Engine::Component* ElementPrefab() const;
    bool IsBuilt() const { return _pool != nullptr; }
    ComponentPool<>* Pool() const { return _pool.get(); }

    // Set-up from code (content sets these through the stored fields).
    void SetTargetType(const Engine::TypeInfo& type);
    void SetElementPrefab(Engine::Component* prefab) { _elementPrefab.Reset(prefab); }
    void SetConfig(const PoolConfig& config) { _config = config; }
    const Core::Runtime::SerializableType& SerializedTargetType() const { return _serializedTargetType; }

    static void Reflect(Engine::TypeBuilder<UniversalPoolObject>& type);

private:
    void CheckRequestedType(const Engine::TypeInfo& requested) const;
    ComponentPool<>& Built();

    /// The element type, a component type.
    Core::Runtime::SerializableType _serializedTargetType = Core::Runtime::SerializableType::Component();
    /// The template every element is copied from.
    Engine::Ref<Engine::Component> _elementPrefab;
    /// How the pool keeps its free elements.
    PoolConfig _config = PoolConfig(10, 10000, true, true);
    const Engine::TypeInfo* _targetType = nullptr;
    std::unique_ptr<ComponentPool<>> _pool;
};

} // namespace Tavrin::Pooling::Runtime
