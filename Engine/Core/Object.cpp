/*
 * Hands out ids for objects from one shared table of slots. Construction claims a slot,
 * destruction clears it and raises its generation, and a lookup succeeds only while both halves of
 * the id still match.
 */
#include "Engine/Core/Object.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

namespace {
struct Slot {
    std::uint32_t generation = 1;
    Object* object = nullptr;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used
    std::vector<std::uint32_t> free;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}
} // namespace

const TypeInfo& Reflectable::Type() const {
    return TypeRegistry::Instance().Get(typeid(*this));
}

Object::Object() {
    auto& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = this;
    m_id = ObjectId{index, t.slots[index].generation};
}

Object::~Object() {
    auto& t = Table();
    auto& slot = t.slots[m_id.index];
    slot.object = nullptr;
    // Raising the generation retires old ids: after {5, 1} dies, slot 5 is reused as {5, 2} and
    // looking up {5, 1} gives null. Zero is skipped on wraparound because IsNone reads it as no
    // object.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    t.free.push_back(m_id.index);
    ++s_destroyed;
}

Object* Object::FromId(ObjectId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) {
        return nullptr;
    }
    auto& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::string Object::ToString() const {
    return fmt::format("{0} ({1})", m_name, Type().FullName());
}

} // namespace Engine
