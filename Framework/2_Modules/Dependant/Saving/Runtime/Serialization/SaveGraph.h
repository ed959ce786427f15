#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Serialization/NrbfGraph.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableClass.h"

// Saved values are untyped objects (std::any): primitives of the stream's exact kinds, std::string
// for texts, an empty std::any for null, std::vector<T> for arrays and registered records. Only the
// types of the closed SavedTypes table are ever built from a file.
namespace Tavrin::Saving::Runtime {

class SaveGraphWriter;
class SaveGraphReader;

namespace Detail {
template <typename T>
struct PrimitiveOf {
    static constexpr bool value = false;
};
#define TAVRIN_SAVING_PRIMITIVE(T, K)                                                                        \
    template <>                                                                                              \
    struct PrimitiveOf<T> {                                                                                  \
        static constexpr bool value = true;                                                                  \
        static constexpr Engine::Nrbf::PrimitiveType kind = Engine::Nrbf::PrimitiveType::K;                  \
    };
TAVRIN_SAVING_PRIMITIVE(bool, Boolean)
TAVRIN_SAVING_PRIMITIVE(std::uint8_t, Byte)
TAVRIN_SAVING_PRIMITIVE(Engine::Nrbf::Char, Char)
TAVRIN_SAVING_PRIMITIVE(Engine::Nrbf::Decimal, Decimal)
TAVRIN_SAVING_PRIMITIVE(double, Double)
TAVRIN_SAVING_PRIMITIVE(std::int16_t, Int16)
TAVRIN_SAVING_PRIMITIVE(std::int32_t, Int32)
TAVRIN_SAVING_PRIMITIVE(std::int64_t, Int64)
TAVRIN_SAVING_PRIMITIVE(std::int8_t, SByte)
TAVRIN_SAVING_PRIMITIVE(float, Single)
TAVRIN_SAVING_PRIMITIVE(Engine::Nrbf::TimeSpan, TimeSpan)
TAVRIN_SAVING_PRIMITIVE(Engine::Nrbf::DateTime, DateTime)
TAVRIN_SAVING_PRIMITIVE(std::uint16_t, UInt16)
TAVRIN_SAVING_PRIMITIVE(std::uint32_t, UInt32)
TAVRIN_SAVING_PRIMITIVE(std::uint64_t, UInt64)
#undef TAVRIN_SAVING_PRIMITIVE

// "Namespace.Type" of a C++ type for messages.
std::string TypeLabel(std::type_index type);
[[noreturn]] void ThrowCast(std::type_index from, std::type_index to);
} // namespace Detail

// The kinds of record members a provider of adapted values may sit on.
enum class SavedMemberKind { Field, Method, Property, Other };

// One member of a saved record. Fields are stored; methods, properties and other members exist
// only to provide adapted values.
struct SavedMember {
    std::string name;
    SavedMemberKind kind = SavedMemberKind::Field;
    bool isPublic = true;
    Engine::Nrbf::TypeSpec type;
    std::function<Engine::Nrbf::Value(const void* record, SaveGraphWriter&)> write;
    std::function<void(void* record, const Engine::Nrbf::Value&, SaveGraphReader&)> read;
    // The member's value as an untyped object (fields, methods, properties).
    std::function<std::any(const void* record)> get;
    // Sets a field from an untyped object of exactly its type.
    std::function<void(void* record, const std::any&)> set;
    std::optional<AdaptedValueAttribute> adapted;
    std::optional<AdaptedValueProviderAttribute> provider;

    bool IsStored() const { return kind == SavedMemberKind::Field && static_cast<bool>(write); }
};

// A type that save files may hold, by its C++ type and its frozen stream names.
struct SavedType {
    std::type_index cppType = typeid(void);
    std::string typeName;
    std::string library;
    /// Value types are written inline where they are used; others once and referenced.
    bool valueType = true;
    std::vector<SavedMember> members;
    // A new record with the members' code defaults, and the address of the record inside it.
    std::function<std::any()> create;
    std::function<void*(std::any&)> address;
    std::function<const void*(const std::any&)> constAddress;
    // Wraps records read from an array into a std::vector of the type.
    std::function<std::any(std::vector<std::any>&&)> makeArray;
    // The elements of a std::vector of the type.
    std::function<std::vector<std::any>(const std::any&)> arrayItems;
    // Applies the adapted values of an AdaptableClass record; empty for other records.
    std::function<void(void*)> setDefaultValue;

    const SavedMember* FindMember(std::string_view name) const;
};

// The closed table of saved types. Types register once, at start-up of the program.
class SavedTypes {
public:
    static SavedTypes& Instance();

    // Adds a type; its C++ type and its names must both be new.
    void Add(std::shared_ptr<const SavedType> type);
    const SavedType* Find(std::type_index type) const;
    // The record type whose std::vector this is.
    const SavedType* FindArrayOf(std::type_index vectorType) const;
    const SavedType* Find(std::string_view typeName, std::string_view library) const;

private:
    std::unordered_map<std::type_index, std::shared_ptr<const SavedType>> m_byType;
    std::unordered_map<std::type_index, std::shared_ptr<const SavedType>> m_byArrayType;
    std::unordered_map<std::string, std::shared_ptr<const SavedType>> m_byName;
};

// Turns untyped saved values into a record graph.
class SaveGraphWriter {
public:
    explicit SaveGraphWriter(Engine::Nrbf::Graph& graph) : m_graph(graph) {}

    Engine::Nrbf::Value Write(const std::any& value);
    Engine::Nrbf::Graph& Graph() { return m_graph; }

private:
    Engine::Nrbf::Value WriteRecord(const SavedType& type, const void* record);
    Engine::Nrbf::Value WriteRecordArray(const SavedType& type, const std::any& value);

    Engine::Nrbf::Graph& m_graph;
    int m_depth = 0;
};

// Maps the names read from a file to the names to look up; see SerializationBinderObject.
class ISavedTypeBinder {
public:
    virtual ~ISavedTypeBinder() = default;
    // May rewrite both names in place.
    virtual void Bind(std::string& library, std::string& typeName) const = 0;
};

struct SaveGraphReaderSettings {
    /// Deepest nesting of records and arrays inside each other.
    int maxDepth = 64;
    /// Most values built from one file, shared references counted each time they are used.
    std::size_t maxValues = std::size_t{1} << 22;
};

// Turns a record graph read from a file back into untyped saved values. A file is outside input:
// unknown types, cycles, nesting past the depth and shared references that multiply past the
// value budget are format errors.
class SaveGraphReader {
public:
    explicit SaveGraphReader(const ISavedTypeBinder* binder = nullptr, SaveGraphReaderSettings settings = {})
        : m_binder(binder), m_settings(settings) {}

    std::any Read(const Engine::Nrbf::Value& value);

    // The value as a T; a value of another type is an invalid-cast error, null gives T's default.
    template <typename T>
    T ReadAs(const Engine::Nrbf::Value& value) {
        std::any a = Read(value);
        if (!a.has_value()) {
            return T{};
        }
        if (auto* v = std::any_cast<T>(&a)) {
            return std::move(*v);
        }
        Detail::ThrowCast(a.type(), typeid(T));
    }

    // The saved type of the names, after the binder; a format error when the table has none.
    const SavedType& Resolve(const std::string& typeName, const std::string& library);

private:
    std::any ReadRecord(const Engine::Nrbf::ClassObject& record);
    std::any ReadArray(const Engine::Nrbf::ArrayObject& array);
    void Count(std::size_t n);

    const ISavedTypeBinder* m_binder;
    SaveGraphReaderSettings m_settings;
    int m_depth = 0;
    std::size_t m_values = 0;
    std::unordered_set<const void*> m_open;
};

namespace Detail {
// How a record member of type F is typed and carried in the stream.
template <typename F>
struct MemberCodec {
    static Engine::Nrbf::TypeSpec Type() {
        if constexpr (PrimitiveOf<F>::value) {
            return Engine::Nrbf::TypeSpec::Of(PrimitiveOf<F>::kind);
        } else if constexpr (std::is_same_v<F, std::string>) {
            return Engine::Nrbf::TypeSpec::String();
        } else {
            return Engine::Nrbf::TypeSpec::Object();
        }
    }
    static Engine::Nrbf::Value Write(const F& v, SaveGraphWriter& w) {
        if constexpr (PrimitiveOf<F>::value) {
            return Engine::Nrbf::Value(Engine::Nrbf::Primitive(v));
        } else if constexpr (std::is_same_v<F, std::string>) {
            return Engine::Nrbf::Value(v);
        } else if constexpr (std::is_same_v<F, std::any>) {
            return w.Write(v);
        } else {
            return w.Write(std::any(v));
        }
    }
    static void Read(F& v, const Engine::Nrbf::Value& in, SaveGraphReader& r) {
        if constexpr (std::is_same_v<F, std::any>) {
            v = r.Read(in);
        } else {
            v = r.ReadAs<F>(in);
        }
    }
};
} // namespace Detail

// Declares a record type to the save format:
//
//   SavedRecord<Progress>("Game.Progress", "Game").Member("level", &Progress::level)
//       .Member("coins", &Progress::coins).Adapted(100).Register();
template <typename T>
class SavedRecord {
public:
    static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>,
                  "saved records are default-constructible values");

    SavedRecord(std::string_view typeName, std::string_view library, bool valueType = true)
        : m_type(std::make_shared<SavedType>()) {
        m_type->cppType = typeid(T);
        m_type->typeName = typeName;
        m_type->library = library;
        m_type->valueType = valueType;
        if constexpr (std::is_base_of_v<AdaptableClass, T>) {
            m_type->setDefaultValue = [](void* r) { static_cast<T*>(r)->SetDefaultValue(); };
        }
        m_type->create = [] { return std::any(T{}); };
        m_type->address = [](std::any& a) -> void* { return std::any_cast<T>(&a); };
        m_type->constAddress = [](const std::any& a) -> const void* { return std::any_cast<T>(&a); };
        m_type->makeArray = [](std::vector<std::any>&& items) {
            std::vector<T> out;
            out.reserve(items.size());
            for (auto& item : items) {
                if (!item.has_value()) {
                    out.emplace_back();
                } else if (auto* v = std::any_cast<T>(&item)) {
                    out.push_back(std::move(*v));
                } else {
                    Detail::ThrowCast(item.type(), typeid(T));
                }
            }
            return std::any(std::move(out));
        };
        m_type->arrayItems = [](const std::any& a) {
            const auto& v = std::any_cast<const std::vector<T>&>(a);
            std::vector<std::any> out;
            out.reserve(v.size());
            for (const auto& item : v) {
                out.emplace_back(item);
            }
            return out;
        };
    }

    // A stored field.
    template <typename F>
    SavedRecord& Member(std::string name, F T::*field, bool isPublic = true) {
        SavedMember m;
        m.name = std::move(name);
        m.isPublic = isPublic;
        m.type = Detail::MemberCodec<F>::Type();
        m.write = [field](const void* r, SaveGraphWriter& w) {
            return Detail::MemberCodec<F>::Write(static_cast<const T*>(r)->*field, w);
        };
        m.read = [field](void* r, const Engine::Nrbf::Value& in, SaveGraphReader& rd) {
            Detail::MemberCodec<F>::Read(static_cast<T*>(r)->*field, in, rd);
        };
        m.get = [field](const void* r) { return std::any(static_cast<const T*>(r)->*field); };
        m.set = [field](void* r, const std::any& v) {
            if constexpr (std::is_same_v<F, std::any>) {
                static_cast<T*>(r)->*field = v;
            } else if (auto* typed = std::any_cast<F>(&v)) {
                static_cast<T*>(r)->*field = *typed;
            } else {
                Detail::ThrowCast(v.has_value() ? std::type_index(v.type()) : std::type_index(typeid(void)),
                                  typeid(F));
            }
        };
        m_type->members.push_back(std::move(m));
        return *this;
    }
    // The adapted value of the last field.
    SavedRecord& Adapted(AdaptedValueAttribute attribute) {
        Last().adapted = std::move(attribute);
        return *this;
    }
    // The last member provides the adapted value of another field.
    SavedRecord& Provides(std::string targetFieldName) {
        Last().provider = AdaptedValueProviderAttribute(std::move(targetFieldName));
        return *this;
    }
    // A method taking no arguments; not stored.
    template <typename R>
    SavedRecord& Method(std::string name, R (T::*method)() const) {
        SavedMember m;
        m.name = std::move(name);
        m.kind = SavedMemberKind::Method;
        m.get = [method](const void* r) { return std::any((static_cast<const T*>(r)->*method)()); };
        m_type->members.push_back(std::move(m));
        return *this;
    }
    // A property read through its getter; not stored.
    template <typename G>
    SavedRecord& Property(std::string name, G getter) {
        SavedMember m;
        m.name = std::move(name);
        m.kind = SavedMemberKind::Property;
        m.get = [getter](const void* r) { return std::any(getter(*static_cast<const T*>(r))); };
        m_type->members.push_back(std::move(m));
        return *this;
    }
    // A member of any other kind (an event, a nested type); it has no value.
    SavedRecord& Other(std::string name) {
        SavedMember m;
        m.name = std::move(name);
        m.kind = SavedMemberKind::Other;
        m_type->members.push_back(std::move(m));
        return *this;
    }

    void Register() { SavedTypes::Instance().Add(m_type); }

private:
    SavedMember& Last() {
        if (m_type->members.empty()) {
            throw Engine::InvalidOperationError("declare a member first");
        }
        return m_type->members.back();
    }

    std::shared_ptr<SavedType> m_type;
};

} // namespace Tavrin::Saving::Runtime

// Registers saved types once, when the program starts: TAVRIN_SAVED_TYPES { SavedRecord<T>(...)...; }
#define TAVRIN_SAVED_TYPES_CONCAT_INNER(a, b) a##b
#define TAVRIN_SAVED_TYPES_CONCAT(a, b) TAVRIN_SAVED_TYPES_CONCAT_INNER(a, b)
#define TAVRIN_SAVED_TYPES                                                                                   \
    static void TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypes_, __LINE__)();                                    \
    [[maybe_unused]] static const bool TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypesDone_, __LINE__) =          \
        (TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypes_, __LINE__)(), true);                                    \
    static void TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypes_, __LINE__)()
