#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/Saveable.h"

namespace Tavrin::Saving::Runtime {

// One key/value pair of a key/value save (AdaptableSave::Entry).
struct AdaptableSaveEntry {
    AdaptableSaveEntry() = default;
    AdaptableSaveEntry(std::string key_, std::any value_) : key(std::move(key_)), value(std::move(value_)) {}

    std::string key;
    std::any value;
};

// A save whose file is an array of key/value entries, kept at run time in a dictionary.
class AdaptableSave : public Saveable<std::vector<AdaptableSaveEntry>> {
public:
    using Entry = AdaptableSaveEntry;

    // A dictionary from key to untyped value that enumerates in the order keys were added.
    class RuntimeData {
    public:
        bool Contains(const std::string& key) const { return m_index.count(key) != 0; }
        const std::any* Find(const std::string& key) const;
        // Adds a new key; a key already there is a duplicate-key error.
        void Add(std::string key, std::any value);
        // Adds or replaces.
        void Set(const std::string& key, std::any value);
        bool Remove(const std::string& key);
        void Clear();
        std::size_t Count() const { return m_entries.size(); }

        std::vector<Entry> ToSave() const { return m_entries; }
        // Replaces everything with the entries; a repeated key is a duplicate-key error and
        // leaves the dictionary as it was.
        void FromSave(const std::vector<Entry>& entries);

    private:
        std::vector<Entry> m_entries;
        std::unordered_map<std::string, std::size_t> m_index;
    };

    RuntimeData& Data() { return _runtimeData; }
    const RuntimeData& Data() const { return _runtimeData; }

protected:
    template <typename T>
    static bool IsValueDefault(const T& value) {
        return value == T{};
    }

    RuntimeData _runtimeData;
};

} // namespace Tavrin::Saving::Runtime
