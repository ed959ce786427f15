/*
 * Turns vectors and quaternions into named, typed members and back. A selector maps a C++ type to
 * its surrogate, whose type-erased entry points cast the value and call the Write or Read defined
 * here. Write appends to a MemberStore in a fixed order, while Read looks members up by name, so
 * their order in the store does not matter when reading.
 */
#include "Engine/Serialization/NrbfSurrogates.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"

namespace Engine::Nrbf {

const Primitive& MemberStore::Find(std::string_view name, PrimitiveType want) const {
    for (auto& [n, v] : m_members) {
        // The first entry with the name decides: a later duplicate is not looked at, even when
        // this one has the wrong type.
        if (n == name) {
            // Types must match exactly, with no conversion: an Int32 "x" requested as Single
            // throws.
            if (v.Type() != want) {
                throw FormatError(
                    fmt::format("Malformed binary stream at byte {0}: member {1} of {2} is {3}, not {4}",
                                offset, name, typeName, ToString(v.Type()), ToString(want)));
            }
            return v;
        }
    }
    throw FormatError(
        fmt::format("Malformed binary stream at byte {0}: {1} has no member {2}", offset, typeName, name));
}

void Vector3Surrogate::Write(const Vector3& v, MemberStore& store) const {
    store.Add("x", Primitive(v.x));
    store.Add("y", Primitive(v.y));
    store.Add("z", Primitive(v.z));
}

Vector3 Vector3Surrogate::Read(const MemberStore& store) const {
    return {store.Get<float>("x"), store.Get<float>("y"), store.Get<float>("z")};
}

void Vector3IntSurrogate::Write(const Vector3Int& v, MemberStore& store) const {
    // Braces make a narrowing conversion a compile error and fix the stored type that Read
    // requests.
    store.Add("x", Primitive(std::int32_t{v.x}));
    store.Add("y", Primitive(std::int32_t{v.y}));
    store.Add("z", Primitive(std::int32_t{v.z}));
}

Vector3Int Vector3IntSurrogate::Read(const MemberStore& store) const {
    return {store.Get<std::int32_t>("x"), store.Get<std::int32_t>("y"), store.Get<std::int32_t>("z")};
}

void QuaternionSurrogate::Write(const Quaternion& q, MemberStore& store) const {
    store.Add("x", Primitive(q.x));
    store.Add("y", Primitive(q.y));
    store.Add("z", Primitive(q.z));
    store.Add("w", Primitive(q.w));
}

Quaternion QuaternionSurrogate::Read(const MemberStore& store) const {
    // glm's constructor takes w first.
    return Quaternion(store.Get<float>("w"), store.Get<float>("x"), store.Get<float>("y"),
                      store.Get<float>("z"));
}

// The earliest added surrogate wins for a type. The pointer is borrowed from the selector's shared
// ownership, and null means no match.
const Surrogate* SurrogateSelector::Find(std::type_index type) const {
    for (auto& s : m_surrogates) {
        if (s->TargetType() == type) {
            return s.get();
        }
    }
    return nullptr;
}

SurrogateSelector SurrogateSelector::EngineTypes() {
    SurrogateSelector s;
    s.Add(std::make_shared<Vector3Surrogate>());
    s.Add(std::make_shared<Vector3IntSurrogate>());
    s.Add(std::make_shared<QuaternionSurrogate>());
    return s;
}

} // namespace Engine::Nrbf
