/*
 * Turns a graph into the bytes of one stream. Run writes the header, then drains a queue of
 * classes and arrays; writing one of them asks IdOf for the ids of what it refers to, and the
 * first request queues the target, so a reference may point ahead to a record not yet written.
 * Objects, strings and libraries draw their ids from one counter. Order matters: a library record
 * has to be out before the record that names it, and a class layout is registered before the
 * members are written.
 */
#include "Engine/Serialization/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Serialization/NrbfText.h"

namespace Engine::Nrbf {

// Raw copies numbers out as they lie in memory, so the host's byte order becomes the stream's.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

namespace {

// Ids of the strings written so far: open addressing over views into the graph, since a save
// holds thousands of keys and node-based maps spend most of the writer's time.
class StringIds {
public:
    // The capacity stays a power of two, which the probe masks rely on, and at least twice n: 100
    // strings give 256 slots, the first power of two not below 200.
    void Reserve(std::size_t n) {
        std::size_t cap = 16;
        while (cap < n * 2) {
            cap <<= 1;
        }
        if (cap > m_slots.size()) {
            Rehash(cap);
        }
    }
    // The id of s, or 0 when it is new (then it takes id).
    std::int32_t FindOrAdd(std::string_view s, std::int32_t id) {
        // Growing before the probe keeps at least half the slots free, so the loop below is sure
        // to meet an empty one. An unused table has no slots and gets 16 here; the ninth string
        // makes it 32.
        if ((m_count + 1) * 2 > m_slots.size()) {
            Rehash(std::max<std::size_t>(16, m_slots.size() * 2));
        }
        std::uint64_t h = Hash(s);
        std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            // Id 0 marks a free slot, so callers must pass a nonzero id.
            if (slot.id == 0) {
                slot = {h, s, id};
                ++m_count;
                return 0;
            }
            // The text decides: two strings with the same hash only cost a further probe.
            if (slot.hash == h && slot.text == s) {
                return slot.id;
            }
        }
    }

private:
    // The text points into the caller's string, which must stay alive and unchanged while the
    // table is in use. The stored hash spares Rehash from reading the text again.
    struct Slot {
        std::uint64_t hash = 0;
        std::string_view text;
        std::int32_t id = 0;
    };
    // Takes eight bytes a step and the last zero to seven as a zero-padded word: 12 bytes make one
    // step and a tail of four. Since padding hides trailing zero bytes, the size goes into the
    // seed to tell such texts apart.
    static std::uint64_t Hash(std::string_view s) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, s.data() + i, s.size() - i);
        h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 29);
    }
    // The entries are known to differ, so each takes the first free slot on its path and no text
    // is compared. The new capacity must be a power of two and larger than the number of entries.
    void Rehash(std::size_t cap) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(cap, Slot{});
        std::size_t mask = cap - 1;
        for (const Slot& slot : old) {
            if (slot.id != 0) {
                std::size_t i = static_cast<std::size_t>(slot.hash) & mask;
                while (m_slots[i].id != 0) {
                    i = (i + 1) & mask;
                }
                m_slots[i] = slot;
            }
        }
    }
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

class StreamWriter {
public:
    StreamWriter(std::vector<std::uint8_t>& out, const WriterSettings& settings)
        : m_out(out), m_settings(settings) {}

    void Run(const Graph& graph) {
        m_strings.Reserve(graph.ObjectCount());
        // Both reservations are estimates that save regrowth; the buffer and the string table
        // still grow when they fall short.
        m_out.reserve(m_out.size() + graph.ObjectCount() * 16 + 64);
        const Value& root = graph.Root();
        Byte(RecordType::SerializedStreamHeader);
        std::int32_t rootId = 0;
        // The header names the root before the root is written. IdOf hands out the first id and
        // queues the object; the string case only reads the next id, which WriteString then takes,
        // since nothing draws an id in between. A null root keeps 0.
        switch (root.GetKind()) {
        case Value::Kind::Class:
            rootId = IdOf(root.AsClass());
            break;
        case Value::Kind::Array:
            rootId = IdOf(root.AsArray());
            break;
        case Value::Kind::String:
            rootId = m_nextId;
            break;
        case Value::Kind::Null:
            break;
        case Value::Kind::Primitive:
            throw InvalidOperationError("a primitive root must be boxed in its system class first");
        }
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        if (root.IsNull()) {
            Byte(RecordType::ObjectNull);
        } else if (auto* s = root.AsString()) {
            WriteString(*s);
        }
        while (!m_queue.empty()) {
            // Copied out because writing the object may push to the queue. Cyclic graphs end too,
            // since an address is queued once, and a long chain of queued objects costs no call
            // depth.
            Pending p = m_queue.front();
            m_queue.pop_front();
            if (p.cls) {
                WriteClass(*p.cls, p.id, 0);
            } else {
                WriteArray(*p.arr, p.id, 0);
            }
        }
        Byte(RecordType::MessageEnd);
    }

private:
    // One of the two pointers is set, and Run chooses the kind of record by it.
    struct Pending {
        const ClassObject* cls = nullptr;
        const ArrayObject* arr = nullptr;
        std::int32_t id = 0;
    };

    std::int32_t NewId() {
        // INT32_MAX itself is never handed out, so the increment cannot overflow.
        if (m_nextId == INT32_MAX) {
            throw InvalidOperationError("too many objects for one stream");
        }
        return m_nextId++;
    }

    // The id of an object written at the top level; the first request queues it.
    std::int32_t IdOf(const ClassObject* c) {
        // Identity is the address: two equal objects at different addresses get two ids and two
        // records.
        auto [it, added] = m_ids.try_emplace(c, 0);
        if (added) {
            it->second = NewId();
            m_queue.push_back({c, nullptr, it->second});
        }
        return it->second;
    }
    std::int32_t IdOf(const ArrayObject* a) {
        auto [it, added] = m_ids.try_emplace(a, 0);
        if (added) {
            it->second = NewId();
            m_queue.push_back({nullptr, a, it->second});
        }
        return it->second;
    }

    void Byte(RecordType r) { m_out.push_back(static_cast<std::uint8_t>(r)); }
    void Byte(std::uint8_t b) { m_out.push_back(b); }
    template <typename T>
    void Raw(T v) {
        auto n = m_out.size();
        m_out.resize(n + sizeof(T));
        std::memcpy(m_out.data() + n, &v, sizeof(T));
    }
    void Int32(std::int32_t v) { Raw(v); }

    // The prefix counts bytes, not characters. It holds seven bits at a time from the low end,
    // with the high bit set while more follow: 300 becomes 0xAC 0x02.
    void Lps(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(INT32_MAX)) {
            throw InvalidOperationError("string too long for the stream");
        }
        // A reader refuses broken text, so it is never written: the file would not load.
        if (!Text::IsValidUtf8(s)) {
            throw InvalidOperationError("text is not valid UTF-8");
        }
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            m_out.push_back(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        m_out.push_back(static_cast<std::uint8_t>(n));
        m_out.insert(m_out.end(), s.begin(), s.end());
    }

    // The first use of a name writes its library record on the spot, so a call belongs between
    // records, before the first byte of the one that needs the id.
    std::int32_t LibraryId(const std::string& name) {
        auto it = m_libraries.find(name);
        if (it != m_libraries.end()) {
            return it->second;
        }
        std::int32_t id = NewId();
        m_libraries.emplace(name, id);
        Byte(RecordType::BinaryLibrary);
        Int32(id);
        Lps(name);
        return id;
    }

    // Must run before TypeInfo sees the same type, because the lookup there throws when the
    // library has no id yet.
    void EnsureLibrary(const TypeSpec& t) {
        if (t.kind == BinaryType::Class) {
            if (t.library.empty()) {
                throw InvalidOperationError(fmt::format("class type {0} names no library", t.className));
            }
            LibraryId(t.library);
        }
    }

    // Adds what the kind byte leaves open. String, Object, ObjectArray and StringArray need no
    // detail and write nothing here.
    void TypeInfo(const TypeSpec& t) {
        switch (t.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!IsValuePrimitive(t.primitive)) {
                throw InvalidOperationError("primitive type spec without a primitive kind");
            }
            Byte(static_cast<std::uint8_t>(t.primitive));
            break;
        case BinaryType::SystemClass:
            Lps(t.className);
            break;
        case BinaryType::Class:
            Lps(t.className);
            Int32(m_libraries.at(t.library));
            break;
        default:
            break;
        }
    }

    // Writes the bare value without a type tag, so its type must already stand in the stream,
    // either as a tag or in the class or array metadata.
    void PrimitiveValue(const Primitive& p) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    Byte(static_cast<std::uint8_t>(v ? 1 : 0));
                } else if constexpr (std::is_same_v<T, Char>) {
                    CharValue(v.code);
                } else if constexpr (std::is_same_v<T, Decimal>) {
                    if (!Text::IsDecimalText(v.text)) {
                        throw InvalidOperationError(fmt::format("\"{0}\" is no decimal number", v.text));
                    }
                    Lps(v.text);
                } else if constexpr (std::is_same_v<T, TimeSpan>) {
                    Raw(v.ticks);
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    Raw(v.raw);
                } else {
                    Raw(v);
                }
            },
            p.Data());
    }

    // A Char takes one to three UTF-8 bytes: 0xE9 becomes 0xC3 0xA9, and 0x20AC becomes 0xE2 0x82
    // 0xAC. Half a surrogate pair has no UTF-8 form of its own.
    void CharValue(char16_t c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            throw InvalidOperationError("a Char cannot hold half a surrogate pair");
        }
        if (c < 0x80) {
            Byte(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            Byte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            Byte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            Byte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    void WriteString(const std::string& s) {
        // Tested before FindOrAdd, which files the string under m_nextId; NewId below then returns
        // that same number. Drawing another id between the two would make later references point
        // at the wrong record.
        if (m_nextId == INT32_MAX) {
            throw InvalidOperationError("too many objects for one stream");
        }
        if (std::int32_t known = m_strings.FindOrAdd(s, m_nextId)) {
            Byte(RecordType::MemberReference);
            Int32(known);
            return;
        }
        std::int32_t id = NewId();
        Byte(RecordType::BinaryObjectString);
        Int32(id);
        Lps(s);
    }

    // One null takes one byte, 2 to 255 take two bytes, and a longer run takes five, so 300 nulls
    // cost five bytes. A count above INT32_MAX is split over several records, and zero writes
    // nothing.
    void Nulls(std::size_t count) {
        while (count > 0) {
            if (count == 1) {
                Byte(RecordType::ObjectNull);
                return;
            }
            if (count < 256) {
                Byte(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(count));
                return;
            }
            auto run = std::min<std::size_t>(count, INT32_MAX);
            Byte(RecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(run));
            count -= run;
        }
    }

    // One value that stands as a record: in an object-typed member or array element.
    void ValueRecord(const Value& v, int depth) {
        switch (v.GetKind()) {
        case Value::Kind::Null:
            Byte(RecordType::ObjectNull);
            break;
        case Value::Kind::Primitive:
            Byte(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(v.AsPrimitive()->Type()));
            PrimitiveValue(*v.AsPrimitive());
            break;
        case Value::Kind::String:
            WriteString(*v.AsString());
            break;
        case Value::Kind::Class:
            // A value type gets a fresh id and a record of its own at each use, even if the same
            // object is used twice. This inline path is what adds to the depth; queued objects
            // start again at 0.
            if (v.AsClass()->IsValueType()) {
                WriteClass(*v.AsClass(), NewId(), depth + 1);
            } else {
                Byte(RecordType::MemberReference);
                Int32(IdOf(v.AsClass()));
            }
            break;
        case Value::Kind::Array:
            Byte(RecordType::MemberReference);
            Int32(IdOf(v.AsArray()));
            break;
        }
    }

    void RawPrimitive(const TypeSpec& type, const Value& v, std::string_view where) {
        const Primitive* p = v.AsPrimitive();
        // The bytes carry no tag, so a value of another type would make a reader misread
        // everything after it. A value that is no primitive at all, such as a null, is refused
        // too.
        if (!p || p->Type() != type.primitive) {
            throw InvalidOperationError(
                fmt::format("{0} is declared {1} but holds something else", where, ToString(type.primitive)));
        }
        PrimitiveValue(*p);
    }

    // Stored keys are views into a layout's own strings, valid because m_keepAlive holds that
    // layout.
    struct LayoutKey {
        std::string_view name, library;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& k) const {
            return std::hash<std::string_view>()(k.name) * 31 + std::hash<std::string_view>()(k.library);
        }
    };

    // The id of an earlier object written with an equal layout, or 0.
    std::int32_t MetadataOf(const ClassObject& c) {
        const ClassLayout* layout = c.SharedLayout().get();
        // Cheapest match first: the layout of the last hit, then known layout addresses, then
        // layouts of the same name and library compared by their members. The id is that of the
        // object that carried the metadata, which is what a ClassWithId record points to.
        if (layout == m_lastLayout) {
            return m_lastLayoutId;
        }
        auto it = m_layoutIds.find(layout);
        if (it != m_layoutIds.end()) {
            m_lastLayout = layout;
            m_lastLayoutId = it->second;
            return it->second;
        }
        auto bucket = m_layoutsByName.find(LayoutKey{c.Name(), c.Library()});
        if (bucket != m_layoutsByName.end()) {
            for (auto& [layout, id] : bucket->second) {
                if (layout->memberNames == c.Layout().memberNames &&
                    layout->memberTypes == c.Layout().memberTypes) {
                    // Files this address as well, so the next object with it skips the comparison.
                    // Holding the layout keeps its address from being reused by a different one.
                    m_layoutIds.emplace(c.SharedLayout().get(), id);
                    m_keepAlive.push_back(c.SharedLayout());
                    return id;
                }
            }
        }
        return 0;
    }

    void WriteClass(const ClassObject& c, std::int32_t id, int depth) {
        // A queued object has depth 0, so with maxDepth at 64 a chain of 64 nested value types
        // passes and the 65th throws, where a cycle would otherwise recurse without end.
        if (depth > m_settings.maxDepth) {
            throw InvalidOperationError(fmt::format("value types nest deeper than {0} (a cycle?) at {1}",
                                                    m_settings.maxDepth, c.Name()));
        }
        const ClassLayout& layout = c.Layout();
        if (std::int32_t metadata = MetadataOf(c)) {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(metadata);
        } else {
            std::int32_t libraryId = 0;
            // Library records go out first because nothing may come between the type byte of the
            // class record and the end of its metadata.
            if (!c.IsSystemClass()) {
                libraryId = LibraryId(c.Library());
            }
            for (auto& t : layout.memberTypes) {
                EnsureLibrary(t);
            }
            Byte(c.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::ClassWithMembersAndTypes);
            Int32(id);
            Lps(layout.name);
            Int32(static_cast<std::int32_t>(layout.memberNames.size()));
            for (auto& n : layout.memberNames) {
                Lps(n);
            }
            // All the kinds come first, then all the details: an Int32 and a String member give
            // the bytes 0 and 1, then a single 8, as String has no detail.
            for (auto& t : layout.memberTypes) {
                Byte(static_cast<std::uint8_t>(t.kind));
            }
            for (auto& t : layout.memberTypes) {
                TypeInfo(t);
            }
            if (!c.IsSystemClass()) {
                Int32(libraryId);
            }
            // Has to precede the members: a nested value of the same layout then finds this id and
            // is written as ClassWithId.
            m_layoutIds.emplace(c.SharedLayout().get(), id);
            m_layoutsByName[LayoutKey{layout.name, layout.library}].emplace_back(c.SharedLayout().get(), id);
            m_keepAlive.push_back(c.SharedLayout());
        }
        // Members go out in layout order without their names. Those declared primitive are bare
        // values; the others are records that tell their own kind.
        for (std::size_t i = 0; i < c.MemberCount(); ++i) {
            const TypeSpec& t = layout.memberTypes[i];
            if (t.kind == BinaryType::Primitive) {
                RawPrimitive(t, c.MemberValue(i), c.MemberName(i));
            } else {
                ValueRecord(c.MemberValue(i), depth);
            }
        }
    }

    void Elements(const ArrayObject& a, int depth) {
        const auto& items = a.Items();
        // Three nulls followed by a string become one run of three and one string record, with i
        // jumping past the run to j.
        for (std::size_t i = 0; i < items.size();) {
            if (items[i].IsNull()) {
                std::size_t j = i;
                while (j < items.size() && items[j].IsNull()) {
                    ++j;
                }
                Nulls(j - i);
                i = j;
            } else {
                ValueRecord(items[i], depth);
                ++i;
            }
        }
    }

    void WriteArray(const ArrayObject& a, std::int32_t id, int depth) {
        const TypeSpec& e = a.ElementType();
        // The short array records have no place for a shape, a rank or lower bounds, so only a
        // plain one-dimensional array can use them.
        bool single = a.Shape() == BinaryArrayType::Single && a.Rank() == 1;
        if (a.Size() > static_cast<std::size_t>(INT32_MAX)) {
            throw InvalidOperationError("array too long for the stream");
        }
        auto length = static_cast<std::int32_t>(a.Size());
        if (single && e.kind == BinaryType::Primitive) {
            Byte(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            Byte(static_cast<std::uint8_t>(e.primitive));
            for (auto& v : a.Items()) {
                RawPrimitive(e, v, "an array element");
            }
            return;
        }
        if (single && (e.kind == BinaryType::Object || e.kind == BinaryType::String)) {
            Byte(e.kind == BinaryType::Object ? RecordType::ArraySingleObject
                                              : RecordType::ArraySingleString);
            Int32(id);
            Int32(length);
            Elements(a, depth);
            return;
        }
        // This may write a library record, so it comes before the array's own type byte.
        EnsureLibrary(e);
        Byte(RecordType::BinaryArray);
        Int32(id);
        Byte(static_cast<std::uint8_t>(a.Shape()));
        Int32(a.Rank());
        for (auto l : a.Lengths()) {
            Int32(l);
        }
        // One bound is written for each dimension, with 0 for those the array does not give: rank
        // 3 with the single bound 5 yields 5, 0, 0.
        if (HasLowerBounds(a.Shape())) {
            for (int i = 0; i < a.Rank(); ++i) {
                Int32(i < static_cast<int>(a.LowerBounds().size()) ? a.LowerBounds()[i] : 0);
            }
        }
        Byte(static_cast<std::uint8_t>(e.kind));
        TypeInfo(e);
        if (e.kind == BinaryType::Primitive) {
            for (auto& v : a.Items()) {
                RawPrimitive(e, v, "an array element");
            }
        } else {
            Elements(a, depth);
        }
    }

    std::vector<std::uint8_t>& m_out;
    const WriterSettings& m_settings;
    // Starts at 1 because 0 means no id: in a free string slot, for a null root and as
    // MetadataOf's answer for a new layout.
    std::int32_t m_nextId = 1;
    std::unordered_map<const void*, std::int32_t> m_ids;
    StringIds m_strings;
    std::unordered_map<std::string, std::int32_t> m_libraries;
    std::unordered_map<const ClassLayout*, std::int32_t> m_layoutIds;
    std::unordered_map<LayoutKey, std::vector<std::pair<const ClassLayout*, std::int32_t>>, LayoutKeyHash>
        m_layoutsByName;
    std::vector<std::shared_ptr<const ClassLayout>> m_keepAlive;
    std::deque<Pending> m_queue;
    const ClassLayout* m_lastLayout = nullptr;
    std::int32_t m_lastLayoutId = 0;
};

} // namespace

std::vector<std::uint8_t> Writer::Write(const Graph& graph, const WriterSettings& settings) {
    std::vector<std::uint8_t> out;
    Write(graph, out, settings);
    return out;
}

// Each call has its own StreamWriter, so ids, strings and layouts do not carry over between
// streams appended to one buffer. When a write throws, the buffer keeps the bytes added so far.
void Writer::Write(const Graph& graph, std::vector<std::uint8_t>& out, const WriterSettings& settings) {
    StreamWriter(out, settings).Run(graph);
}

} // namespace Engine::Nrbf
