/*
 * Holds the type records and resolves the links between them: base pointers, inherited fields,
 * interfaces and the name index. Registrations wait in a queue until Instance() is first called;
 * Drain then runs them and finalises the records, repeating the work for types whose base arrived
 * late. The lookups on TypeInfo and FieldInfo read what Finalize built. Drain holds the mutex
 * while registrations call Declare and Finalize, which lock it again, so it has to be a recursive
 * one.
 */
#include "Engine/Reflection/TypeRegistry.h"

#include <unordered_set>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Serializer.h"

namespace Engine {

namespace {
// A local static is built on first use, which matters because static initialisers in other source
// files push to it in no fixed order.
std::vector<std::function<void(TypeRegistry&)>>& Queue() {
    static std::vector<std::function<void(TypeRegistry&)>> queue;
    return queue;
}
// Becomes true at the first Drain and stays so; from then on Enqueue no longer waits.
bool& Started() {
    static bool started = false;
    return started;
}
} // namespace

bool FieldInfo::Matches(std::string_view n) const {
    if (name == n) {
        return true;
    }
    return std::find(aliases.begin(), aliases.end(), n) != aliases.end();
}

bool FieldInfo::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The size test comes first so that the index stays inside the tag. With key "slot", "slot:3"
// gives "3", "slot:" gives an empty view rather than none, and "slots:3" does not match. The view
// points into the stored tag and lives no longer than it.
std::optional<std::string_view> FieldInfo::TagValue(std::string_view key) const {
    for (const std::string& tag : tags) {
        if (tag.size() > key.size() && tag[key.size()] == ':' && std::string_view(tag).starts_with(key)) {
            return std::string_view(tag).substr(key.size() + 1);
        }
    }
    return std::nullopt;
}

// Compares addresses, which works because there is one record per C++ type. At each step up the
// base chain the interfaces are searched too, with their own ancestry.
bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->m_base) {
        if (t == &other) {
            return true;
        }
        for (const TypeInfo* i : t->m_interfaces) {
            if (i->IsAssignableTo(other)) {
                return true;
            }
        }
    }
    return false;
}

std::unique_ptr<Reflectable> TypeInfo::Create() const {
    if (!m_createReflectable) {
        return nullptr;
    }
    return std::unique_ptr<Reflectable>(m_createReflectable());
}

std::shared_ptr<void> TypeInfo::CreateValue() const {
    if (m_createValue) {
        return m_createValue();
    }
    if (m_createReflectable) {
        // The root pointer and the exact one may differ in address, so the caller gets the exact
        // one while the deleter keeps the root to delete through. The cast function is set
        // wherever this factory is, hence no null check.
        Reflectable* r = m_createReflectable();
        void* exact = m_fromReflectable(r);
        return std::shared_ptr<void>(exact, [r](void*) { delete r; });
    }
    return nullptr;
}

// Two passes let a current name win over an alias anywhere: if a base field is named "hp" and a
// derived field has the alias "hp", the base field is returned. The pointer is into m_fields,
// which Finalize rebuilds.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Later (more derived) fields shadow earlier ones of the same name.
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it) {
        if (it->name == name) {
            return &*it;
        }
    }
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it) {
        if (it->Matches(name)) {
            return &*it;
        }
    }
    return nullptr;
}

// Built on first request and cached until Finalize resets it. A type that cannot be created gives
// an empty object. Base fields come first, so a derived field of the same name overwrites the
// base's entry, in line with FindField.
const nlohmann::json& TypeInfo::Defaults() const {
    if (!m_defaults) {
        nlohmann::json j = nlohmann::json::object();
        if (auto instance = CreateValue()) {
            WriteContext ctx;
            // There is no scene to take ids from here, so references are written with an empty id.
            ctx.idOf = [](const Object*) { return std::string(); };
            for (auto& f : m_fields) {
                nlohmann::json v;
                f.write(f.Address(instance.get()), v, ctx);
                j[f.name] = std::move(v);
            }
        }
        m_defaults = std::move(j);
    }
    return *m_defaults;
}

std::optional<std::int64_t> TypeInfo::EnumValueOf(std::string_view name) const {
    for (auto& v : m_enumValues) {
        if (v.name == name) {
            return v.value;
        }
    }
    return std::nullopt;
}

const std::string* TypeInfo::EnumNameOf(std::int64_t value) const {
    for (auto& v : m_enumValues) {
        if (v.value == value) {
            return &v.name;
        }
    }
    return nullptr;
}

bool TypeInfo::EnumAccepts(std::int64_t value) const {
    if (m_enumValues.empty() || EnumNameOf(value)) {
        return true;
    }
    if (!m_enumFlags) {
        return false;
    }
    // With listed bits 1, 2 and 4 the mask is 7: 5 leaves nothing outside it and is accepted, 8
    // does not and is refused. Zero passes for flags even when it is not listed.
    std::uint64_t bits = 0;
    for (auto& v : m_enumValues) {
        bits |= static_cast<std::uint64_t>(v.value);
    }
    return (static_cast<std::uint64_t>(value) & ~bits) == 0;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    // The draining check lets a description call Instance(), as Requires does through Ensure,
    // without starting a second drain inside the first.
    if (!registry.m_draining && !Queue().empty()) {
        registry.Drain();
    }
    return registry;
}

void TypeRegistry::Enqueue(std::function<void(TypeRegistry&)> registration) {
    Queue().push_back(std::move(registration));
    // Before the first drain the entry just waits, as other static initialisers may still be due.
    // Later ones run at once, or are picked up by the loop in Drain if one is under way.
    if (Started()) {
        Instance();
    }
}

void TypeRegistry::Drain() {
    std::lock_guard lock(m_mutex);
    m_draining = true;
    Started() = true;
    while (!Queue().empty()) {
        // The batch is moved out because a registration may enqueue more, which would invalidate
        // iterators into the live queue. The outer loop then takes the new entries.
        auto pending = std::move(Queue());
        Queue().clear();
        for (auto& r : pending) {
            r(*this);
        }
    }
    // Types whose base was described after them are finalised again now that it exists, and so is
    // every type below them: each copied its base's fields while that base still lacked its own.
    std::unordered_set<const TypeInfo*> stale;
    for (auto& [index, info] : m_byType) {
        if (info->m_baseIndex && !info->m_base) {
            stale.insert(info.get());
        }
    }
    // Repeats until a pass adds nothing, since the map's order need not put bases before derived
    // types: if B lacked its base, B is in the set, then A below B, then whatever is below A.
    for (bool grew = !stale.empty(); grew;) {
        grew = false;
        for (auto& [index, info] : m_byType) {
            if (info->m_base && stale.count(info->m_base) && stale.insert(info.get()).second) {
                grew = true;
            }
        }
    }
    // All flags are cleared before any record is finalised again; otherwise a derived type could
    // meet a base still marked as done and copy its old fields.
    for (auto& [index, info] : m_byType) {
        if (stale.count(info.get())) {
            info->m_finalized = false;
        }
    }
    for (auto& [index, info] : m_byType) {
        Finalize(*info);
    }
    m_draining = false;
}

TypeInfo& TypeRegistry::Declare(std::type_index type) {
    std::lock_guard lock(m_mutex);
    auto& slot = m_byType[type];
    if (!slot) {
        // The record is allocated on its own, so pointers to it in other records and in the
        // indexes stay valid as the map grows.
        slot = std::make_unique<TypeInfo>();
        slot->m_cppType = type;
        slot->m_fullName = DemangledName(type);
        slot->m_name = slot->m_fullName;
    } else if (slot->m_finalized) {
        // Upgrading an implicit record: start its description afresh.
        auto* info = slot.get();
        // Must happen while the record still has its old name, as the new description may change
        // it. Clearing the finalised flag is what lets Finalize run again.
        m_byName.erase(info->m_fullName);
        std::erase(m_ordered, info);
        info->m_ownFields.clear();
        info->m_fields.clear();
        info->m_finalized = false;
    }
    return *slot;
}

void TypeRegistry::Finalize(TypeInfo& info) {
    std::lock_guard lock(m_mutex);
    if (info.m_finalized) {
        return;
    }
    // Set before following the links, so a record that reaches itself again returns at the check
    // above instead of recursing forever.
    info.m_finalized = true;
    info.m_base = nullptr;
    info.m_interfaces.clear();
    info.m_fields.clear();
    if (info.m_baseIndex) {
        auto it = m_byType.find(*info.m_baseIndex);
        if (it != m_byType.end()) {
            TypeInfo& base = *it->second;
            // The base must be complete first because its whole field list is copied, including
            // what it inherited.
            Finalize(base);
            info.m_base = &base;
            auto toBase = info.m_toBase;
            for (const FieldInfo& f : base.m_fields) {
                FieldInfo copy = f;
                auto inner = f.address;
                // Accessors nest: for C deriving from B deriving from A, a field of A seen from C
                // goes from C to B, then from B to A, then to the member.
                copy.address = [toBase, inner](void* p) { return inner(toBase(p)); };
                info.m_fields.push_back(std::move(copy));
            }
            if (!info.m_ownExecutionOrder) {
                info.m_executionOrder = base.m_executionOrder;
            }
            // The list is not cleared when a type is finalised again, so the duplicate check also
            // keeps a second run from adding the same entries.
            for (auto r : base.m_required) {
                if (std::find(info.m_required.begin(), info.m_required.end(), r) == info.m_required.end()) {
                    info.m_required.push_back(r);
                }
            }
        }
    }
    if (info.m_ownExecutionOrder) {
        info.m_executionOrder = *info.m_ownExecutionOrder;
    }
    for (auto i : info.m_interfaceIndices) {
        auto it = m_byType.find(i);
        if (it != m_byType.end()) {
            Finalize(*it->second);
            info.m_interfaces.push_back(it->second.get());
        }
    }
    // Own fields go after the inherited ones; FindField searches from the back and relies on this
    // to let them shadow.
    for (const FieldInfo& f : info.m_ownFields) {
        info.m_fields.push_back(f);
    }
    info.m_defaults.reset();
    if (info.m_registered) {
        m_byName[info.m_fullName] = &info;
        // A type finalised twice keeps its single place in the ordered list.
        if (std::find(m_ordered.begin(), m_ordered.end(), &info) == m_ordered.end()) {
            m_ordered.push_back(&info);
        }
    }
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    std::lock_guard lock(m_mutex);
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second.get();
}

// An empty module matches any; otherwise the type must have been described with exactly that one.
const TypeInfo* TypeRegistry::FindByName(std::string_view fullName, std::string_view module) {
    std::lock_guard lock(m_mutex);
    auto it = m_byName.find(std::string(fullName));
    if (it == m_byName.end() || !it->second->m_registered) {
        return nullptr;
    }
    if (!module.empty() && it->second->m_module != module) {
        return nullptr;
    }
    return it->second;
}

// Always gives a record, but one made here has only its C++ name and no factories or fields until
// a TypeBuilder fills it.
const TypeInfo& TypeRegistry::Get(std::type_index type) {
    if (const TypeInfo* found = Find(type)) {
        return *found;
    }
    TypeInfo& info = Declare(type);
    Finalize(info);
    return info;
}

// Covers registered types only, and includes base itself when it is registered.
std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& base) {
    std::lock_guard lock(m_mutex);
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : m_ordered) {
        if (t->IsAssignableTo(base)) {
            out.push_back(t);
        }
    }
    return out;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    return m_ordered;
}

std::string TypeRegistry::DemangledName(std::type_index type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The name is copied before the buffer, which the demangler allocates with malloc, is freed;
    // freeing null after a failure does nothing. The loop then turns "Game::Health" into
    // "Game.Health", the dotted form that Name() splits.
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

} // namespace Engine
