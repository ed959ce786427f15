#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Serialization/NrbfGraph.h"

namespace Engine::Nrbf {

// The members a surrogate writes for a value, in order, and reads back by name.
class MemberStore {
public:
    void Add(std::string name, Primitive value) { m_members.emplace_back(std::move(name), std::move(value)); }

    // The member of that name holding exactly a T; anything else is a FormatError.
    template <typename T>
    T Get(std::string_view name) const {
        const Primitive& p = Find(name, Primitive(T{}).Type());
        return *p.Get<T>();
    }

    const std::vector<std::pair<std::string, Primitive>>& Members() const { return m_members; }
    // Where the record stood in its stream, for messages.
    std::size_t offset = 0;
    std::string typeName;

private:
    const Primitive& Find(std::string_view name, PrimitiveType want) const;

    std::vector<std::pair<std::string, Primitive>> m_members;
};

// Stands in for a value type that is written as a record of its own members.
class Surrogate {
public:
    virtual ~Surrogate() = default;
    virtual std::type_index TargetType() const = 0;
    // Writes the members of *value into the store.
    virtual void GetObjectData(const void* value, MemberStore& store) const = 0;
    // Builds *value from the store.
    virtual void SetObjectData(void* value, const MemberStore& store) const = 0;
};

template <typename T>
class SurrogateFor : public Surrogate {
public:
    std::type_index TargetType() const final { return typeid(T); }
    void GetObjectData(const void* value, MemberStore& store) const final {
        Write(*static_cast<const T*>(value), store);
    }
    void SetObjectData(void* value, const MemberStore& store) const final {
        *static_cast<T*>(value) = Read(store);
    }

protected:
    virtual void Write(const T& value, MemberStore& store) const = 0;
    virtual T Read(const MemberStore& store) const = 0;
};

// Single "x", "y", "z".
class Vector3Surrogate : public SurrogateFor<Vector3> {
protected:
    void Write(const Vector3& v, MemberStore& store) const override;
    Vector3 Read(const MemberStore& store) const override;
};

// Int32 "x", "y", "z".
class Vector3IntSurrogate : public SurrogateFor<Vector3Int> {
protected:
    void Write(const Vector3Int& v, MemberStore& store) const override;
    Vector3Int Read(const MemberStore& store) const override;
};

// Single "x", "y", "z", "w".
class QuaternionSurrogate : public SurrogateFor<Quaternion> {
protected:
    void Write(const Quaternion& q, MemberStore& store) const override;
    Quaternion Read(const MemberStore& store) const override;
};

// Per-type surrogates, asked in the order they were added.
class SurrogateSelector {
public:
    void Add(std::shared_ptr<const Surrogate> surrogate) { m_surrogates.push_back(std::move(surrogate)); }
    const Surrogate* Find(std::type_index type) const;
    const std::vector<std::shared_ptr<const Surrogate>>& All() const { return m_surrogates; }

    // Vector3, Vector3Int and Quaternion, in that order.
    static SurrogateSelector EngineTypes();

private:
    std::vector<std::shared_ptr<const Surrogate>> m_surrogates;
};

} // namespace Engine::Nrbf
