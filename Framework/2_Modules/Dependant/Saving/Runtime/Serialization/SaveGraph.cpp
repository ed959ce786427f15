/*
 * Converts untyped saved values to a graph of classes and arrays and back, driven by one
 * program-wide table of registered record types. When writing, a value's exact C++ type picks a
 * built-in writer, a record or a vector of records, and members call back into the writer for
 * nested values. When reading, the kind of the graph value picks the path, and names from the file
 * are looked up in the same table after an optional binder. A value count, a nesting depth and a
 * set of open objects follow the reader's recursion. A record type must be registered before its
 * values pass through.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SaveGraph.h"

#include <utility>

#include "Engine/Reflection/TypeRegistry.h"

namespace Tavrin::Saving::Runtime {

namespace Nrbf = Engine::Nrbf;

namespace Detail {
std::string TypeLabel(std::type_index type) {
    // An empty std::any reports typeid(void) as its type, so messages show it as null.
    if (type == typeid(void)) {
        return "null";
    }
    return Engine::TypeRegistry::DemangledName(type);
}

// Must throw on every path: it is declared [[noreturn]], and ReadAs has no return statement after
// calling it.
void ThrowCast(std::type_index from, std::type_index to) {
    throw Engine::InvalidCastError(
        fmt::format("Unable to cast object of type '{0}' to type '{1}'.", TypeLabel(from), TypeLabel(to)));
}
} // namespace Detail

namespace {
std::string NameKey(std::string_view typeName, std::string_view library) {
    std::string key(typeName);
    // The separator keeps pairs apart that would otherwise join to the same text: "ab" with "c"
    // and "a" with "bc" would both give "abc".
    key += '\n';
    key += library;
    return key;
}

// Writers of the built-in values: primitives, texts and arrays of them.
using BuiltInWriter = Nrbf::Value (*)(const std::any&, SaveGraphWriter&);

template <typename P>
Nrbf::Value WritePrimitive(const std::any& a, SaveGraphWriter&) {
    // The cast cannot fail when called through the map, which files this function under typeid(P).
    return Nrbf::Value(Nrbf::Primitive(std::any_cast<const P&>(a)));
}

template <typename P>
Nrbf::Value WritePrimitiveArray(const std::any& a, SaveGraphWriter& w) {
    const auto& v = std::any_cast<const std::vector<P>&>(a);
    // The element kind is stored on the array itself, so an empty vector still reads back as a
    // vector of P.
    auto& array = w.Graph().NewArray(Nrbf::TypeSpec::Of(Detail::PrimitiveOf<P>::kind), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        array[i] = Nrbf::Value(Nrbf::Primitive(v[i]));
    }
    return Nrbf::Value(&array);
}

Nrbf::Value WriteString(const std::any& a, SaveGraphWriter&) {
    return Nrbf::Value(std::any_cast<const std::string&>(a));
}

Nrbf::Value WriteStringArray(const std::any& a, SaveGraphWriter& w) {
    const auto& v = std::any_cast<const std::vector<std::string>&>(a);
    auto& array = w.Graph().NewArray(Nrbf::TypeSpec::String(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        array[i] = Nrbf::Value(v[i]);
    }
    return Nrbf::Value(&array);
}

Nrbf::Value WriteObjectArray(const std::any& a, SaveGraphWriter& w) {
    const auto& v = std::any_cast<const std::vector<std::any>&>(a);
    auto& array = w.Graph().NewArray(Nrbf::TypeSpec::Object(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Elements go back through the writer and may add objects to the same graph while this
        // reference is in use, so the graph must not move the arrays it has already made.
        array[i] = w.Write(v[i]);
    }
    return Nrbf::Value(&array);
}

template <typename... P>
void AddPrimitiveWriters(std::unordered_map<std::type_index, BuiltInWriter>& map) {
    ((map[typeid(P)] = &WritePrimitive<P>), ...);
    ((map[typeid(std::vector<P>)] = &WritePrimitiveArray<P>), ...);
}

const std::unordered_map<std::type_index, BuiltInWriter>& BuiltInWriters() {
    static const auto map = [] {
        std::unordered_map<std::type_index, BuiltInWriter> m;
        // Each type here needs a PrimitiveOf entry, or WritePrimitiveArray has no kind to compile
        // with. The 15 types give 30 entries, one for the value and one for its vector; the three
        // lines below make it 33.
        AddPrimitiveWriters<bool, std::uint8_t, Nrbf::Char, Nrbf::Decimal, double, std::int16_t, std::int32_t,
                            std::int64_t, std::int8_t, float, Nrbf::TimeSpan, Nrbf::DateTime, std::uint16_t,
                            std::uint32_t, std::uint64_t>(m);
        m[typeid(std::string)] = &WriteString;
        m[typeid(std::vector<std::string>)] = &WriteStringArray;
        m[typeid(std::vector<std::any>)] = &WriteObjectArray;
        return m;
    }();
    return map;
}

// A primitive array's elements as a std::vector of their C++ type.
template <typename P>
std::any ReadPrimitiveArray(const Nrbf::ArrayObject& array) {
    // The element type declared by the array is not taken on trust: each item must hold exactly a
    // P, and one mismatch rejects the whole array.
    std::vector<P> out;
    out.reserve(array.Size());
    for (const auto& item : array.Items()) {
        const P* v = item.Get<P>();
        if (!v) {
            throw Engine::FormatError(
                fmt::format("Save file holds an array of {0} with an element of another kind",
                            Nrbf::ToString(Detail::PrimitiveOf<P>::kind)));
        }
        out.push_back(*v);
    }
    return std::any(std::move(out));
}

// Turns the kind named in the file into a C++ type. The cases mirror the list in BuiltInWriters,
// so a new primitive needs an entry in both and in PrimitiveOf; other kinds end in the format
// error.
std::any ReadPrimitiveArray(Nrbf::PrimitiveType kind, const Nrbf::ArrayObject& array) {
    using K = Nrbf::PrimitiveType;
    switch (kind) {
    case K::Boolean:
        return ReadPrimitiveArray<bool>(array);
    case K::Byte:
        return ReadPrimitiveArray<std::uint8_t>(array);
    case K::Char:
        return ReadPrimitiveArray<Nrbf::Char>(array);
    case K::Decimal:
        return ReadPrimitiveArray<Nrbf::Decimal>(array);
    case K::Double:
        return ReadPrimitiveArray<double>(array);
    case K::Int16:
        return ReadPrimitiveArray<std::int16_t>(array);
    case K::Int32:
        return ReadPrimitiveArray<std::int32_t>(array);
    case K::Int64:
        return ReadPrimitiveArray<std::int64_t>(array);
    case K::SByte:
        return ReadPrimitiveArray<std::int8_t>(array);
    case K::Single:
        return ReadPrimitiveArray<float>(array);
    case K::TimeSpan:
        return ReadPrimitiveArray<Nrbf::TimeSpan>(array);
    case K::DateTime:
        return ReadPrimitiveArray<Nrbf::DateTime>(array);
    case K::UInt16:
        return ReadPrimitiveArray<std::uint16_t>(array);
    case K::UInt32:
        return ReadPrimitiveArray<std::uint32_t>(array);
    case K::UInt64:
        return ReadPrimitiveArray<std::uint64_t>(array);
    default:
        break;
    }
    throw Engine::FormatError(fmt::format("Save file holds an array of {0}", Nrbf::ToString(kind)));
}
} // namespace

// Compares names exactly and returns the first match in order of declaration, or null.
const SavedMember* SavedType::FindMember(std::string_view name) const {
    for (const auto& m : members) {
        if (m.name == name) {
            return &m;
        }
    }
    return nullptr;
}

SavedTypes& SavedTypes::Instance() {
    // Built on first use, so that registrations running as static initialisers in other source
    // files find a live table whatever their order.
    static SavedTypes instance;
    return instance;
}

void SavedTypes::Add(std::shared_ptr<const SavedType> type) {
    const std::string key = NameKey(type->typeName, type->library);
    // Both keys are checked before anything is inserted, so a rejected duplicate leaves the table
    // as it was.
    if (m_byType.count(type->cppType) || m_byName.count(key)) {
        throw Engine::DuplicateKeyError(
            fmt::format("The saved type {0} ({1}) is already registered", type->typeName, type->library));
    }
    m_byName.emplace(key, type);
    if (type->makeArray) {
        // The array type is found through a vector of a default-made record.
        std::vector<std::any> none;
        // An empty list yields an empty std::vector of the record type, and the type of that
        // vector is the key FindArrayOf looks up.
        m_byArrayType.emplace(std::type_index(type->makeArray(std::move(none)).type()), type);
    }
    // Comes last because it moves the pointer away, and the steps above still read through it.
    m_byType.emplace(type->cppType, std::move(type));
}

const SavedType* SavedTypes::Find(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second.get();
}

const SavedType* SavedTypes::FindArrayOf(std::type_index vectorType) const {
    auto it = m_byArrayType.find(vectorType);
    return it == m_byArrayType.end() ? nullptr : it->second.get();
}

const SavedType* SavedTypes::Find(std::string_view typeName, std::string_view library) const {
    auto it = m_byName.find(NameKey(typeName, library));
    return it == m_byName.end() ? nullptr : it->second.get();
}

// ---- writing ----

Nrbf::Value SaveGraphWriter::Write(const std::any& value) {
    // An empty std::any becomes a null value here, since its type would match no table.
    if (!value.has_value()) {
        return Nrbf::Value();
    }
    const auto& builtIns = BuiltInWriters();
    // The match is on the exact type, with no conversions: a std::any made from a plain literal
    // holds a const char*, not a std::string, and falls through to the error below.
    if (auto it = builtIns.find(value.type()); it != builtIns.end()) {
        return it->second(value, *this);
    }
    const auto& types = SavedTypes::Instance();
    if (const SavedType* type = types.Find(value.type())) {
        return WriteRecord(*type, type->constAddress(value));
    }
    if (const SavedType* type = types.FindArrayOf(value.type())) {
        return WriteRecordArray(*type, value);
    }
    throw Engine::NotSupportedError(
        fmt::format("Values of type '{0}' cannot be saved", Detail::TypeLabel(value.type())));
}

Nrbf::Value SaveGraphWriter::WriteRecord(const SavedType& type, const void* record) {
    // The outermost record counts as 1, so 64 nested records pass and the 65th throws. The count
    // is taken back before throwing, as the decrement at the end is not reached.
    if (++m_depth > 64) {
        --m_depth;
        throw Engine::InvalidOperationError(
            fmt::format("Saved records nest deeper than 64 levels at {0}", type.typeName));
    }
    auto& object = m_graph.NewClass(type.typeName, type.library, type.valueType);
    // Members are added in order of declaration. Those that only provide adapted values have no
    // write function and are skipped.
    for (const auto& member : type.members) {
        if (member.IsStored()) {
            object.Add(member.name, member.type, member.write(record, *this));
        }
    }
    --m_depth;
    return Nrbf::Value(&object);
}

Nrbf::Value SaveGraphWriter::WriteRecordArray(const SavedType& type, const std::any& value) {
    // Each element is copied into its own std::any because constAddress finds a record only inside
    // one.
    std::vector<std::any> items = type.arrayItems(value);
    auto& array = m_graph.NewArray(Nrbf::TypeSpec::ClassNamed(type.typeName, type.library), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        array[i] = WriteRecord(type, type.constAddress(items[i]));
    }
    return Nrbf::Value(&array);
}

// ---- reading ----

void SaveGraphReader::Count(std::size_t n) {
    m_values += n;
    // The total is not reset between calls, so a reader's budget covers all it reads. Reaching
    // maxValues exactly is still allowed.
    if (m_values > m_settings.maxValues) {
        throw Engine::FormatError(
            fmt::format("Save file expands to more than {0} values", m_settings.maxValues));
    }
}

const SavedType& SaveGraphReader::Resolve(const std::string& typeName, const std::string& library) {
    // Works on copies because the binder rewrites names in place. The error below therefore shows
    // the names after binding, which can differ from those in the file.
    std::string boundLibrary = library;
    std::string boundType = typeName;
    if (m_binder) {
        m_binder->Bind(boundLibrary, boundType);
    }
    if (const SavedType* type = SavedTypes::Instance().Find(boundType, boundLibrary)) {
        return *type;
    }
    throw Engine::FormatError(
        fmt::format("Save file names the unknown type {0} from {1}", boundType,
                    boundLibrary.empty() ? std::string("the core library") : boundLibrary));
}

std::any SaveGraphReader::Read(const Nrbf::Value& value) {
    // Counts every visit, as a shared object is rebuilt for each reference to it. In a chain of 30
    // arrays that each refer twice to the next, the last would be read 2^29 times, well within the
    // depth limit but far past the default budget of 4,194,304.
    Count(1);
    switch (value.GetKind()) {
    case Nrbf::Value::Kind::Null:
        return {};
    case Nrbf::Value::Kind::String:
        return std::any(*value.AsString());
    case Nrbf::Value::Kind::Primitive:
        // Keeps the stream's exact type: a 32-bit integer comes back as std::int32_t, and ReadAs
        // for std::int64_t would refuse it.
        return std::visit([](const auto& v) { return std::any(v); }, value.AsPrimitive()->Data());
    case Nrbf::Value::Kind::Class:
        return ReadRecord(*value.AsClass());
    case Nrbf::Value::Kind::Array:
        return ReadArray(*value.AsArray());
    }
    return {};
}

namespace {
// Marks an object as being read, so that a reference back to it is found as a cycle.
struct OpenGuard {
    // Both references point at the reader's own members, so nested guards share one set and one
    // depth.
    std::unordered_set<const void*>& open;
    int& depth;
    const void* object;
    OpenGuard(std::unordered_set<const void*>& o, int& d, int maxDepth, const void* obj, std::size_t offset)
        : open(o), depth(d), object(obj) {
        // With a limit of 64, depths 0 to 63 may open another object and the 65th level throws.
        // Arrays take a level just as records do.
        if (depth >= maxDepth) {
            throw Engine::FormatError(fmt::format(
                "Save file nests records deeper than {0} levels (record at byte {1})", maxDepth, offset));
        }
        // When the constructor throws, the destructor does not run, so the outer guard's entry and
        // the depth stay correct.
        if (!open.insert(object).second) {
            throw Engine::FormatError(
                fmt::format("Save file holds a record that contains itself (record at byte {0})", offset));
        }
        ++depth;
    }
    ~OpenGuard() {
        // Closing the object lets a later sibling refer to it again; only a reference from inside
        // itself counts as a cycle.
        open.erase(object);
        --depth;
    }
};
} // namespace

std::any SaveGraphReader::ReadRecord(const Nrbf::ClassObject& record) {
    OpenGuard guard(m_open, m_depth, m_settings.maxDepth, &record, record.Offset());
    const SavedType& type = Resolve(record.Name(), record.Library());
    std::any result = type.create();
    // Points into result, which must not be reassigned or moved while members are being filled.
    void* target = type.address(result);
    if (type.setDefaultValue) {
        // Fields that an older file lacks keep their adapted values.
        type.setDefaultValue(target);
    }
    // Runs after the defaults so that stored values win: with an adapted value of 100, a missing
    // field stays 100 and a stored 0 gives 0. A stored null also overwrites, with the field type's
    // own default. Fields the type does not declare are ignored.
    for (const auto& member : type.members) {
        if (!member.IsStored()) {
            continue;
        }
        if (const Nrbf::Value* v = record.Find(member.name)) {
            member.read(target, *v, *this);
        }
    }
    return result;
}

std::any SaveGraphReader::ReadArray(const Nrbf::ArrayObject& array) {
    OpenGuard guard(m_open, m_depth, m_settings.maxDepth, &array, array.Offset());
    if (array.Rank() != 1 || array.Shape() != Nrbf::BinaryArrayType::Single) {
        throw Engine::FormatError(
            fmt::format("Save file holds an array that is not one-dimensional (array at byte {0})",
                        array.Offset()));
    }
    // Charged before any vector reserves space, so an oversized array is refused first. Elements
    // passed to Read are charged again: three integers in a primitive array cost 1 + 3 = 4, in an
    // object array 1 + 3 + 3 = 7.
    Count(array.Size());
    const Nrbf::TypeSpec& element = array.ElementType();
    switch (element.kind) {
    case Nrbf::BinaryType::Primitive:
        return ReadPrimitiveArray(element.primitive, array);
    case Nrbf::BinaryType::String: {
        std::vector<std::string> out;
        out.reserve(array.Size());
        for (const auto& item : array.Items()) {
            if (const std::string* s = item.AsString()) {
                out.push_back(*s);
            } else if (item.IsNull()) {
                // std::string has no null, so a null element becomes an empty text and keeps its
                // position.
                out.emplace_back();
            } else {
                throw Engine::FormatError(fmt::format(
                    "Save file holds a text array with an element that is not a text (array at byte {0})",
                    array.Offset()));
            }
        }
        return std::any(std::move(out));
    }
    case Nrbf::BinaryType::Object: {
        std::vector<std::any> out;
        out.reserve(array.Size());
        for (const auto& item : array.Items()) {
            out.push_back(Read(item));
        }
        return std::any(std::move(out));
    }
    case Nrbf::BinaryType::Class:
    case Nrbf::BinaryType::SystemClass: {
        // Resolved before the elements, so an unknown type fails even for an empty array. Each
        // element then resolves its own name in ReadRecord, and makeArray turns nulls into default
        // records and throws an invalid-cast error for records of another type.
        const SavedType& type = Resolve(element.className, element.library);
        std::vector<std::any> items;
        items.reserve(array.Size());
        for (const auto& item : array.Items()) {
            items.push_back(Read(item));
        }
        return type.makeArray(std::move(items));
    }
    default:
        break;
    }
    throw Engine::FormatError(fmt::format("Save file holds an array of {0} (array at byte {1})",
                                          Nrbf::ToString(element.kind), array.Offset()));
}

} // namespace Tavrin::Saving::Runtime
