/*
 * Builds and queries an object graph in memory: class objects and arrays whose slots hold nulls,
 * primitives, strings or pointers to other objects. Graph creates the objects and hands out
 * references, which Add, Push and NewList then fill. A class object keeps its values beside a
 * layout that other objects may share, so changes to a layout pass through OwnLayout, which copies
 * a shared one first. Where no declared type is given, it is derived from the value through
 * Primitive::Type and ArrayObject::AsMemberType.
 */
#include "Engine/Serialization/NrbfGraph.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"

namespace Engine::Nrbf {

std::string_view ToString(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    }
    return "Invalid";
}

std::string_view ToString(BinaryType type) {
    switch (type) {
    case BinaryType::Primitive:
        return "Primitive";
    case BinaryType::String:
        return "String";
    case BinaryType::Object:
        return "Object";
    case BinaryType::SystemClass:
        return "SystemClass";
    case BinaryType::Class:
        return "Class";
    case BinaryType::ObjectArray:
        return "ObjectArray";
    case BinaryType::StringArray:
        return "StringArray";
    case BinaryType::PrimitiveArray:
        return "PrimitiveArray";
    }
    return "Invalid";
}

std::string_view SystemName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "System.Boolean";
    case PrimitiveType::Byte:
        return "System.Byte";
    case PrimitiveType::Char:
        return "System.Char";
    case PrimitiveType::Decimal:
        return "System.Decimal";
    case PrimitiveType::Double:
        return "System.Double";
    case PrimitiveType::Int16:
        return "System.Int16";
    case PrimitiveType::Int32:
        return "System.Int32";
    case PrimitiveType::Int64:
        return "System.Int64";
    case PrimitiveType::SByte:
        return "System.SByte";
    case PrimitiveType::Single:
        return "System.Single";
    case PrimitiveType::TimeSpan:
        return "System.TimeSpan";
    case PrimitiveType::DateTime:
        return "System.DateTime";
    case PrimitiveType::UInt16:
        return "System.UInt16";
    case PrimitiveType::UInt32:
        return "System.UInt32";
    case PrimitiveType::UInt64:
        return "System.UInt64";
    case PrimitiveType::String:
        return "System.String";
    case PrimitiveType::Null:
        break;
    }
    // Null has no system type of its own and shares this answer with values outside the
    // enumeration.
    return "System.Object";
}

PrimitiveType Primitive::Type() const {
    // Indexed by the variant's alternative, so the order has to repeat that of Primitive::Storage:
    // std::int32_t is alternative 6 and kinds[6] is Int32. Adding or moving an alternative without
    // the same change here would report wrong kinds or read past the table.
    static constexpr PrimitiveType kinds[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
        PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
        PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64,
    };
    return kinds[m_value.index()];
}

// Starts an empty layout of its own, to be filled through Add. Graph::NewClass replaces the value
// type flag with the caller's choice right afterwards.
ClassObject::ClassObject(std::string name, std::string library)
    : m_layout(std::make_shared<ClassLayout>(ClassLayout{std::move(name), std::move(library), {}, {}, true})),
      m_valueType(true) {}

// Adopts an existing layout and gives each member a Null value. The size comes from m_layout,
// which is declared before m_values and so is already set, whereas the parameter has been moved
// from by then.
ClassObject::ClassObject(std::shared_ptr<const ClassLayout> layout, bool valueType)
    : m_layout(std::move(layout)), m_values(m_layout->memberNames.size()), m_valueType(valueType) {}

// Returns the first match when a name occurs twice. The pointer leads into m_values, so a later
// Add may invalidate it.
const Value* ClassObject::Find(std::string_view name) const {
    const auto& names = m_layout->memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return &m_values[i];
        }
    }
    return nullptr;
}

Value* ClassObject::Find(std::string_view name) {
    return const_cast<Value*>(static_cast<const ClassObject*>(this)->Find(name));
}

// Call this before any change to names or types, or other objects of the same layout would gain a
// member without a value for it. Casting away const relies on the layout having been created
// non-const, as the make_shared calls here do.
ClassLayout& ClassObject::OwnLayout() {
    // Layouts read from a stream are shared between objects; building on one copies it first.
    if (m_layout.use_count() > 1) {
        m_layout = std::make_shared<ClassLayout>(*m_layout);
    }
    return const_cast<ClassLayout&>(*m_layout);
}

ClassObject& ClassObject::Add(std::string name, TypeSpec type, Value value) {
    // Checked before anything changes, so a refused member leaves the object as it was.
    if (type.kind == BinaryType::Primitive && !IsValuePrimitive(type.primitive)) {
        throw ArgumentError(fmt::format("member {0} of {1} has no primitive kind", name, Name()));
    }
    auto& layout = OwnLayout();
    // Names, types and values are parallel: index i means the same member in all three.
    layout.memberNames.push_back(std::move(name));
    layout.memberTypes.push_back(std::move(type));
    m_values.push_back(std::move(value));
    return *this;
}

ClassObject& ClassObject::Add(std::string name, Value value) {
    TypeSpec type;
    switch (value.GetKind()) {
    case Value::Kind::Null:
        type = TypeSpec::Object();
        break;
    case Value::Kind::Primitive:
        type = TypeSpec::Of(value.AsPrimitive()->Type());
        break;
    case Value::Kind::String:
        type = TypeSpec::String();
        break;
    case Value::Kind::Class:
        type = TypeSpec::ClassNamed(value.AsClass()->Name(), value.AsClass()->Library());
        break;
    case Value::Kind::Array:
        type = value.AsArray()->AsMemberType();
        break;
    }
    return Add(std::move(name), std::move(type), std::move(value));
}

ArrayObject::ArrayObject(TypeSpec element, std::size_t length)
    : m_lengths{static_cast<std::int32_t>(length)}, m_element(std::move(element)), m_items(length) {}

// Allocates one Null per element, the product of the lengths: {2, 3} gives 6 items and a zero
// length gives none. An empty length list is treated apart, since its product would be 1.
ArrayObject::ArrayObject(BinaryArrayType shape, std::vector<std::int32_t> lengths,
                         std::vector<std::int32_t> lowerBounds, TypeSpec element)
    : m_shape(shape), m_lengths(std::move(lengths)), m_lowerBounds(std::move(lowerBounds)),
      m_element(std::move(element)) {
    std::size_t count = m_lengths.empty() ? 0 : 1;
    for (auto l : m_lengths) {
        if (l < 0) {
            throw ArgumentError("array lengths cannot be negative");
        }
        count *= static_cast<std::size_t>(l);
    }
    m_items.resize(count);
}

// Leaves the items alone. The stream reader depends on this: it fills a zero-length array through
// Items() and sets the real dimensions at the end.
void ArrayObject::SetDimensions(BinaryArrayType shape, std::vector<std::int32_t> lengths,
                                std::vector<std::int32_t> lowerBounds) {
    m_shape = shape;
    m_lengths = std::move(lengths);
    m_lowerBounds = std::move(lowerBounds);
}

void ArrayObject::Push(Value v) {
    if (m_lengths.size() != 1) {
        throw InvalidOperationError("only one-dimensional arrays grow");
    }
    m_items.push_back(std::move(v));
    m_lengths[0] = static_cast<std::int32_t>(m_items.size());
}

// Picks a compact array kind where shape and element allow it, otherwise a class name made of the
// element's name and a rank suffix. A plain Int32 array becomes PrimitiveArray of Int32; a
// rectangular one with lengths {2, 3} becomes the system class System.Int32[,].
TypeSpec ArrayObject::AsMemberType() const {
    if (m_lengths.size() == 1 && m_shape == BinaryArrayType::Single) {
        switch (m_element.kind) {
        case BinaryType::Primitive:
            return TypeSpec::ArrayOf(m_element.primitive);
        case BinaryType::String:
            return TypeSpec::StringArray();
        case BinaryType::Object:
            return TypeSpec::ObjectArray();
        default:
            break;
        }
    }
    // One comma fewer than dimensions: rank 1 gives [] and rank 3 gives [,,].
    std::string suffix = "[";
    for (std::size_t i = 1; i < m_lengths.size(); ++i) {
        suffix += ',';
    }
    suffix += ']';
    switch (m_element.kind) {
    case BinaryType::Primitive:
        return TypeSpec::ClassNamed(std::string(SystemName(m_element.primitive)) + suffix);
    case BinaryType::String:
        return TypeSpec::ClassNamed("System.String" + suffix);
    case BinaryType::Object:
        return TypeSpec::ClassNamed("System.Object" + suffix);
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return TypeSpec::ClassNamed(m_element.className + suffix, m_element.library);
    // Elements that are arrays themselves keep their brackets in front of the suffix, so a rank 1
    // array of Int32 arrays is named System.Int32[][].
    case BinaryType::ObjectArray:
        return TypeSpec::ClassNamed("System.Object[]" + suffix);
    case BinaryType::StringArray:
        return TypeSpec::ClassNamed("System.String[]" + suffix);
    case BinaryType::PrimitiveArray:
        return TypeSpec::ClassNamed(std::string(SystemName(m_element.primitive)) + "[]" + suffix);
    }
    return TypeSpec::Object();
}

// Objects live in a deque, where appending moves no existing element; references returned earlier
// and pointers stored in values stay valid as the graph grows.
ClassObject& Graph::NewClass(std::string name, std::string library, bool valueType) {
    auto& c = m_classes.emplace_back(std::move(name), std::move(library));
    c.SetValueType(valueType);
    return c;
}

ClassObject& Graph::NewClass(std::shared_ptr<const ClassLayout> layout, bool valueType) {
    return m_classes.emplace_back(std::move(layout), valueType);
}

ArrayObject& Graph::NewArray(TypeSpec element, std::size_t length) {
    return m_arrays.emplace_back(std::move(element), length);
}

ArrayObject& Graph::NewArray(BinaryArrayType shape, std::vector<std::int32_t> lengths,
                             std::vector<std::int32_t> lowerBounds, TypeSpec element) {
    return m_arrays.emplace_back(shape, std::move(lengths), std::move(lowerBounds), std::move(element));
}

// An empty library stands for a system type and is replaced by CoreLibrary. Ns.T with Lib gives
// System.Collections.Generic.List`1[[Ns.T, Lib]].
std::string ListTypeName(std::string_view elementName, std::string_view elementLibrary) {
    return fmt::format("System.Collections.Generic.List`1[[{0}, {1}]]", elementName,
                       elementLibrary.empty() ? CoreLibrary : elementLibrary);
}

// The list is created as a reference object, not a value type. size is stored as given, without
// comparing it to the length of items.
ClassObject& Graph::NewList(const TypeSpec& element, const std::string& elementName,
                            std::string_view elementLibrary, ArrayObject* items, std::int32_t size) {
    // With no array the member still needs its array type, taken here from a temporary empty array
    // of the same element type; the value itself becomes Null.
    TypeSpec itemsType = items ? items->AsMemberType() : ArrayObject(element).AsMemberType();
    auto& list = NewClass(ListTypeName(elementName, elementLibrary), {}, false);
    list.Add("_items", std::move(itemsType), Value(items));
    list.Add("_size", TypeSpec::Of(PrimitiveType::Int32), Value(size));
    list.Add("_version", TypeSpec::Of(PrimitiveType::Int32), Value(std::int32_t{0}));
    return list;
}

} // namespace Engine::Nrbf
