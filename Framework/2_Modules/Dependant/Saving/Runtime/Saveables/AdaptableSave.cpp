/*
 * Keeps the entries in a vector, for their order, and a hash map from key to vector position, for
 * lookup. The number stored for a key must be the position of its entry, so Add, Remove and Clear
 * change both containers together. Set and FromSave put new keys in through Add, which is where a
 * repeated key throws.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableSave.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(AdaptableSave) {
    type.Name("Tavrin.Saving.Runtime.AdaptableSave").Module("Tavrin.Saving.Runtime").Base<SaveableBase>();
}

ENGINE_REFLECT(AdaptableSaveEntry) {
    type.Name("Tavrin.Saving.Runtime.AdaptableSave.Entry")
        .Module("Tavrin.Saving.Runtime")
        .Field("key", &AdaptableSaveEntry::key)
        .Field("value", &AdaptableSaveEntry::value);
}

namespace {
[[noreturn]] void Duplicate(const std::string& key) {
    throw Engine::DuplicateKeyError(
        fmt::format("An item with the same key has already been added. Key: {0}", key));
}
} // namespace

// The pointer leads into m_entries, so it must not be kept across an Add or Remove. A key stored
// with an empty value still gives a non-null pointer.
const std::any* AdaptableSave::RuntimeData::Find(const std::string& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].value;
}

void AdaptableSave::RuntimeData::Add(std::string key, std::any value) {
    if (m_index.count(key)) {
        Duplicate(key);
    }
    // The size before the append is the new entry's position. The key is copied here because the
    // next line moves it away.
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(std::move(key), std::move(value));
}

void AdaptableSave::RuntimeData::Set(const std::string& key, std::any value) {
    if (auto it = m_index.find(key); it != m_index.end()) {
        m_entries[it->second].value = std::move(value);
        return;
    }
    Add(key, std::move(value));
}

bool AdaptableSave::RuntimeData::Remove(const std::string& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) {
        return false;
    }
    const std::size_t at = it->second;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Later entries moved down one place: after removing b from a, b, c, the index of c goes from
    // 2 to 1.
    for (auto& [k, i] : m_index) {
        if (i > at) {
            --i;
        }
    }
    return true;
}

void AdaptableSave::RuntimeData::Clear() {
    m_entries.clear();
    m_index.clear();
}

void AdaptableSave::RuntimeData::FromSave(const std::vector<Entry>& entries) {
    // Filled aside, so a throw from Add leaves the current entries untouched.
    RuntimeData filled;
    filled.m_entries.reserve(entries.size());
    for (const auto& entry : entries) {
        filled.Add(entry.key, entry.value);
    }
    *this = std::move(filled);
}

} // namespace Tavrin::Saving::Runtime
