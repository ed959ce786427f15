#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableSave.h"
#include "Game/Scripts/Runtime/Items/Item.h"

namespace Game::Scripts::Runtime::Items {

// The item catalogue: every item, in editor order, and the save of their opened states keyed by GUID.
class ItemsSave : public Tavrin::Saving::Runtime::AdaptableSave {
public:
    // The GUID map is rebuilt from the catalogue; a repeated GUID is logged and left out.
    bool Register(Tavrin::Saving::Runtime::SaveSystem& saveSystem) override;
    bool Load() override;
    void LoadDefault() override;
    std::vector<Entry> Serialize() override;
    void Deserialize(std::vector<Entry> entries) override;
    // Sets the item's state from the loaded data; an item without an entry is closed.
    void LoadItem(Item& item);

    // False (item null) for an empty id, an id outside the catalogue or an item that is not a T.
    template <typename T>
    bool TryGetItem(const std::string& id, T*& item) const {
        item = nullptr;
        if (id.empty()) {
            return false;
        }
        const auto& index = Index();
        auto it = index.find(id);
        if (it == index.end()) {
            return false;
        }
        item = dynamic_cast<T*>(m_items[it->second]);
        return item != nullptr;
    }

    // The first catalogue item that is a type, or null.
    Item* Query(const Engine::TypeInfo& type) const;
    template <typename T>
    T* Query() const {
        return dynamic_cast<T*>(Query(Engine::TypeOf<T>()));
    }

    // Every catalogue item that is a type, lazily, in catalogue order.
    auto QueryAll(const Engine::TypeInfo& type) const {
        return Items() |
               std::views::filter([&type](Item* item) { return item->Type().IsAssignableTo(type); });
    }
    template <typename T>
    auto QueryAll() const {
        return Items() | std::views::filter([](Item* item) { return dynamic_cast<T*>(item) != nullptr; }) |
               std::views::transform([](Item* item) { return static_cast<T*>(item); });
    }
    // The same sequences as QueryAll; the flag is taken for the callers that pass it.
    auto QueryAllFiltered(const Engine::TypeInfo& type, bool /*filtered*/ = false) const {
        return QueryAll(type);
    }
    template <typename T>
    auto QueryAllFiltered(bool /*filtered*/ = false) const {
        return QueryAll<T>();
    }

    // The catalogue without repeated GUIDs, in catalogue order.
    const std::vector<Item*>& Items() const;

    // Loads now, ahead of the save system's turn for this catalogue, whose next load in the same
    // frame then keeps what was read here rather than reading the file again.
    bool LoadAhead();

    // For code that builds a catalogue.
    std::vector<Item*>& Catalogue() {
        m_mapBuilt = false;
        return _items;
    }

    static void Reflect(Engine::TypeBuilder<ItemsSave>& type);

private:
    const std::unordered_map<std::string, std::size_t>& Index() const;
    void RebuildMap(bool logDuplicates) const;

    /// The catalogue, in editor order.
    std::vector<Item*> _items;

    // The GUID map: items in catalogue order and each GUID's place among them.
    mutable std::vector<Item*> m_items;
    mutable std::unordered_map<std::string, std::size_t> m_index;
    mutable bool m_mapBuilt = false;
    bool m_loadedAhead = false;
    std::int64_t m_loadedAheadFrame = 0;
};

} // namespace Game::Scripts::Runtime::Items
