#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "Engine/Serialization/NrbfCodec.h"

namespace Engine::Nrbf {

// The frozen names of every type a stream may hold: files written today must read tomorrow, so a
// type's stream names live here, apart from its C++ or registry name. Reading creates only types
// listed here (and registered with the type registry for their fields), never anything wider.
//
//   TypeNameTable names;
//   names.AddEngineTypes();
//   names.Add<DataModel::MemberSave>("Tavrin.MVVM.Runtime.DataModel+MemberSave", "Tavrin.MVVM.Runtime");
//
// Adding a type also admits arrays (std::vector<T>) and generic lists (List<T>) of it. Primitives,
// std::string, std::any (an object slot) and their arrays and lists are always known.
class TypeNameTable {
public:
    TypeNameTable();

    // A registered class or value type, an enumeration, or a surrogate's target type.
    template <typename T>
    TypeNameTable& Add(std::string typeName, std::string library) {
        static_assert(!Detail::IsPrimitive<T> && !std::is_same_v<T, std::string>, "built in");
        static_assert(std::is_copy_constructible_v<T> && std::is_default_constructible_v<T>,
                      "stream values are copied in and out of object slots");
        StreamName name{std::move(typeName), std::move(library)};
        if constexpr (std::is_enum_v<T>) {
            Insert(Detail::EnumCodec<T>(name));
        } else {
            Insert(Detail::ClassCodec<T>(name));
        }
        AddContainers<T>();
        return *this;
    }

    // Vector3, Vector3Int and Quaternion under the engine's names (written through surrogates).
    TypeNameTable& AddEngineTypes();

    const Codec* Find(std::type_index type) const;
    // Exact names first; then the same type name in a library of the same simple name (the part
    // before the first comma), since generic arguments carry libraries by their full display name.
    const Codec* Find(std::string_view library, std::string_view typeName) const;
    const Codec* ArrayOf(std::type_index element) const;
    const Codec* ListOf(std::type_index element) const;

private:
    void Insert(Codec codec);
    template <typename T>
    void AddContainers() {
        Insert(Detail::ContainerCodec<std::vector<T>>(Codec::Kind::Array));
        Insert(Detail::ContainerCodec<List<T>>(Codec::Kind::List));
        m_arrays.insert_or_assign(std::type_index(typeid(T)), std::type_index(typeid(std::vector<T>)));
        m_lists.insert_or_assign(std::type_index(typeid(T)), std::type_index(typeid(List<T>)));
    }
    template <typename T>
    void AddBuiltin() {
        if constexpr (Detail::IsPrimitive<T>) {
            Insert(Detail::PrimitiveCodec<T>());
        }
        AddContainers<T>();
    }

    std::unordered_map<std::type_index, Codec> m_codecs;
    std::unordered_map<std::string, std::type_index> m_byName;
    std::unordered_map<std::type_index, std::type_index> m_arrays;
    std::unordered_map<std::type_index, std::type_index> m_lists;
};

} // namespace Engine::Nrbf
