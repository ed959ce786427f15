#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/EngineObjectPool.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/PoolParentProvider.h"

namespace Tavrin::Pooling::Runtime {

// A pool of scene components: each element is a copy of the template's object made under the
// parent, switched on while it is out and off (and back under the parent) while it is free.
template <typename ObjectType = Engine::Component>
class ComponentPool : public EngineObjectPool<ObjectType> {
    static_assert(std::is_base_of_v<Engine::Component, ObjectType>, "component pools hold components");
    using Base = EngineObjectPool<ObjectType>;

public:
    // Without a parent the pool makes its own under "pools_v2", named after the template.
    ComponentPool(ObjectType* objectSource, Engine::Transform* parent,
                  PoolConfig config = PoolConfig::Default())
        : Base(objectSource, config), _parent(parent ? parent : DefaultParent(objectSource)) {}
    ~ComponentPool() override { this->underlyingPool.Clear(); }

    using Base::Release;

    Engine::Transform* Parent() const { return _parent.Get(); }

    /// Released elements move back under the parent.
    bool SetParentOnRelease = true;

protected:
    ObjectType* CreateObject() override {
        Engine::Transform* parent = _parent.Get();
        return CopyOfTemplate(this->objectSource.Get(), parent ? &parent->Owner() : nullptr);
    }
    void OnGetObject(ObjectType* element) override { element->Owner().SetActive(true); }
    void OnReleaseObject(ObjectType* element) override {
        element->Owner().SetActive(false);
        if (SetParentOnRelease) {
            if (Engine::Transform* parent = _parent.Get()) {
                element->GetTransform().SetParent(parent);
            }
        }
    }
    void DestroyObject(ObjectType* element) override { Engine::Destroy(&element->Owner()); }

private:
    static Engine::Transform* DefaultParent(ObjectType* objectSource) {
        if (!objectSource) {
            throw Engine::ArgumentNullError("objectSource", "A component pool needs a template");
        }
        return PoolParentProvider::GetParent(objectSource->Name());
    }

    Engine::Ref<Engine::Transform> _parent;
};

} // namespace Tavrin::Pooling::Runtime
