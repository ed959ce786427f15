/*
 * Keeps the table that leads from C++ types to codecs and from stream names back to them. Insert
 * files a codec by type, and classes and enumerations also by library and type name; the array and
 * list maps hold type indexes that lead back into the codec map. The constructor enters the
 * built-in types, and later Add calls go through the same Insert.
 */
#include "Engine/Serialization/NrbfTypeNames.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Math.h"

namespace Engine::Nrbf {

namespace {
// The line break keeps the parts apart: without it, library "A.B" with type "C" and library "A."
// with type "BC" would share a key.
std::string Key(std::string_view library, std::string_view type) {
    std::string k(library);
    k += '\n';
    k += type;
    return k;
}
// With no comma, find gives npos and substr returns the whole name.
std::string_view SimpleName(std::string_view library) {
    return library.substr(0, library.find(','));
}
} // namespace

TypeNameTable::TypeNameTable() {
    AddBuiltin<bool>();
    AddBuiltin<std::uint8_t>();
    AddBuiltin<Char>();
    AddBuiltin<Decimal>();
    AddBuiltin<double>();
    AddBuiltin<std::int16_t>();
    AddBuiltin<std::int32_t>();
    AddBuiltin<std::int64_t>();
    AddBuiltin<std::int8_t>();
    AddBuiltin<float>();
    AddBuiltin<TimeSpan>();
    AddBuiltin<DateTime>();
    AddBuiltin<std::uint16_t>();
    AddBuiltin<std::uint32_t>();
    AddBuiltin<std::uint64_t>();
    Codec s;
    Detail::AnyOps<std::string>(s);
    s.kind = Codec::Kind::String;
    Insert(std::move(s));
    AddContainers<std::string>();
    Codec o;
    Detail::AnyOps<std::any>(o);
    o.kind = Codec::Kind::Object;
    // An object slot holding an object slot is the slot itself.
    o.makeDefault = []() { return std::any(); };
    // The address is that of the any itself, not of what it holds, so an empty slot has one too.
    o.inAny = [](std::any& a) -> void* { return &a; };
    o.inConstAny = [](const std::any& a) -> const void* { return &a; };
    o.toAny = [](const void* p) { return *static_cast<const std::any*>(p); };
    Insert(std::move(o));
    AddContainers<std::any>();
}

TypeNameTable& TypeNameTable::AddEngineTypes() {
    Add<Vector3>("Engine.Vector3", "Engine.Core");
    Add<Vector3Int>("Engine.Vector3Int", "Engine.Core");
    Add<Quaternion>("Engine.Quaternion", "Engine.Core");
    return *this;
}

void TypeNameTable::Insert(Codec codec) {
    if (codec.kind == Codec::Kind::Class || codec.kind == Codec::Kind::Enum) {
        if (codec.name.type.empty() || codec.name.library.empty()) {
            throw ArgumentError("a stream type needs a type name and a library name");
        }
        auto key = Key(codec.name.library, codec.name.type);
        auto it = m_byName.find(key);
        // Checked before anything changes, so a refused name leaves the table as it was. The same
        // type may be added again.
        if (it != m_byName.end() && it->second != codec.type) {
            throw DuplicateKeyError(fmt::format("stream name {0} from {1} is taken by another type",
                                                codec.name.type, codec.name.library));
        }
        // A type added again under a new name gives up the old one, which would otherwise still
        // lead to it.
        if (auto old = m_codecs.find(codec.type); old != m_codecs.end() && old->second.name != codec.name) {
            m_byName.erase(Key(old->second.name.library, old->second.name.type));
        }
        m_byName.insert_or_assign(std::move(key), codec.type);
    }
    auto type = codec.type;
    m_codecs.insert_or_assign(type, std::move(codec));
}

const Codec* TypeNameTable::Find(std::type_index type) const {
    auto it = m_codecs.find(type);
    return it == m_codecs.end() ? nullptr : &it->second;
}

const Codec* TypeNameTable::Find(std::string_view library, std::string_view typeName) const {
    auto it = m_byName.find(Key(library, typeName));
    if (it != m_byName.end()) {
        return Find(it->second);
    }
    std::string_view simple = SimpleName(library);
    // Equal sizes mean there was no comma, and the same key would only be looked up twice.
    if (simple.size() != library.size()) {
        it = m_byName.find(Key(simple, typeName));
        if (it != m_byName.end()) {
            return Find(it->second);
        }
    }
    // The table's own library name may carry a comma part: a request for "Lib" meets an entry
    // under "Lib, X=1" only here. Codecs with no type name are passed over.
    for (auto& [type, codec] : m_codecs) {
        if (!codec.name.type.empty() && codec.name.type == typeName &&
            SimpleName(codec.name.library) == simple) {
            return &codec;
        }
    }
    return nullptr;
}

const Codec* TypeNameTable::ArrayOf(std::type_index element) const {
    auto it = m_arrays.find(element);
    return it == m_arrays.end() ? nullptr : Find(it->second);
}

const Codec* TypeNameTable::ListOf(std::type_index element) const {
    auto it = m_lists.find(element);
    return it == m_lists.end() ? nullptr : Find(it->second);
}

} // namespace Engine::Nrbf
