/*
 * Hides the C++ type of a value behind a table of function pointers, so that code holding only an
 * address can read, fill and resize it. Each factory template calls AnyOps for the identity,
 * default and std::any operations, then sets the kind and the operations that kind needs.
 * Operations that do not apply stay null, so a caller has to look at kind before calling one.
 * Containers name their element by type_index, which leaves finding the element's codec to the
 * caller.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Engine/Serialization/NrbfGraph.h"
#include "Engine/Serialization/NrbfTypeBinder.h"

namespace Engine::Nrbf {

// A generic list in the stream (the system List`1 class); a plain std::vector is an array.
template <typename T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
    // Inherited constructors do not include the default one, and the converting constructor below
    // suppresses the implicit one; T{} in AnyOps needs it.
    List() = default;
    List(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

// How one C++ type goes into a stream and comes back: type-erased operations over its values.
struct Codec {
    enum class Kind : std::uint8_t { Primitive, String, Object, Class, Enum, Array, List };

    Kind kind = Kind::Class;
    std::type_index type = typeid(void);
    PrimitiveType primitive = PrimitiveType::Null; // Primitive; Enum: its underlying kind
    std::type_index element = typeid(void);        // Array and List
    StreamName name;                               // Class and Enum: the frozen names

    std::any (*makeDefault)() = nullptr;
    // Null when the any holds another type than the codec's.
    void* (*inAny)(std::any&) = nullptr;
    const void* (*inConstAny)(const std::any&) = nullptr;
    std::any (*toAny)(const void*) = nullptr;

    // Primitive and Enum.
    Primitive (*get)(const void*) = nullptr;
    // The primitive must already have the type that primitive names, because the result of Get is
    // dereferenced untested; the formatter compares the two first.
    void (*set)(void*, const Primitive&) = nullptr;

    // Array and List.
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    // Element i: its address, or (for bits packed like std::vector<bool>) a copy in scratch.
    const void* (*elementAt)(const void*, std::size_t, bool& scratch) = nullptr;
    void* (*elementMut)(void*, std::size_t) = nullptr; // null for packed bits
    void (*setBit)(void*, std::size_t, bool) = nullptr;
};

namespace Detail {

template <typename T>
constexpr bool IsPrimitive = std::is_constructible_v<Primitive::Storage, T> &&
                             (std::is_arithmetic_v<T> || std::is_same_v<T, Char> ||
                              std::is_same_v<T, Decimal> || std::is_same_v<T, TimeSpan> ||
                              std::is_same_v<T, DateTime>);

// Asks a value-initialized T for its type, so no second mapping from C++ types is needed here.
template <typename T>
PrimitiveType PrimitiveOf() {
    return Primitive(T{}).Type();
}

template <typename T>
void AnyOps(Codec& c) {
    c.type = typeid(T);
    c.makeDefault = []() { return std::any(T{}); };
    c.inAny = [](std::any& a) -> void* { return std::any_cast<T>(&a); };
    c.inConstAny = [](const std::any& a) -> const void* { return std::any_cast<T>(&a); };
    c.toAny = [](const void* p) { return std::any(*static_cast<const T*>(p)); };
}

template <typename T>
Codec PrimitiveCodec() {
    Codec c;
    AnyOps<T>(c);
    c.kind = Codec::Kind::Primitive;
    c.primitive = PrimitiveOf<T>();
    c.get = [](const void* p) { return Primitive(*static_cast<const T*>(p)); };
    c.set = [](void* p, const Primitive& v) { *static_cast<T*>(p) = *v.Get<T>(); };
    return c;
}

template <typename E>
Codec EnumCodec(StreamName name) {
    using U = std::underlying_type_t<E>;
    Codec c;
    AnyOps<E>(c);
    c.kind = Codec::Kind::Enum;
    c.primitive = PrimitiveOf<U>();
    c.name = std::move(name);
    c.get = [](const void* p) { return Primitive(static_cast<U>(*static_cast<const E*>(p))); };
    c.set = [](void* p, const Primitive& v) { *static_cast<E*>(p) = static_cast<E>(*v.Get<U>()); };
    return c;
}

template <typename C>
Codec ContainerCodec(Codec::Kind kind) {
    using T = typename C::value_type;
    Codec c;
    AnyOps<C>(c);
    c.kind = kind;
    c.element = typeid(T);
    c.size = [](const void* p) { return static_cast<const C*>(p)->size(); };
    c.resize = [](void* p, std::size_t n) { static_cast<C*>(p)->resize(n); };
    // A std::vector<bool> has no addressable elements, so reads copy the bit into scratch and
    // writes go through setBit. elementMut stays null, and the formatter takes that null as the
    // sign to use setBit.
    if constexpr (std::is_same_v<T, bool>) {
        c.elementAt = [](const void* p, std::size_t i, bool& scratch) -> const void* {
            scratch = (*static_cast<const C*>(p))[i];
            return &scratch;
        };
        c.setBit = [](void* p, std::size_t i, bool v) { (*static_cast<C*>(p))[i] = v; };
    } else {
        c.elementAt = [](const void* p, std::size_t i, bool&) -> const void* {
            return &(*static_cast<const C*>(p))[i];
        };
        c.elementMut = [](void* p, std::size_t i) -> void* { return &(*static_cast<C*>(p))[i]; };
    }
    return c;
}

// Carries no field access: the formatter finds the fields through type, in the type registry or a
// surrogate.
template <typename T>
Codec ClassCodec(StreamName name) {
    Codec c;
    AnyOps<T>(c);
    c.kind = Codec::Kind::Class;
    c.name = std::move(name);
    return c;
}

} // namespace Detail

} // namespace Engine::Nrbf
