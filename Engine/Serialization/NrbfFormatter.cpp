/*
 * Converts C++ values to a graph of stream objects and back, using the codecs of the names table
 * to reach values by address. Build walks values and creates graph objects, while Fill walks the
 * graph and writes into default-made values. Each lives for one call and holds its own Plans cache
 * and counters, so the formatter itself stays unchanged. Serialize is ToGraph followed by the
 * writer, and Deserialize is the reader followed by a Fill. Malformed input raises FormatError,
 * whereas a type missing from the names table or registry raises InvalidOperationError in both
 * directions.
 */
#include "Engine/Serialization/NrbfFormatter.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine::Nrbf {

namespace {

// Ends with the opening brackets, so what follows it in a list's class name is the element type
// and its library.
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view BoxMember = "m_value";
constexpr std::string_view EnumMember = "value__";

// An entry can exist in the registry without being registered, so finding one is not enough.
const TypeInfo& Registered(const Codec& c) {
    const TypeInfo* info = TypeRegistry::Instance().Find(c.type);
    if (!info || !info->IsRegistered()) {
        throw InvalidOperationError(fmt::format("{0} ({1}) is not registered with the type registry",
                                                c.name.type, TypeRegistry::DemangledName(c.type)));
    }
    return *info;
}

// The type name and library a generic argument gives its element.
StreamName ElementName(const Codec& e) {
    // Primitives, strings and objects get an empty library, which marks a system type; classes and
    // enumerations use the names frozen in their codec.
    switch (e.kind) {
    case Codec::Kind::Primitive:
        return {std::string(SystemName(e.primitive)), {}};
    case Codec::Kind::String:
        return {"System.String", {}};
    case Codec::Kind::Object:
        return {"System.Object", {}};
    case Codec::Kind::Class:
    case Codec::Kind::Enum:
        return e.name;
    case Codec::Kind::Array:
    case Codec::Kind::List:
        break;
    }
    throw NotSupportedError("arrays and lists of arrays or lists have no stream form here");
}

} // namespace

// What a type needs, looked up once per call: type lookups by name are costly per value.
struct Formatter::Plans {
    // The raw pointers are borrowed from the formatter's tables and the registry, which must
    // outlive the call.
    struct Plan {
        const Codec* element = nullptr;            // Array and List
        const Surrogate* surrogate = nullptr;      // Class
        const TypeInfo* info = nullptr;            // Class without a surrogate
        std::vector<const Codec*> fields;          // by info->Fields(); null where the table lacks the type
        std::shared_ptr<const ClassLayout> layout; // of the objects written, shared by all of them
    };

    const Formatter& f;
    // Keyed by codec address, so a type must be looked up to the same Codec object each time for
    // its plan to be shared.
    std::unordered_map<const Codec*, Plan> plans = {};
    // Hashing the type_info address is cheap. Should one type have two type_info objects, it
    // merely gets two entries with the same answer.
    std::unordered_map<const std::type_info*, const Codec*> byTypeInfo = {};

    // The reference stays valid while nested values add more plans, because unordered_map does not
    // move its elements on insertion. Both Record methods rely on this when they hold a plan
    // across recursion.
    Plan& Of(const Codec& c) {
        auto [it, added] = plans.try_emplace(&c);
        if (added) {
            Plan& plan = it->second;
            if (c.kind == Codec::Kind::Array || c.kind == Codec::Kind::List) {
                plan.element = f.m_names.Find(c.element);
            } else if (c.kind == Codec::Kind::Class) {
                plan.surrogate = f.m_surrogates.Find(c.type);
                if (!plan.surrogate) {
                    plan.info = &Registered(c);
                    for (const FieldInfo& field : plan.info->Fields()) {
                        // A missing codec is kept as null rather than refused here. Build refuses
                        // it before writing an object, Fill only when the stream really has a
                        // value for that field.
                        plan.fields.push_back(f.m_names.Find(field.type));
                    }
                }
            }
        }
        return it->second;
    }

    // The codec of what an object slot holds, or null.
    const Codec* OfAny(const std::any& a) {
        // A failed lookup is remembered too, as null.
        auto [it, added] = byTypeInfo.try_emplace(&a.type(), nullptr);
        if (added) {
            it->second = f.m_names.Find(a.type());
        }
        return it->second;
    }
};

// C++ values to a graph.
struct Formatter::Build {
    const Formatter& f;
    Graph& g;
    Plans plans{f};

    // The where text only serves the message. Record and Array also call this purely for its
    // exception, once a cached lookup has turned out null.
    const Codec& CodecOf(std::type_index t, std::string_view where) const {
        if (const Codec* c = f.m_names.Find(t)) {
            return *c;
        }
        throw InvalidOperationError(fmt::format("{0} has a type the names table does not list: {1}", where,
                                                TypeRegistry::DemangledName(t)));
    }

    // The root has depth 0 and the limit itself is allowed: with maxDepth 3, depths 0 to 3 pass
    // and 4 throws. This bounds the recursion of Of.
    void Depth(int depth) const {
        if (depth > f.m_settings.maxDepth) {
            throw InvalidOperationError(fmt::format("values nest deeper than {0}", f.m_settings.maxDepth));
        }
    }

    // How an element of this type is declared in an array.
    TypeSpec ElementSpec(const Codec& c) const {
        // Enumeration elements are declared as their underlying primitive, which is also what Of
        // returns for them, so declaration and content agree.
        switch (c.kind) {
        case Codec::Kind::Primitive:
        case Codec::Kind::Enum:
            return TypeSpec::Of(c.primitive);
        case Codec::Kind::String:
            return TypeSpec::String();
        case Codec::Kind::Object:
            return TypeSpec::Object();
        case Codec::Kind::Class:
            return TypeSpec::ClassNamed(c.name.type, c.name.library);
        case Codec::Kind::Array:
        case Codec::Kind::List:
            break;
        }
        throw NotSupportedError("arrays and lists of arrays or lists have no stream form here");
    }

    // How a member of this type is declared in class metadata.
    TypeSpec MemberSpec(const Codec& c) const {
        // Arrays and lists get their own declaration here; other kinds are declared as they are in
        // an array. An array of the class Game.Slot from library Game is declared as Game.Slot[]
        // from Game.
        switch (c.kind) {
        case Codec::Kind::Array: {
            const Codec& e = CodecOf(c.element, "an array");
            switch (e.kind) {
            case Codec::Kind::Primitive:
            case Codec::Kind::Enum:
                return TypeSpec::ArrayOf(e.primitive);
            case Codec::Kind::String:
                return TypeSpec::StringArray();
            case Codec::Kind::Object:
                return TypeSpec::ObjectArray();
            default:
                return TypeSpec::ClassNamed(e.name.type + "[]", e.name.library);
            }
        }
        case Codec::Kind::List: {
            StreamName e = ElementName(CodecOf(c.element, "a list"));
            return TypeSpec::ClassNamed(ListTypeName(e.type, e.library));
        }
        default:
            return ElementSpec(c);
        }
    }

    // The address must point to a value of the codec's type, as it is cast without a check.
    // Compound values become objects owned by the graph, and the returned Value refers to them.
    Value Of(const Codec& c, const void* p, int depth) {
        Depth(depth);
        switch (c.kind) {
        case Codec::Kind::Primitive:
        case Codec::Kind::Enum:
            return Value(c.get(p));
        case Codec::Kind::String:
            return Value(*static_cast<const std::string*>(p));
        case Codec::Kind::Object:
            return OfAny(*static_cast<const std::any*>(p), depth);
        case Codec::Kind::Class:
            return Value(&Record(c, p, depth));
        case Codec::Kind::Array:
            return Value(&Array(c, p, depth));
        case Codec::Kind::List: {
            // A list is written as an object around an array. The array is built first, and its
            // length is passed as the list's count, so 3 elements give 3 items and a count of 3,
            // with no spare slots.
            const Codec& e = CodecOf(c.element, "a list");
            ArrayObject& items = Array(c, p, depth);
            StreamName n = ElementName(e);
            return Value(&g.NewList(ElementSpec(e), n.type, n.library, &items,
                                    static_cast<std::int32_t>(items.Size())));
        }
        }
        // Reached only for a kind outside the enumeration.
        return {};
    }

    // Objects of one type share a ClassLayout where they can, so names and member types are set up
    // once and later objects only fill in values by index.
    ClassObject& Record(const Codec& c, const void* p, int depth) {
        Plans::Plan& plan = plans.Of(c);
        if (plan.surrogate) {
            MemberStore store;
            plan.surrogate->GetObjectData(p, store);
            const auto& members = store.Members();
            const ClassLayout* cached = plan.layout.get();
            // A surrogate may store different members for different objects, so the last layout is
            // reused only if count, names, order and types all match. After an object with members
            // x and y, one with x, y and z fails at 2 against 3 and gets a new layout.
            bool same = cached && cached->memberNames.size() == members.size();
            for (std::size_t i = 0; same && i < members.size(); ++i) {
                same = cached->memberNames[i] == members[i].first &&
                       cached->memberTypes[i] == TypeSpec::Of(members[i].second.Type());
            }
            if (same) {
                ClassObject& obj = g.NewClass(plan.layout, true);
                for (std::size_t i = 0; i < members.size(); ++i) {
                    obj.MemberValue(i) = members[i].second;
                }
                return obj;
            }
            ClassObject& obj = g.NewClass(c.name.type, c.name.library, true);
            for (auto& [name, value] : members) {
                obj.Add(name, value);
            }
            // Replaces the previous layout, so objects that alternate between two shapes build a
            // new one each time.
            plan.layout = obj.SharedLayout();
            return obj;
        }
        // Structs and other kinds that are not classes are marked as value types in the graph.
        bool valueType = plan.info->Kind() != TypeKind::Class;
        const auto& fields = plan.info->Fields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Must run before the loops below, which dereference plan.fields without a test. The
            // message is formatted only for a field that is about to be refused.
            if (!plan.fields[i]) {
                CodecOf(fields[i].type, fmt::format("field {0} of {1}", fields[i].name, c.name.type));
            }
        }
        // Registered fields are the same for each object of the type, so unlike a surrogate's
        // layout this one needs no comparison.
        if (plan.layout) {
            ClassObject& obj = g.NewClass(plan.layout, valueType);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                obj.MemberValue(i) = Of(*plan.fields[i], fields[i].Address(p), depth + 1);
            }
            return obj;
        }
        // The reference is held while nested values add objects to the graph, so the graph must
        // not move objects it already has.
        ClassObject& obj = g.NewClass(c.name.type, c.name.library, valueType);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            obj.Add(fields[i].name, MemberSpec(*plan.fields[i]),
                    Of(*plan.fields[i], fields[i].Address(p), depth + 1));
        }
        // Set only after the members are built. An object of the same type nested inside this one
        // therefore makes a layout of its own, which this assignment then replaces with an equal
        // one.
        plan.layout = obj.SharedLayout();
        return obj;
    }

    // Serves lists as well as arrays, since both codecs offer the same size and element
    // operations.
    ArrayObject& Array(const Codec& c, const void* p, int depth) {
        const Codec* e = plans.Of(c).element;
        if (!e) {
            CodecOf(c.element, "an array");
        }
        std::size_t n = c.size(p);
        ArrayObject& a = g.NewArray(ElementSpec(*e));
        a.Items().reserve(n);
        // One scratch bool is enough for the whole loop: Of copies the bit into a Primitive before
        // the next element overwrites it.
        bool scratch = false;
        for (std::size_t i = 0; i < n; ++i) {
            a.Push(Of(*e, c.elementAt(p, i, scratch), depth + 1));
        }
        return a;
    }

    Value OfAny(const std::any& a, int depth) {
        if (!a.has_value()) {
            return {};
        }
        // The cache answers the common case; CodecOf is called for an unlisted type to raise the
        // error.
        const Codec* found = plans.OfAny(a);
        const Codec& c = found ? *found : CodecOf(a.type(), "an object slot");
        // Of would return the bare number, and an object slot declares no type that could tell
        // which enumeration it was. The record keeps the name, and Into looks for it when reading.
        if (c.kind == Codec::Kind::Enum) {
            // A boxed enumeration is a record of its underlying value.
            ClassObject& box = g.NewClass(c.name.type, c.name.library, true);
            box.Add(std::string(EnumMember), c.get(c.inConstAny(a)));
            return Value(&box);
        }
        // The slot adds no level of its own: its content is checked at the same depth.
        return Of(c, c.inConstAny(a), depth);
    }
};

// A graph back to C++ values.
struct Formatter::Fill {
    // Counters run over the whole call, so the limits apply to the entire result and not to one
    // object.
    const Formatter& f;
    std::size_t values = 0;
    std::size_t text = 0;
    // Position of the graph object last entered, used by Fail; it is not the exact byte of the
    // faulty member.
    std::size_t offset = 0;
    std::vector<const void*> open; // objects being filled, to refuse cycles
    Plans plans{f};
    // Null when the caller wants no notes.
    std::vector<std::string>* notes = nullptr;

    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError(fmt::format("Malformed binary stream at byte {0}: {1}", offset, what));
    }

    // Counts values as they are built, not objects in the graph. An object referred to from
    // several places is copied at each, so a small graph can unfold into a large result; this
    // count is what bounds it. With maxValues 10 the eleventh value fails.
    void Enter(int depth) {
        if (depth > f.m_settings.maxDepth) {
            Fail(fmt::format("values nest deeper than {0}", f.m_settings.maxDepth));
        }
        if (++values > f.m_settings.maxValues) {
            Fail(fmt::format("more than {0} values", f.m_settings.maxValues));
        }
    }

    void Text(const std::string& s) {
        // Written as a subtraction so that the sum cannot overflow; it cannot wrap because text
        // never exceeds the limit. With a limit of 100 and 90 used, 10 more bytes pass and 11
        // fail.
        if (s.size() > f.m_settings.maxTextBytes - text) {
            Fail(fmt::format("more than {0} bytes of text", f.m_settings.maxTextBytes));
        }
        text += s.size();
    }

    // Maps the stream's names to those of the names table. Note the order: the binder takes the
    // library first, while StreamName holds the type first.
    StreamName Bind(const std::string& library, const std::string& type) const {
        if (f.m_binder) {
            return f.m_binder->BindToName(library, type);
        }
        return {type, library};
    }

    // For messages only; a class is shown under the name in the stream, before binding.
    static std::string Describe(const Value& v) {
        switch (v.GetKind()) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Primitive:
            return std::string(ToString(v.AsPrimitive()->Type()));
        case Value::Kind::String:
            return "a String";
        case Value::Kind::Class:
            return v.AsClass()->Name();
        case Value::Kind::Array:
            return "an array";
        }
        return "?";
    }

    static std::string Expected(const Codec& c) {
        switch (c.kind) {
        case Codec::Kind::Primitive:
            return std::string(ToString(c.primitive));
        case Codec::Kind::String:
            return "a String";
        case Codec::Kind::Class:
        case Codec::Kind::Enum:
            return c.name.type;
        case Codec::Kind::Array:
            return "an array";
        case Codec::Kind::List:
            return "a list";
        case Codec::Kind::Object:
            return "an object";
        }
        return "?";
    }

    // Where a value goes, spelled out only when it fails.
    struct Where {
        // Both views borrow their text, so a Where is made in the call to Into and not kept after
        // it.
        std::string_view member;
        std::string_view owner = {};
        std::string Text() const {
            return owner.empty() ? std::string(member) : fmt::format("member {0} of {1}", member, owner);
        }
    };

    // Being noreturn matters to Into, where cases end in this call without a break.
    [[noreturn]] void Mismatch(const Codec& c, const Value& v, const Where& where) const {
        Fail(fmt::format("{0} holds {1} where {2} belongs", where.Text(), Describe(v), Expected(c)));
    }

    // Raises InvalidOperationError and not FormatError, because the gap is in the program's table
    // and not in the input.
    const Codec& CodecOf(std::type_index t) const {
        if (const Codec* c = f.m_names.Find(t)) {
            return *c;
        }
        throw InvalidOperationError(
            fmt::format("a field type the names table does not list: {0}", TypeRegistry::DemangledName(t)));
    }

    // The destination must already be a constructed value of the codec's type. The stream's value
    // has to fit the destination here, whereas ToAny lets the stream choose the type.
    void Into(const Codec& c, const Value& v, void* dst, int depth, const Where& where) {
        Enter(depth);
        switch (c.kind) {
        case Codec::Kind::Primitive:
            // The types must be equal, with no widening: an Int16 is refused where an Int32
            // belongs.
            if (const Primitive* p = v.AsPrimitive(); p && p->Type() == c.primitive) {
                c.set(dst, *p);
                return;
            }
            Mismatch(c, v, where);
        case Codec::Kind::Enum: {
            // Accepts both forms Build writes: the bare number of a member or element, and the
            // named record of an object slot. A record under another name, or one without the
            // value member, leaves p null and ends in Mismatch.
            const Primitive* p = v.AsPrimitive();
            if (const ClassObject* box = v.AsClass(); box && Bind(box->Library(), box->Name()) == c.name) {
                offset = box->Offset();
                const Value* inner = box->Find(EnumMember);
                p = inner ? inner->AsPrimitive() : nullptr;
            }
            if (p && p->Type() == c.primitive) {
                c.set(dst, *p);
                return;
            }
            Mismatch(c, v, where);
        }
        case Codec::Kind::String:
            // A std::string cannot be null, so null and empty both come back as empty.
            if (v.IsNull()) {
                static_cast<std::string*>(dst)->clear();
            } else if (const std::string* s = v.AsString()) {
                Text(*s);
                *static_cast<std::string*>(dst) = *s;
            } else {
                Mismatch(c, v, where);
            }
            return;
        case Codec::Kind::Object:
            *static_cast<std::any*>(dst) = ToAny(v, depth);
            return;
        case Codec::Kind::Class: {
            if (v.IsNull()) {
                return; // a value in C++: keeps its defaults
            }
            const ClassObject* obj = v.AsClass();
            // Library and type are both compared, after binding, with the names the codec was
            // given.
            if (!obj || Bind(obj->Library(), obj->Name()) != c.name) {
                Mismatch(c, v, where);
            }
            Record(c, *obj, dst, depth);
            return;
        }
        case Codec::Kind::Array: {
            // Unlike a null class, a null array empties the destination, dropping any default
            // elements.
            if (v.IsNull()) {
                c.resize(dst, 0);
                return;
            }
            const ArrayObject* a = v.AsArray();
            if (!a || a->Rank() != 1) {
                Mismatch(c, v, where);
            }
            Elements(c, *a, a->Size(), dst, depth);
            return;
        }
        case Codec::Kind::List: {
            if (v.IsNull()) {
                c.resize(dst, 0);
                return;
            }
            const ClassObject* list = v.AsClass();
            // Only the prefix of the name is tested; the element type is enforced by Into as each
            // element is filled.
            if (!list || !list->IsSystemClass() || !list->Name().starts_with(ListPrefix)) {
                Mismatch(c, v, where);
            }
            offset = list->Offset();
            const Value* items = list->Find("_items");
            const Value* size = list->Find("_size");
            const std::int32_t* n = size ? size->Get<std::int32_t>() : nullptr;
            if (!items || !n) {
                Fail(fmt::format("{0} lacks _items or an Int32 _size", list->Name()));
            }
            const ArrayObject* a = items->AsArray();
            std::size_t have = a ? a->Size() : 0;
            // The backing array may have spare slots: _size 3 with 8 items reads the first 3,
            // while _size 9 fails. The negative test comes first because the cast would turn -1
            // into a huge count. Null items count as 0, so they pass only with _size 0.
            if (*n < 0 || static_cast<std::size_t>(*n) > have || (a && a->Rank() != 1) ||
                (!a && !items->IsNull())) {
                Fail(fmt::format("{0} has _size {1} for {2} items", list->Name(), *n, have));
            }
            if (a) {
                Elements(c, *a, static_cast<std::size_t>(*n), dst, depth);
            } else {
                c.resize(dst, 0);
            }
            return;
        }
        }
    }

    // Expects n to be at most the array's size. Callers ensure this, so the resize is bounded by
    // elements the graph already holds.
    void Elements(const Codec& c, const ArrayObject& a, std::size_t n, void* dst, int depth) {
        offset = a.Offset();
        const Codec* found = plans.Of(c).element;
        const Codec& e = found ? *found : CodecOf(c.element);
        c.resize(dst, n);
        for (std::size_t i = 0; i < n; ++i) {
            if (c.elementMut) {
                Into(e, a[i], c.elementMut(dst, i), depth + 1, Where{"an array element"});
            } else {
                // Packed bits have no address to fill, so the value lands in a local bool and is
                // stored from there.
                bool bit = false;
                Into(e, a[i], &bit, depth + 1, Where{"an array element"});
                c.setBit(dst, i, bit);
            }
        }
    }

    void Record(const Codec& c, const ClassObject& obj, void* dst, int depth) {
        offset = obj.Offset();
        // The list holds just the objects on the path from the root to here. An object shared by
        // two members is therefore no cycle and is simply filled twice, as two separate copies.
        if (std::find(open.begin(), open.end(), &obj) != open.end()) {
            Fail(fmt::format("{0} contains itself; values cannot hold cycles", obj.Name()));
        }
        open.push_back(&obj);
        Plans::Plan& plan = plans.Of(c);
        if (const Surrogate* s = plan.surrogate) {
            MemberStore store;
            store.offset = obj.Offset();
            store.typeName = obj.Name();
            for (std::size_t i = 0; i < obj.MemberCount(); ++i) {
                // A surrogate works on primitives alone, so members of other kinds do not reach
                // its store.
                if (const Primitive* p = obj.MemberValue(i).AsPrimitive()) {
                    store.Add(obj.MemberName(i), *p);
                }
            }
            s->SetObjectData(dst, store);
        } else {
            const TypeInfo& info = *plan.info;
            // Runs before any member is written: what the hook sets survives only in fields the
            // stream does not supply.
            if (f.m_beforeFill) {
                f.m_beforeFill(info, dst);
            }
            // Counts matched fields for the note below. With 3 members, 3 fields and 2 matches, a
            // member is left over and a field is lacking, so a note is made; 4 members that cover
            // all 3 fields give none.
            std::size_t found = 0;
            std::string lacking;
            for (std::size_t i = 0; i < info.Fields().size(); ++i) {
                const FieldInfo& field = info.Fields()[i];
                const Value* member = obj.Find(field.name);
                // The current name wins; aliases are tried in their order only when it is absent.
                for (std::size_t a = 0; !member && a < field.aliases.size(); ++a) {
                    member = obj.Find(field.aliases[a]);
                }
                // A member the file lacks (written before the field existed) keeps its default.
                if (member) {
                    const Codec& fc = plan.fields[i] ? *plan.fields[i] : CodecOf(field.type);
                    Into(fc, *member, field.Address(dst), depth + 1, Where{field.name, obj.Name()});
                    // Filling the member may have moved the offset to a nested object, so it is
                    // set back for errors in the next one.
                    offset = obj.Offset();
                    ++found;
                } else {
                    lacking += lacking.empty() ? field.name : ", " + field.name;
                }
            }
            // Extra members alone are fields removed since, missing ones alone fields added since;
            // both at once is a damaged or renamed member whose value the fill skipped.
            if (notes && found < obj.MemberCount() && !lacking.empty()) {
                notes->push_back(fmt::format("a {0} record lacks {1} and holds members no field names",
                                             obj.Name(), lacking));
            }
        }
        // Not reached when a nested value throws, which does no harm as the Fill is discarded with
        // the call.
        open.pop_back();
    }

    // Finds the codec for a system type by its name alone; null for any other name.
    const Codec* SystemElement(std::string_view name) const {
        if (name == "System.String") {
            return f.m_names.Find(typeid(std::string));
        }
        if (name == "System.Object") {
            return f.m_names.Find(typeid(std::any));
        }
        // Covers the indices after 0 in the table of PrimitiveCodec, so the two must be extended
        // together.
        for (std::uint8_t k = 1; k <= 16; ++k) {
            auto p = static_cast<PrimitiveType>(k);
            if (IsValuePrimitive(p) && SystemName(p) == name) {
                return PrimitiveCodec(p);
            }
        }
        return nullptr;
    }

    const Codec* PrimitiveCodec(PrimitiveType p) const {
        // Indexed by the numeric value of PrimitiveType, so the order must follow that
        // enumeration. The void entries hold the places of values with no C++ type here.
        static const std::type_index types[] = {
            typeid(void),          typeid(bool),         typeid(std::uint8_t),  typeid(Char),
            typeid(void),          typeid(Decimal),      typeid(double),        typeid(std::int16_t),
            typeid(std::int32_t),  typeid(std::int64_t), typeid(std::int8_t),   typeid(float),
            typeid(TimeSpan),      typeid(DateTime),     typeid(std::uint16_t), typeid(std::uint32_t),
            typeid(std::uint64_t),
        };
        auto k = static_cast<std::size_t>(p);
        return k < std::size(types) ? f.m_names.Find(types[k]) : nullptr;
    }

    // The element codec a generic list's name gives: List`1[[T, library]].
    const Codec* ListElement(const std::string& name) const {
        // For a name ending in [[Game.Slot, Game]] the argument is "Game.Slot, Game", which splits
        // into type Game.Slot and library Game. The prefix ends in opening brackets and the suffix
        // is closing ones, so they cannot overlap and the length below cannot wrap.
        if (!name.starts_with(ListPrefix) || !name.ends_with("]]")) {
            return nullptr;
        }
        std::string_view arg(name);
        arg = arg.substr(ListPrefix.size(), arg.size() - ListPrefix.size() - 2);
        // Splits at the first comma only, so further commas stay part of the library name.
        auto comma = arg.find(',');
        std::string_view type = arg.substr(0, comma);
        std::string_view library =
            comma == std::string_view::npos ? std::string_view() : arg.substr(comma + 1);
        while (!library.empty() && library.front() == ' ') {
            library.remove_prefix(1);
        }
        if (const Codec* system = SystemElement(type)) {
            return system;
        }
        return f.m_names.Find(library, type);
    }

    // Into needs a constructed destination, so the value is made with its defaults first and
    // filled in place inside the any.
    std::any Make(const Codec& c, const Value& v, int depth) {
        std::any out = c.makeDefault();
        Into(c, v, c.inAny(out), depth, Where{"an object slot"});
        return out;
    }

    // Chooses the C++ type from what the stream says, then leaves the filling to Make. Slots count
    // both here and in Into, so one object in a slot uses more than one of maxValues.
    std::any ToAny(const Value& v, int depth) {
        Enter(depth);
        switch (v.GetKind()) {
        case Value::Kind::Null:
            return {};
        case Value::Kind::Primitive:
            return std::visit([](const auto& x) { return std::any(x); }, v.AsPrimitive()->Data());
        case Value::Kind::String:
            Text(*v.AsString());
            return std::any(*v.AsString());
        case Value::Kind::Class: {
            const ClassObject& obj = *v.AsClass();
            offset = obj.Offset();
            StreamName name = Bind(obj.Library(), obj.Name());
            // An empty library marks a system class. Lists and boxed primitives are tried first;
            // if neither fits, the name goes through the ordinary lookup below.
            if (name.library.empty()) {
                if (const Codec* e = ListElement(name.type)) {
                    if (const Codec* list = f.m_names.ListOf(e->type)) {
                        return Make(*list, v, depth + 1);
                    }
                }
                // A boxed primitive at the root is its system struct around m_value.
                if (const Codec* p = SystemElement(name.type); p && p->kind == Codec::Kind::Primitive) {
                    const Value* inner = obj.Find(BoxMember);
                    // Unwraps the box ToGraph makes for a primitive root, but only if the inner
                    // type agrees with the struct's name.
                    if (inner && inner->AsPrimitive() && inner->AsPrimitive()->Type() == p->primitive) {
                        return ToAny(*inner, depth + 1);
                    }
                }
            }
            const Codec* c = f.m_names.Find(name.library, name.type);
            // Only classes and enumerations can be built by name; a name that leads to another
            // kind of codec is refused as unknown.
            if (!c || (c->kind != Codec::Kind::Class && c->kind != Codec::Kind::Enum)) {
                Fail(fmt::format("type {0} from library {1} is not known", name.type,
                                 name.library.empty() ? "(system)" : name.library));
            }
            return Make(*c, v, depth + 1);
        }
        case Value::Kind::Array: {
            const ArrayObject& a = *v.AsArray();
            offset = a.Offset();
            // A std::vector has one dimension and starts at 0, so other shapes have no
            // counterpart.
            if (a.Rank() != 1 || a.Shape() != BinaryArrayType::Single) {
                Fail("only one-dimensional zero-based arrays build into values");
            }
            const TypeSpec& e = a.ElementType();
            const Codec* element = nullptr;
            switch (e.kind) {
            case BinaryType::Primitive:
                element = PrimitiveCodec(e.primitive);
                break;
            case BinaryType::String:
                element = f.m_names.Find(typeid(std::string));
                break;
            case BinaryType::Object:
                element = f.m_names.Find(typeid(std::any));
                break;
            case BinaryType::Class:
            case BinaryType::SystemClass: {
                StreamName n = Bind(e.library, e.className);
                element = f.m_names.Find(n.library, n.type);
                if (!element) {
                    Fail(fmt::format("array of unknown type {0}", n.type));
                }
                break;
            }
            default:
                Fail("arrays of arrays do not build into values");
            }
            // Knowing the element is not enough: the names table must also have a codec for the
            // array of it.
            const Codec* array = element ? f.m_names.ArrayOf(element->type) : nullptr;
            if (!array) {
                Fail("array of an unknown element type");
            }
            return Make(*array, v, depth + 1);
        }
        }
        return {};
    }
};

Formatter::Formatter(TypeNameTable names, SurrogateSelector surrogates, FormatterSettings settings)
    : m_names(std::move(names)), m_surrogates(std::move(surrogates)), m_settings(settings) {}

// Converts the root and whatever it holds; an empty any gives a null root.
Graph Formatter::ToGraph(const std::any& root) const {
    Graph g;
    Build b{*this, g};
    if (root.has_value()) {
        const Codec& c = b.CodecOf(root.type(), "the root");
        // A bare primitive is not an object that could stand as the root, so it is wrapped: an
        // Int32 of 5 becomes a one-member record whose m_value is 5. ToAny unwraps it again.
        if (c.kind == Codec::Kind::Primitive) {
            auto layout = std::make_shared<ClassLayout>();
            layout->name = SystemName(c.primitive);
            layout->memberNames.emplace_back(BoxMember);
            layout->memberTypes.push_back(TypeSpec::Of(c.primitive));
            ClassObject& box = g.NewClass(std::move(layout), false);
            box.MemberValue(0) = Value(c.get(c.inConstAny(root)));
            g.SetRoot(&box);
            return g;
        }
    }
    g.SetRoot(b.OfAny(root, 0));
    return g;
}

// The result holds copies, so the graph may be released afterwards.
std::any Formatter::FromGraph(const Graph& graph) const {
    Fill fill{*this, 0, 0, 0, {}, Plans{*this}};
    return fill.ToAny(graph.Root(), 0);
}

// Notes are appended and the vector is not cleared, so one vector can collect them over several
// calls.
std::any Formatter::Deserialize(std::span<const std::uint8_t> bytes, std::vector<std::string>& notes) const {
    const Graph graph = Reader::Read(bytes, m_settings.reader);
    Fill fill{*this, 0, 0, 0, {}, Plans{*this}, &notes};
    return fill.ToAny(graph.Root(), 0);
}

std::vector<std::uint8_t> Formatter::Serialize(const std::any& root) const {
    std::vector<std::uint8_t> out;
    Serialize(root, out);
    return out;
}

// The graph is complete before the writer starts, so a value that cannot be converted throws with
// out still untouched.
void Formatter::Serialize(const std::any& root, std::vector<std::uint8_t>& out) const {
    Writer::Write(ToGraph(root), out, m_settings.writer);
}

std::any Formatter::Deserialize(std::span<const std::uint8_t> bytes) const {
    return FromGraph(Reader::Read(bytes, m_settings.reader));
}

} // namespace Engine::Nrbf
