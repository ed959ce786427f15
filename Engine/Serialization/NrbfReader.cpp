/*
 * Parses a byte span holding one binary object stream into a Graph, in a single forward pass.
 * After the header it reads top-level records until the end marker, while ReadClass, ValueRecord
 * and ReadArray call one another for nested values. Classes and arrays are registered under their
 * ids before their contents are read, so cycles resolve, and references to ids not seen yet wait
 * as fixups until Finish. Counts taken from the stream are checked before they size memory, and
 * malformed input ends in a FormatError naming the byte position.
 */
#include "Engine/Serialization/NrbfReader.h"

#include <bit>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Serialization/NrbfText.h"

namespace Engine::Nrbf {

namespace {

constexpr int MaxRank = 32;

// Where a value lives: a class member or an array element (arrays grow while read, so by index).
struct Slot {
    ClassObject* cls = nullptr;
    ArrayObject* arr = nullptr;
    // Set only for a string record at the top level. Get does not look at it, so such a slot
    // serves Known::StringAt and nothing else.
    std::string* top = nullptr;
    std::size_t index = 0;
    Value& Get() const { return cls ? cls->MemberValue(index) : (*arr)[index]; }
};

// What an object id stands for. Strings are found where they were first stored.
struct Known {
    enum class Kind : std::uint8_t { None, Class, Array, StringInClass, StringInArray, StringTop };
    Kind kind = Kind::None;
    // Points to a ClassObject, an ArrayObject or a std::string as kind tells; Resolve casts it
    // back accordingly. index matters only for the two kinds of string held in a slot.
    void* ptr = nullptr;
    std::size_t index = 0;

    static Known Of(ClassObject* c) { return {Kind::Class, c, 0}; }
    static Known Of(ArrayObject* a) { return {Kind::Array, a, 0}; }
    static Known StringAt(const Slot& s) {
        if (s.top) {
            return {Kind::StringTop, s.top, 0};
        }
        return s.cls ? Known{Kind::StringInClass, s.cls, s.index}
                     : Known{Kind::StringInArray, s.arr, s.index};
    }
};

// Ids as writers hand them out are small and dense, so most live in a vector; the rest (negative,
// huge) in a map. Never assumed: any id works.
class IdTable {
public:
    explicit IdTable(std::size_t denseLimit) : m_limit(denseLimit) {}

    bool Insert(std::int32_t id, const Known& k) {
        // The limit keeps one large id from sizing the vector. A stream of 1000 bytes gives a
        // limit of 266, so id 200 goes to the vector and id 300 to the map; Find has to apply the
        // same test.
        if (id > 0 && static_cast<std::size_t>(id) < m_limit) {
            auto i = static_cast<std::size_t>(id);
            if (i >= m_dense.size()) {
                // Growing to at least twice the size keeps rising ids from reallocating at every
                // insert: after id 200 the size is 201, and id 201 takes it to 402.
                m_dense.resize(std::max(i + 1, m_dense.size() * 2));
            }
            if (m_dense[i].kind != Known::Kind::None) {
                return false;
            }
            m_dense[i] = k;
            return true;
        }
        return m_sparse.emplace(id, k).second;
    }
    // The result points into the table and holds only until the next Insert, which may move the
    // vector.
    const Known* Find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < m_limit) {
            auto i = static_cast<std::size_t>(id);
            return i < m_dense.size() && m_dense[i].kind != Known::Kind::None ? &m_dense[i] : nullptr;
        }
        auto it = m_sparse.find(id);
        return it == m_sparse.end() ? nullptr : &it->second;
    }

private:
    std::size_t m_limit;
    std::vector<Known> m_dense;
    std::unordered_map<std::int32_t, Known> m_sparse;
};

class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReaderSettings& settings)
        : m_data(bytes.data()), m_size(bytes.size()), m_settings(settings) {}

    Graph Run() {
        if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail(0, "the stream does not start with a header");
        }
        std::int32_t rootId = Int32();
        Int32(); // header id
        std::size_t versionAt = m_pos;
        std::int32_t major = Int32();
        std::int32_t minor = Int32();
        if (major != 1 || minor != 0) {
            Fail(versionAt, fmt::format("unsupported format version {0}.{1}", major, minor));
        }
        bool nullRoot = false;
        for (;;) {
            std::size_t at = m_pos;
            auto type = static_cast<RecordType>(Byte());
            switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                // A top-level object is not inlined; nested ones are, until a reference to them
                // turns up in Resolve.
                ReadClass(type, at, 0, false);
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadArray(type, at, 0);
                break;
            case RecordType::BinaryObjectString: {
                std::int32_t id = Int32();
                // The deque keeps this string in place, so the pointer registered for it survives
                // later additions.
                std::string& s = m_topStrings.emplace_back(String());
                Register(id, at, Known::StringAt(Slot{nullptr, nullptr, &s, 0}));
                break;
            }
            case RecordType::ObjectNull:
                nullRoot = true;
                break;
            case RecordType::MessageEnd:
                return Finish(rootId, nullRoot);
            default:
                Fail(at, fmt::format("unexpected record type {0} at the top level", static_cast<int>(type)));
            }
        }
    }

private:
    [[noreturn]] void Fail(std::size_t at, const std::string& what) const {
        throw FormatError(fmt::format("Malformed binary stream at byte {0}: {1}", at, what));
    }

    void Need(std::size_t n) const {
        // m_pos never passes m_size, so the subtraction cannot wrap, whereas m_pos + n could
        // overflow for a huge n. Reads advance only after this check, which keeps that true.
        if (n > m_size - m_pos) {
            Fail(m_pos, fmt::format("needs {0} more bytes, {1} left", n, m_size - m_pos));
        }
    }
    std::uint8_t Byte() {
        Need(1);
        return m_data[m_pos++];
    }
    template <typename T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, m_data + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return v;
    }
    std::int32_t Int32() { return Raw<std::int32_t>(); }
    std::size_t Count(std::string_view what) {
        std::size_t at = m_pos;
        std::int32_t n = Int32();
        // Refused before the cast, which would turn -1 into the largest std::size_t.
        if (n < 0) {
            Fail(at, fmt::format("negative {0} {1}", what, n));
        }
        return static_cast<std::size_t>(n);
    }

    // Reads a length prefix of 7 bits per byte, lowest bits first, with the top bit set on all
    // bytes but the last: 0xAC 0x02 is 0x2C + (2 << 7) = 300. That many bytes of UTF-8 text
    // follow.
    std::string String() {
        std::size_t at = m_pos;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = Byte();
            // The fifth byte lands at bit 28, so only three more bits fit a non-negative 32-bit
            // length. Values above 0x07 include those with the continuation bit, so the loop
            // cannot run on to a sixth byte.
            if (i == 4 && b > 0x07) {
                Fail(at, "string length prefix out of range");
            }
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) {
                break;
            }
        }
        Need(length);
        const char* p = reinterpret_cast<const char*>(m_data + m_pos);
        if (!Text::IsValidUtf8(std::string_view(p, length))) {
            Fail(m_pos, "string is not valid UTF-8");
        }
        m_pos += length;
        return std::string(p, length);
    }

    // Classes, arrays and strings share one id space. An object count equal to maxObjects is still
    // accepted; the next object fails.
    void Register(std::int32_t id, std::size_t at, Known known) {
        if (++m_objectCount > m_settings.maxObjects) {
            Fail(at, fmt::format("more than {0} objects", m_settings.maxObjects));
        }
        if (!m_known.Insert(id, known)) {
            Fail(at, fmt::format("object id {0} appears twice", id));
        }
    }

    void ReadLibrary() {
        std::size_t at = m_pos;
        std::int32_t id = Int32();
        std::size_t nameAt = m_pos;
        std::string name = String();
        if (name.empty()) {
            Fail(nameAt, "a library has an empty name");
        }
        if (!m_libraries.emplace(id, std::move(name)).second) {
            Fail(at, fmt::format("library id {0} appears twice", id));
        }
    }

    // Libraries are looked up at once, with no fixup as for objects, so the declaration has to
    // come first.
    const std::string& Library(std::size_t at, std::int32_t id) {
        auto it = m_libraries.find(id);
        if (it == m_libraries.end()) {
            Fail(at, fmt::format("library id {0} is not declared before its use", id));
        }
        return it->second;
    }

    PrimitiveType PrimitiveKind(bool allowString) {
        std::size_t at = m_pos;
        auto p = static_cast<PrimitiveType>(Byte());
        if (!IsValuePrimitive(p) && !(allowString && p == PrimitiveType::String)) {
            Fail(at, fmt::format("invalid primitive type {0}", static_cast<int>(p)));
        }
        return p;
    }

    BinaryType BinaryKind() {
        std::size_t at = m_pos;
        std::uint8_t b = Byte();
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            Fail(at, fmt::format("invalid binary type {0}", static_cast<int>(b)));
        }
        return static_cast<BinaryType>(b);
    }

    // Reads what belongs to the kind byte in the metadata: a primitive type, a class name, or a
    // class name with a library id. The kinds left to default carry nothing, and reading anything
    // for them would shift the rest of the stream.
    void AdditionalInfo(TypeSpec& t) {
        switch (t.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            t.primitive = PrimitiveKind(false);
            break;
        case BinaryType::SystemClass:
            t.className = String();
            break;
        case BinaryType::Class: {
            t.className = String();
            std::size_t at = m_pos;
            t.library = Library(at, Int32());
            break;
        }
        default:
            break;
        }
    }

    Primitive ReadPrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: {
            std::size_t at = m_pos;
            std::uint8_t b = Byte();
            if (b > 1) {
                Fail(at, fmt::format("Boolean byte {0} is neither 0 nor 1", static_cast<int>(b)));
            }
            return Primitive(b == 1);
        }
        case PrimitiveType::Byte:
            return Primitive(Raw<std::uint8_t>());
        case PrimitiveType::Char:
            return Primitive(ReadChar());
        case PrimitiveType::Decimal: {
            std::size_t at = m_pos;
            std::string text = String();
            if (!Text::IsDecimalText(text)) {
                Fail(at, "Decimal text is not a number");
            }
            return Primitive(Decimal{std::move(text)});
        }
        case PrimitiveType::Double:
            return Primitive(Raw<double>());
        case PrimitiveType::Int16:
            return Primitive(Raw<std::int16_t>());
        case PrimitiveType::Int32:
            return Primitive(Raw<std::int32_t>());
        case PrimitiveType::Int64:
            return Primitive(Raw<std::int64_t>());
        case PrimitiveType::SByte:
            return Primitive(Raw<std::int8_t>());
        case PrimitiveType::Single:
            return Primitive(Raw<float>());
        case PrimitiveType::TimeSpan:
            return Primitive(TimeSpan{Raw<std::int64_t>()});
        case PrimitiveType::DateTime: {
            std::size_t at = m_pos;
            DateTime d{Raw<std::uint64_t>()};
            // Two bits can hold 3, which the Kind enumeration does not name.
            if (static_cast<std::uint8_t>(d.GetKind()) > 2) {
                Fail(at, "DateTime kind out of range");
            }
            return Primitive(d);
        }
        case PrimitiveType::UInt16:
            return Primitive(Raw<std::uint16_t>());
        case PrimitiveType::UInt32:
            return Primitive(Raw<std::uint32_t>());
        case PrimitiveType::UInt64:
            return Primitive(Raw<std::uint64_t>());
        default:
            break;
        }
        Fail(m_pos, fmt::format("invalid primitive type {0}", static_cast<int>(type)));
    }

    // Decodes one character of 1 to 3 UTF-8 bytes: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    // Four-byte forms are refused at the lead byte, since their code points do not fit the single
    // char16_t of Char.
    Char ReadChar() {
        std::size_t at = m_pos;
        std::uint8_t b0 = Byte();
        char32_t c = 0;
        int more = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            c = b0 & 0x1F;
            more = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            c = b0 & 0x0F;
            more = 2;
        } else {
            Fail(at, "Char is not one UTF-8 encoded character of 1 to 3 bytes");
        }
        for (int i = 0; i < more; ++i) {
            std::uint8_t b = Byte();
            if ((b & 0xC0) != 0x80) {
                Fail(at, "Char is not valid UTF-8");
            }
            c = (c << 6) | (b & 0x3F);
        }
        // Refuses encodings longer than needed, such as C1 81 for 0x41, and surrogate halves,
        // which Char rules out.
        if ((more == 1 && c < 0x80) || (more == 2 && c < 0x800) || (c >= 0xD800 && c <= 0xDFFF)) {
            Fail(at, "Char is not valid UTF-8");
        }
        return Char{static_cast<char16_t>(c)};
    }

    // Each nested record costs call stack, so the limit bounds the recursion. Top-level records
    // have depth 0; with maxDepth 2 the third level below them is refused.
    void Depth(std::size_t at, int depth) const {
        if (depth > m_settings.maxDepth) {
            Fail(at, fmt::format("records nest deeper than {0}", m_settings.maxDepth));
        }
    }

    // Reads the part common to all class records with metadata: id, class name, member names and,
    // when typed, member types. The layout comes back non-const so that ReadClass can add the
    // library that follows it.
    std::shared_ptr<ClassLayout> ClassInfo(std::int32_t& id, bool typed) {
        id = Int32();
        auto layout = std::make_shared<ClassLayout>();
        layout->typed = typed;
        layout->name = String();
        std::size_t at = m_pos;
        std::size_t count = Count("member count");
        // Every member name takes at least one byte: a count beyond the rest of the stream is a lie.
        if (count > m_size - m_pos) {
            Fail(at, fmt::format("member count {0} exceeds the stream", count));
        }
        layout->memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            layout->memberNames.push_back(String());
        }
        // Done for untyped records too: their members get the default kind Object, so ReadClass
        // expects records for them rather than bare primitives.
        layout->memberTypes.resize(count);
        if (typed) {
            Need(count);
            // All kind bytes come first, then the extra information for those kinds that have any,
            // hence two loops. For an Int32 and a String member the order is both kinds, then the
            // primitive byte of the first.
            for (auto& t : layout->memberTypes) {
                t.kind = BinaryKind();
            }
            for (auto& t : layout->memberTypes) {
                AdditionalInfo(t);
            }
        }
        return layout;
    }

    // Reads a class record whose type byte is already consumed, nested values included; at is the
    // offset of that byte. inlined becomes the value type flag, which Resolve clears once
    // something refers to the object.
    ClassObject* ReadClass(RecordType type, std::size_t at, int depth, bool inlined) {
        Depth(at, depth);
        std::int32_t id = 0;
        std::shared_ptr<const ClassLayout> layout;
        switch (type) {
        case RecordType::ClassWithId: {
            id = Int32();
            std::size_t metaAt = m_pos;
            std::int32_t metadataId = Int32();
            // Finds only ids of objects that brought their own metadata; an object that reused a
            // layout is not entered and cannot be named here.
            auto it = m_layouts.find(metadataId);
            if (it == m_layouts.end()) {
                Fail(metaAt, fmt::format("class metadata {0} is not defined before its use", metadataId));
            }
            layout = it->second;
            break;
        }
        case RecordType::SystemClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes: {
            auto l = ClassInfo(id, type == RecordType::SystemClassWithMembersAndTypes);
            layout = l;
            break;
        }
        case RecordType::ClassWithMembers:
        case RecordType::ClassWithMembersAndTypes: {
            auto l = ClassInfo(id, type == RecordType::ClassWithMembersAndTypes);
            std::size_t libAt = m_pos;
            l->library = Library(libAt, Int32());
            if (l->library.empty()) {
                Fail(libAt, "a class library has an empty name");
            }
            layout = l;
            break;
        }
        default:
            Fail(at, "not a class record");
        }
        // Entered before the members are read, so that an object nested in this one can already
        // reuse its layout.
        if (type != RecordType::ClassWithId && !m_layouts.emplace(id, layout).second) {
            Fail(at, fmt::format("class metadata id {0} appears twice", id));
        }
        // Member slots count as elements: a wide layout reused by id with runs of nulls would
        // otherwise let a few bytes claim any amount of memory.
        Elements(at, layout->memberNames.size());
        ClassObject& obj = m_graph.NewClass(layout, inlined);
        obj.SetOffset(at);
        // Registered ahead of the members, because one of them may refer back to this object. The
        // address is stable, as the graph keeps its objects in a deque.
        Register(id, at, Known::Of(&obj));
        for (std::size_t i = 0; i < obj.MemberCount();) {
            const TypeSpec& t = layout->memberTypes[i];
            // A member declared primitive is stored as a bare value with no record type byte in
            // front; other kinds arrive as records.
            if (t.kind == BinaryType::Primitive) {
                obj.MemberValue(i) = ReadPrimitive(t.primitive);
                ++i;
                continue;
            }
            std::size_t n = ValueRecord(Slot{&obj, nullptr, nullptr, i}, depth + 1, obj.MemberCount() - i);
            i += n;
        }
        return &obj;
    }

    // Reads one record that stands for a value into the slot; returns how many slots it fills
    // (more than one for a run of nulls, at most room).
    std::size_t ValueRecord(Slot slot, int depth, std::size_t room) {
        for (;;) {
            std::size_t at = m_pos;
            auto type = static_cast<RecordType>(Byte());
            switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                // A library may be declared right before the value that uses it. It fills no slot,
                // so the loop goes on to the actual value.
                continue;
            case RecordType::ObjectNull:
                // Slots start out Null, so nulls need no write here or below.
                return 1;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                std::size_t n = type == RecordType::ObjectNullMultiple256 ? Byte() : Count("null count");
                // A run of 0 would leave the caller without progress on the current slot, and one
                // beyond room would pass the end of the object or array.
                if (n == 0 || n > room) {
                    Fail(at, fmt::format("a run of {0} nulls does not fit the {1} slots left", n, room));
                }
                return n;
            }
            case RecordType::MemberPrimitiveTyped:
                slot.Get() = ReadPrimitive(PrimitiveKind(false));
                return 1;
            case RecordType::MemberReference: {
                std::int32_t id = Int32();
                // An id already seen is resolved now; otherwise the slot stays Null until Finish
                // fills it. The fixup keeps container and index, not an address, because the array
                // may still be growing.
                if (const Known* k = m_known.Find(id)) {
                    slot.Get() = Resolve(*k, at);
                } else {
                    m_fixups.push_back({slot, id, at});
                }
                return 1;
            }
            case RecordType::BinaryObjectString: {
                std::int32_t id = Int32();
                slot.Get() = String();
                // Follows the store, since the entry names this slot as the place where the text
                // is found.
                Register(id, at, Known::StringAt(slot));
                return 1;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                slot.Get() = ReadClass(type, at, depth, true);
                return 1;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                slot.Get() = ReadArray(type, at, depth);
                return 1;
            default:
                Fail(at, fmt::format("record type {0} cannot stand for a value", static_cast<int>(type)));
            }
        }
    }

    Value Resolve(const Known& k, std::size_t at) {
        switch (k.kind) {
        case Known::Kind::Class: {
            auto* c = static_cast<ClassObject*>(k.ptr);
            // A referenced object has identity: written again, it goes once, at the top level.
            c->SetValueType(false);
            return Value(c);
        }
        case Known::Kind::Array:
            return Value(static_cast<ArrayObject*>(k.ptr));
        case Known::Kind::StringInClass:
            return CopyText(static_cast<ClassObject*>(k.ptr)->MemberValue(k.index), at);
        case Known::Kind::StringInArray:
            return CopyText((*static_cast<ArrayObject*>(k.ptr))[k.index], at);
        case Known::Kind::StringTop:
            return CopyText(Value(*static_cast<std::string*>(k.ptr)), at);
        case Known::Kind::None:
            break;
        }
        return {};
    }

    // Every reference to a string copies it, so copies are bounded apart from the input's size.
    Value CopyText(const Value& text, std::size_t at) {
        std::size_t n = text.AsString() ? text.AsString()->size() : 0;
        // Counts only the copies made for references, over the whole stream. With a limit of 100
        // and 90 bytes copied, a 10-byte string passes and an 11-byte one fails. The total never
        // exceeds the limit, so the subtraction cannot wrap.
        if (n > m_settings.maxTextCopies - m_textCopied) {
            Fail(at, fmt::format("strings referenced for more than {0} bytes", m_settings.maxTextCopies));
        }
        m_textCopied += n;
        return text;
    }

    // One budget for the whole stream, spent by array elements and class member slots alike. Call
    // it before creating the storage it accounts for.
    void Elements(std::size_t at, std::size_t count) {
        if (count > m_settings.maxElements - m_elementCount) {
            Fail(at, fmt::format("more than {0} array elements", m_settings.maxElements));
        }
        m_elementCount += count;
    }

    void PrimitiveElements(ArrayObject& a, PrimitiveType type, std::size_t count) {
        // Fixed-size kinds must fit in what is left; the others take a byte at least.
        std::size_t width = 1;
        switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            width = 2;
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            width = 4;
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            width = 8;
            break;
        default:
            break;
        }
        // Dividing the bytes left avoids the overflow that count * width could have: with 40 bytes
        // left, 10 Int32 values fit and 11 are refused. It also keeps the reserve below in
        // proportion to the input.
        if (count > (m_size - m_pos) / width) {
            Fail(m_pos, fmt::format("{0} elements of {1} exceed the stream", count, ToString(type)));
        }
        auto& items = a.Items();
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            items.emplace_back(ReadPrimitive(type));
        }
    }

    void RecordElements(ArrayObject& a, std::size_t count, int depth) {
        auto& items = a.Items();
        // Null runs let a few bytes stand for many elements: grow with the input, not the claim.
        items.reserve(std::min(count, m_size - m_pos));
        while (items.size() < count) {
            std::size_t index = items.size();
            // The element has to exist before ValueRecord writes to it through the index.
            items.emplace_back();
            std::size_t n = ValueRecord(Slot{nullptr, &a, nullptr, index}, depth + 1, count - index);
            // The run covers the element just added and n - 1 more Nulls: at index 1 a run of 3
            // sets the size to 4, and reading goes on at index 4.
            if (n > 1) {
                items.resize(index + n);
            }
        }
    }

    // Handles the general record, which spells out shape, rank, lengths, bounds and element type,
    // and after it the three short forms for one-dimensional arrays. Either way the array is
    // created empty, registered, filled by appending and given its dimensions last.
    ArrayObject* ReadArray(RecordType type, std::size_t at, int depth) {
        Depth(at, depth);
        std::int32_t id = Int32();
        if (type == RecordType::BinaryArray) {
            std::size_t shapeAt = m_pos;
            std::uint8_t shapeByte = Byte();
            if (shapeByte > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
                Fail(shapeAt, fmt::format("invalid array kind {0}", static_cast<int>(shapeByte)));
            }
            auto shape = static_cast<BinaryArrayType>(shapeByte);
            std::size_t rankAt = m_pos;
            std::int32_t rank = Int32();
            bool multi = shape == BinaryArrayType::Rectangular || shape == BinaryArrayType::RectangularOffset;
            if (rank < 1 || rank > MaxRank || (!multi && rank != 1)) {
                Fail(rankAt, fmt::format("invalid rank {0} for this array kind", rank));
            }
            std::vector<std::int32_t> lengths(static_cast<std::size_t>(rank));
            std::size_t total = 1;
            for (auto& l : lengths) {
                std::size_t lengthAt = m_pos;
                l = static_cast<std::int32_t>(Count("array length"));
                // Checked after every factor, so a product past the limit stops before the next
                // multiplication: with a limit of 1000, {100, 20, 5} fails at the 20. A zero
                // length makes the total 0, and later factors keep it there.
                total = l == 0
                            ? 0
                            : (total > m_settings.maxElements ? total : total * static_cast<std::size_t>(l));
                if (total > m_settings.maxElements) {
                    Fail(lengthAt, fmt::format("more than {0} array elements", m_settings.maxElements));
                }
            }
            std::vector<std::int32_t> lowerBounds;
            if (HasLowerBounds(shape)) {
                lowerBounds.resize(static_cast<std::size_t>(rank));
                for (std::size_t i = 0; i < lowerBounds.size(); ++i) {
                    std::size_t boundAt = m_pos;
                    lowerBounds[i] = Int32();
                    // Added in 64 bits, as the sum may not fit 32: a bound of 2147483000 with
                    // length 1000 gives 2147484000 and is refused.
                    if (static_cast<std::int64_t>(lowerBounds[i]) + lengths[i] > INT32_MAX) {
                        Fail(boundAt, "array bounds overflow");
                    }
                }
            }
            TypeSpec element;
            element.kind = BinaryKind();
            AdditionalInfo(element);
            Elements(at, total);
            ArrayObject& a = m_graph.NewArray(element, 0);
            a.SetOffset(at);
            Register(id, at, Known::Of(&a));
            if (element.kind == BinaryType::Primitive) {
                PrimitiveElements(a, element.primitive, total);
            } else {
                RecordElements(a, total, depth);
            }
            // Needed because appending through Items() leaves the array's stored length at 0.
            a.SetDimensions(shape, std::move(lengths), std::move(lowerBounds));
            return &a;
        }
        std::size_t count = Count("array length");
        TypeSpec element = type == RecordType::ArraySingleString ? TypeSpec::String() : TypeSpec::Object();
        PrimitiveType primitive = PrimitiveType::Null;
        if (type == RecordType::ArraySinglePrimitive) {
            primitive = PrimitiveKind(false);
            element = TypeSpec::Of(primitive);
        }
        Elements(at, count);
        ArrayObject& a = m_graph.NewArray(element, 0);
        a.SetOffset(at);
        Register(id, at, Known::Of(&a));
        if (type == RecordType::ArraySinglePrimitive) {
            PrimitiveElements(a, primitive, count);
        } else {
            RecordElements(a, count, depth);
        }
        a.SetDimensions(BinaryArrayType::Single, {static_cast<std::int32_t>(count)}, {});
        return &a;
    }

    Graph Finish(std::int32_t rootId, bool nullRoot) {
        if (m_pos != m_size) {
            Fail(m_pos, fmt::format("{0} bytes follow the end of the message", m_size - m_pos));
        }
        // All ids are known by now, so one still missing is an error. The order of fixups does not
        // matter: a string entry names the slot the text was read into, never one that waits for a
        // fixup.
        for (auto& f : m_fixups) {
            const Known* k = m_known.Find(f.id);
            if (!k) {
                Fail(f.at, fmt::format("reference to object {0}, which the stream does not hold", f.id));
            }
            f.slot.Get() = Resolve(*k, f.at);
        }
        // An object with the root id wins over a null record; a null root leaves the graph's root
        // at its default Null.
        if (const Known* root = m_known.Find(rootId)) {
            m_graph.SetRoot(Resolve(*root, m_size));
        } else if (!nullRoot) {
            Fail(m_size, fmt::format("the root object {0} is not in the stream", rootId));
        }
        // Graph can only be moved, and a member is not moved on return by itself. Moving a deque
        // keeps its elements in place, so the pointers between objects stay valid.
        return std::move(m_graph);
    }

    struct Fixup {
        Slot slot;
        std::int32_t id;
        std::size_t at;
    };

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    const ReaderSettings& m_settings;
    Graph m_graph;
    // Initialized from m_size, which therefore has to stay declared above it.
    IdTable m_known{m_size / 4 + 16};
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> m_layouts;
    std::unordered_map<std::int32_t, std::string> m_libraries;
    std::deque<std::string> m_topStrings;
    std::vector<Fixup> m_fixups;
    std::size_t m_objectCount = 0;
    std::size_t m_elementCount = 0;
    std::size_t m_textCopied = 0;
};

} // namespace

// Uses a fresh StreamReader per call, as its position, tables and totals serve one stream. The
// graph holds copies of the text, so it does not depend on bytes afterwards.
Graph Reader::Read(std::span<const std::uint8_t> bytes, const ReaderSettings& settings) {
    return StreamReader(bytes, settings).Run();
}

} // namespace Engine::Nrbf
