#pragma once

// The pool the game uses for scene objects; the engine's ObjectPool beneath serves plain values and lists.

#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Pooling/ObjectPool.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/IPool.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/IPoolElement.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/PoolConfig.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"

namespace Tavrin::Pooling::Runtime {

// Releases a pooled element when it goes out of scope.
template <typename ObjectType>
class PooledObject {
public:
    PooledObject() = default;
    PooledObject(ObjectType* element, std::function<void(ObjectType*)> release)
        : m_element(element), m_release(std::move(release)) {}
    PooledObject(PooledObject&& other) noexcept
        : m_element(std::exchange(other.m_element, nullptr)), m_release(std::move(other.m_release)) {}
    PooledObject& operator=(PooledObject&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_element = std::exchange(other.m_element, nullptr);
            m_release = std::move(other.m_release);
        }
        return *this;
    }
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    ~PooledObject() { Dispose(); }

    void Dispose() {
        if (auto* e = std::exchange(m_element, nullptr); e && m_release) {
            m_release(e);
        }
    }

private:
    ObjectType* m_element = nullptr;
    std::function<void(ObjectType*)> m_release;
};

// A pool of engine objects over the engine's object pool. Elements that implement IPoolElement get
// the element callbacks when the config's abstractionSupport is on. The pool holds its elements
// weakly: one destroyed behind its back (a scene unload, the runtime's shutdown) is skipped, never
// touched.
template <typename ObjectType>
class EngineObjectPool : public IPool {
    static_assert(std::is_base_of_v<Engine::Object, ObjectType>, "pools hold engine objects");

public:
    using Element = Engine::Ref<ObjectType>;

    explicit EngineObjectPool(ObjectType* objectSource, PoolConfig config = PoolConfig::Default())
        : objectSource(objectSource), underlyingPool(MakeSettings(config)),
          _abstractionSupport(config.abstractionSupport) {}
    // Free elements go with the pool. Each class whose destroy step differs clears in its own
    // destructor first, while its step is still the one that runs.
    ~EngineObjectPool() override {
        underlyingPool.Clear();
        // Elements still out must not find their way back into a pool that is gone.
        for (auto& made : m_elements) {
            if (ObjectType* p = made.Get()) {
                if (IPoolElement* element = dynamic_cast<IPoolElement*>(p);
                    element && element->Pool() == this) {
                    element->SetPool(nullptr);
                }
            }
        }
    }
    EngineObjectPool(const EngineObjectPool&) = delete;
    EngineObjectPool& operator=(const EngineObjectPool&) = delete;

    void Release(IPoolElement* element) override {
        auto* typed = dynamic_cast<ObjectType*>(element);
        if (element && !typed) {
            throw Engine::InvalidCastError("The element is not an object of this pool's type");
        }
        Release(typed);
    }

    virtual void Release(ObjectType* element) {
        if (!element) {
            throw Engine::ArgumentNullError("element");
        }
        underlyingPool.Release(Element(element));
    }

    // Releases each element in order.
    template <std::ranges::input_range Range>
    void Release(const Range& elements) {
        for (ObjectType* e : elements) {
            Release(e);
        }
    }

    virtual int CountInactive() const { return underlyingPool.CountInactive(); }
    int CountAll() const { return underlyingPool.CountAll(); }
    int CountActive() const { return underlyingPool.CountActive(); }

    virtual ObjectType* Get() {
        // A free element destroyed from outside is dropped; the next one (or a new one) serves.
        for (;;) {
            Element e = underlyingPool.Get();
            if (ObjectType* p = e.Get()) {
                return p;
            }
        }
    }

    // The element in `element` and a handle that releases it when it goes.
    virtual PooledObject<ObjectType> Get(ObjectType*& element) {
        element = Get();
        return PooledObject<ObjectType>(element, [this](ObjectType* e) { Release(e); });
    }

    virtual void Clear() { underlyingPool.Clear(); }

    ObjectType* ObjectSource() const { return objectSource.Get(); }
    bool AbstractionSupport() const { return _abstractionSupport; }

protected:
    // A copy of the template.
    virtual ObjectType* CreateObject() { return CopyOfTemplate(objectSource.Get(), nullptr); }
    virtual void OnGetObject(ObjectType* /*element*/) {}
    virtual void OnReleaseObject(ObjectType* /*element*/) {}
    virtual void DestroyObject(ObjectType* element) { Engine::Destroy(element); }

    IPoolElement* AsElement(ObjectType* object) const {
        return _abstractionSupport ? dynamic_cast<IPoolElement*>(object) : nullptr;
    }

    Engine::Ref<ObjectType> objectSource;
    Engine::ObjectPool<Element> underlyingPool;

private:
    typename Engine::ObjectPool<Element>::Settings MakeSettings(const PoolConfig& config) {
        typename Engine::ObjectPool<Element>::Settings s;
        s.create = [this]() { return Element(HandleCreate()); };
        s.onGet = [this](Element& e) {
            if (ObjectType* p = e.Get()) {
                HandleGet(p);
            }
        };
        s.onRelease = [this](Element& e) {
            if (ObjectType* p = e.Get()) {
                HandleRelease(p);
            }
        };
        s.onDestroy = [this](Element& e) {
            if (ObjectType* p = e.Get()) {
                HandleDestroy(p);
            }
        };
        s.collectionCheck = config.collectionCheck;
        s.defaultCapacity = config.defaultCapacity;
        s.maxSize = config.maxSize;
        return s;
    }

    ObjectType* HandleCreate() {
        ObjectType* object = CreateObject();
        if (!object) {
            throw Engine::InvalidOperationError("The pool made no object");
        }
        if (IPoolElement* element = AsElement(object)) {
            m_elements.emplace_back(object);
            element->SetPool(this);
            element->OnCreateInPool();
        }
        return object;
    }
    void HandleGet(ObjectType* object) {
        if (IPoolElement* element = AsElement(object)) {
            element->OnGetInPool();
        }
        OnGetObject(object);
    }
    void HandleRelease(ObjectType* object) {
        if (IPoolElement* element = AsElement(object)) {
            element->SetPool(this);
            element->OnReleaseInPool();
        }
        OnReleaseObject(object);
    }
    void HandleDestroy(ObjectType* object) {
        if (IPoolElement* element = AsElement(object)) {
            std::erase_if(m_elements, [object](const Element& e) { return e.Get() == object || !e; });
            element->OnDestroyInPool();
        }
        DestroyObject(object);
    }

    bool _abstractionSupport = true;
    // Elements made here that know their pool, so the pool can unset itself from them when it goes.
    std::vector<Element> m_elements;
};

} // namespace Tavrin::Pooling::Runtime
