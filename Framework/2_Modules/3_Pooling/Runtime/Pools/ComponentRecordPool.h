#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentPool.h"

namespace Tavrin::Pooling::Runtime {

// A component pool that also keeps the elements that are out, in the order they were taken.
template <typename ObjectType = Engine::Component>
class ComponentRecordPool : public ComponentPool<ObjectType> {
    using Base = ComponentPool<ObjectType>;

public:
    ComponentRecordPool(ObjectType* objectSource, Engine::Transform* parent,
                        PoolConfig config = PoolConfig::Default())
        : Base(objectSource, parent, config) {}
    ~ComponentRecordPool() override {
        if (!ActiveElements().empty()) {
            Engine::Log::Error(fmt::format("Active elements in {0} were not released!", TypeName()));
        }
    }

    using Base::Release;

    // The elements out, oldest first (those destroyed from outside left out).
    std::vector<ObjectType*> ActiveElements() const {
        std::vector<ObjectType*> out;
        out.reserve(_activeElements.size());
        for (const auto& e : _activeElements) {
            if (ObjectType* p = e.Get()) {
                out.push_back(p);
            }
        }
        return out;
    }

    // Every element that is out goes back exactly as by Release, in the order taken.
    void ReleaseAll() {
        const std::vector<ObjectType*> snapshot = ActiveElements();
        for (ObjectType* element : snapshot) {
            this->Release(element);
        }
        _activeElements.clear();
    }

    // Elements that are out are destroyed without callbacks, then the free ones through the pool.
    void Clear() override {
        const std::vector<ObjectType*> snapshot = ActiveElements();
        _activeElements.clear();
        for (ObjectType* element : snapshot) {
            Engine::Destroy(&element->Owner());
        }
        Base::Clear();
    }

    static std::string TypeName() {
        return "Tavrin.Pooling.Runtime.ComponentRecordPool<" + Engine::TypeOf<ObjectType>().FullName() + ">";
    }

protected:
    void OnGetObject(ObjectType* element) override {
        _activeElements.emplace_back(element);
        Base::OnGetObject(element);
    }
    void OnReleaseObject(ObjectType* element) override {
        Forget(element);
        Base::OnReleaseObject(element);
    }
    void DestroyObject(ObjectType* element) override {
        Forget(element);
        Base::DestroyObject(element);
    }

private:
    void Forget(ObjectType* element) {
        auto it = std::find_if(_activeElements.begin(), _activeElements.end(),
                               [element](const auto& e) { return e.Get() == element; });
        if (it != _activeElements.end()) {
            _activeElements.erase(it);
        }
    }

    std::vector<Engine::Ref<ObjectType>> _activeElements;
};

} // namespace Tavrin::Pooling::Runtime
