#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class TypeInfo;

// Root of every polymorphic type the registry can create.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    // The registered type of the most-derived object.
    const TypeInfo& Type() const;
};

// Small handle: slot index plus generation, so a stale id is detected instead of dangling.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool IsNone() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of scene objects, components and assets: a name, an id and liveness through weak references.
class Object : public Reflectable {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    // "name (Namespace.Type)".
    virtual std::string ToString() const;

    // Looks up a live object by id; null once it was destroyed.
    static Object* FromId(ObjectId id);
    // Bumped whenever any object is destroyed: a cache of live references holds while it stays.
    static std::uint64_t DestroyedCount() { return s_destroyed; }

protected:
    std::string m_name;

private:
    ObjectId m_id;
    static inline std::uint64_t s_destroyed = 0;
};

// Weak reference to an object: reads as null once the object is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        m_ptr = object;
        m_id = object ? static_cast<const Object*>(object)->Id() : ObjectId{};
    }
    T* Get() const {
        if (m_id.IsNone()) {
            return nullptr;
        }
        return Object::FromId(m_id) ? m_ptr : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return m_id; }
    // True when a reference was set, whether or not the object still lives.
    bool WasAssigned() const { return !m_id.IsNone(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* m_ptr = nullptr;
    ObjectId m_id;
};

} // namespace Engine
