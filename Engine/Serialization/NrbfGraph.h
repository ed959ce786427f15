#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Serialization/NrbfTypes.h"

namespace Engine::Nrbf {

// 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

// 62 bits of ticks since 0001-01-01 and 2 bits of kind, exactly as stored.
struct DateTime {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };
    std::uint64_t raw = 0;
    static DateTime From(std::int64_t ticks, Kind kind) {
        return {(static_cast<std::uint64_t>(ticks) & 0x3FFFFFFFFFFFFFFFull) |
                (static_cast<std::uint64_t>(kind) << 62)};
    }
    std::int64_t Ticks() const { return static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull); }
    Kind GetKind() const { return static_cast<Kind>(raw >> 62); }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A decimal number kept as its invariant text ("-12.50").
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// One UTF-16 character (a code point below 0x10000, not a surrogate half).
struct Char {
    char16_t code = 0;
    friend bool operator==(const Char&, const Char&) = default;
};

// A primitive value that keeps its exact stored kind: an Int32 stays an Int32.
class Primitive {
public:
    using Storage =
        std::variant<bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                     std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

    Primitive() : m_value(std::int32_t{0}) {}
    template <typename T>
    requires std::is_constructible_v<Storage, T> &&
        (!std::is_same_v<std::decay_t<T>, Primitive>)explicit Primitive(T v)
        : m_value(std::move(v)) {}

    PrimitiveType Type() const;
    const Storage& Data() const { return m_value; }
    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }
    template <typename T>
    const T* Get() const {
        return std::get_if<T>(&m_value);
    }
    friend bool operator==(const Primitive&, const Primitive&) = default;

private:
    Storage m_value;
};

class ClassObject;
class ArrayObject;

// A slot of the graph: nothing, a primitive, a string, or an object owned by the graph.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Primitive, String, Class, Array };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(Primitive p) : m_data(std::move(p)) {}
    Value(std::string s) : m_data(std::move(s)) {}
    Value(const char* s) : m_data(std::string(s)) {}
    Value(ClassObject* c) {
        if (c) {
            m_data = c;
        }
    }
    Value(ArrayObject* a) {
        if (a) {
            m_data = a;
        }
    }
    template <typename T>
    requires std::is_constructible_v<Primitive::Storage, T> &&
        (!std::is_same_v<std::decay_t<T>, bool>)&&(!std::is_pointer_v<std::decay_t<T>>)Value(T v)
        : m_data(Primitive(std::move(v))) {}
    Value(bool b) : m_data(Primitive(b)) {}

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&m_data); }
    const std::string* AsString() const { return std::get_if<std::string>(&m_data); }
    ClassObject* AsClass() const {
        auto p = std::get_if<ClassObject*>(&m_data);
        return p ? *p : nullptr;
    }
    ArrayObject* AsArray() const {
        auto p = std::get_if<ArrayObject*>(&m_data);
        return p ? *p : nullptr;
    }
    // The primitive of type T, or null when the slot holds anything else.
    template <typename T>
    const T* Get() const {
        auto p = AsPrimitive();
        return p ? p->Get<T>() : nullptr;
    }

    // Same kind and content; objects compare by identity.
    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, Primitive, std::string, ClassObject*, ArrayObject*> m_data;
};

// The declared type of a member or of array elements, as class metadata carries it.
struct TypeSpec {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null; // for Primitive and PrimitiveArray
    std::string className;                         // for SystemClass and Class
    std::string library;                           // for Class

    static TypeSpec Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeSpec ArrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
    static TypeSpec String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static TypeSpec Object() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
    static TypeSpec ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
    static TypeSpec StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    // A class from a library, or a system class when the library is empty.
    static TypeSpec ClassNamed(std::string name, std::string library = {}) {
        return {library.empty() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::Null,
                std::move(name), std::move(library)};
    }
    friend bool operator==(const TypeSpec&, const TypeSpec&) = default;
};

// Name, library and members of a class, shared by every object of that layout read from one stream.
struct ClassLayout {
    std::string name;
    std::string library; // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<TypeSpec> memberTypes;
    // False when the class record carried no member types (every member is then a record).
    bool typed = true;
    friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

class ClassObject {
public:
    ClassObject(std::string name, std::string library);
    ClassObject(std::shared_ptr<const ClassLayout> layout, bool valueType);

    const std::string& Name() const { return m_layout->name; }
    const std::string& Library() const { return m_layout->library; }
    bool IsSystemClass() const { return m_layout->library.empty(); }
    const ClassLayout& Layout() const { return *m_layout; }
    const std::shared_ptr<const ClassLayout>& SharedLayout() const { return m_layout; }

    // Value types are written inline where they are used; other objects once, referenced by id.
    bool IsValueType() const { return m_valueType; }
    void SetValueType(bool v) { m_valueType = v; }

    std::size_t MemberCount() const { return m_values.size(); }
    const std::string& MemberName(std::size_t i) const { return m_layout->memberNames[i]; }
    const TypeSpec& MemberType(std::size_t i) const { return m_layout->memberTypes[i]; }
    const Value& MemberValue(std::size_t i) const { return m_values[i]; }
    Value& MemberValue(std::size_t i) { return m_values[i]; }

    // The member of that name, or null.
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);

    // Appends a member with its declared type.
    ClassObject& Add(std::string name, TypeSpec type, Value value);
    // Appends a member typed after its value: a primitive as itself, a string as String, an object
    // by its own class or array type, null as Object.
    ClassObject& Add(std::string name, Value value);

    // Byte offset of the record this object was read from (0 for built objects).
    std::size_t Offset() const { return m_offset; }
    void SetOffset(std::size_t o) { m_offset = o; }

private:
    ClassLayout& OwnLayout();

    std::shared_ptr<const ClassLayout> m_layout;
    std::vector<Value> m_values;
    bool m_valueType = false;
    std::size_t m_offset = 0;
};

class ArrayObject {
public:
    // A one-dimensional, zero-based array of the element type.
    explicit ArrayObject(TypeSpec element, std::size_t length = 0);
    ArrayObject(BinaryArrayType shape, std::vector<std::int32_t> lengths,
                std::vector<std::int32_t> lowerBounds, TypeSpec element);

    BinaryArrayType Shape() const { return m_shape; }
    const std::vector<std::int32_t>& Lengths() const { return m_lengths; }
    const std::vector<std::int32_t>& LowerBounds() const { return m_lowerBounds; }
    int Rank() const { return static_cast<int>(m_lengths.size()); }
    const TypeSpec& ElementType() const { return m_element; }

    // Elements in row-major order.
    std::vector<Value>& Items() { return m_items; }
    const std::vector<Value>& Items() const { return m_items; }
    std::size_t Size() const { return m_items.size(); }
    Value& operator[](std::size_t i) { return m_items[i]; }
    const Value& operator[](std::size_t i) const { return m_items[i]; }
    // Replaces shape and bounds; the caller keeps Items() matching the product of the lengths.
    void SetDimensions(BinaryArrayType shape, std::vector<std::int32_t> lengths,
                       std::vector<std::int32_t> lowerBounds);
    // Appends to a one-dimensional array.
    void Push(Value v);

    // The element type's name as a class member of this array type carries it ("Ns.T[]").
    TypeSpec AsMemberType() const;

    std::size_t Offset() const { return m_offset; }
    void SetOffset(std::size_t o) { m_offset = o; }

private:
    BinaryArrayType m_shape = BinaryArrayType::Single;
    std::vector<std::int32_t> m_lengths;
    std::vector<std::int32_t> m_lowerBounds;
    TypeSpec m_element;
    std::vector<Value> m_items;
    std::size_t m_offset = 0;
};

// An object graph: owns its objects (references between them may form cycles) and names the root.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) noexcept = default;
    Graph& operator=(Graph&&) noexcept = default;

    // A class object; value types (the default) are written inline where they are used.
    ClassObject& NewClass(std::string name, std::string library, bool valueType = true);
    ClassObject& NewClass(std::shared_ptr<const ClassLayout> layout, bool valueType);
    ArrayObject& NewArray(TypeSpec element, std::size_t length = 0);
    ArrayObject& NewArray(BinaryArrayType shape, std::vector<std::int32_t> lengths,
                          std::vector<std::int32_t> lowerBounds, TypeSpec element);

    // A generic list of elements: the system class List`1 over an array of the element type.
    // elementName and elementLibrary name T (the library is empty for system types).
    ClassObject& NewList(const TypeSpec& element, const std::string& elementName,
                         std::string_view elementLibrary, ArrayObject* items, std::int32_t size);

    const Value& Root() const { return m_root; }
    void SetRoot(Value root) { m_root = std::move(root); }

    std::size_t ObjectCount() const { return m_classes.size() + m_arrays.size(); }

private:
    std::deque<ClassObject> m_classes;
    std::deque<ArrayObject> m_arrays;
    Value m_root;
};

// The system name of a generic list over T: List`1[[T, library]].
std::string ListTypeName(std::string_view elementName, std::string_view elementLibrary);
// The system name of the primitive kind ("System.Int32").
std::string_view SystemName(PrimitiveType type);

} // namespace Engine::Nrbf
