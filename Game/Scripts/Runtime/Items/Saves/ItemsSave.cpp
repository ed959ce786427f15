/*
 * Keeps the item catalogue and moves the items' states to and from the save entries. A list
 * without nulls or repeated GUIDs, with an index into it, is built from the edited catalogue on
 * registration or on first use, and saving, loading and queries all walk that list. Loading pushes
 * each state into its item, which raises the item's events where the state differs.
 */
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Items {

void ItemsSave::Reflect(Engine::TypeBuilder<ItemsSave>& type) {
    type.Name("Game.Scripts.Runtime.Items.ItemsSave")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Saving::Runtime::AdaptableSave>()
        .Field("_items", &ItemsSave::_items);
}
ENGINE_REFLECT_MEMBER(ItemsSave);

void ItemsSave::RebuildMap(bool logDuplicates) const {
    m_items.clear();
    m_index.clear();
    for (Item* item : _items) {
        if (!item) {
            continue;
        }
        // The size before the push is the place the item is about to take, so list and index stay
        // in step. A catalogue of A, null, A, B gives the list A, B and the index A to 0, B to 1;
        // the first holder of a GUID wins.
        if (!m_index.emplace(item->GUID(), m_items.size()).second) {
            if (logDuplicates) {
                Engine::Log::Error(
                    fmt::format("Item with GUID {0} is already in the catalogue, the duplicate is skipped",
                                item->GUID()));
            }
            continue;
        }
        m_items.push_back(item);
    }
    m_mapBuilt = true;
}

const std::vector<Item*>& ItemsSave::Items() const {
    if (!m_mapBuilt) {
        RebuildMap(false);
    }
    return m_items;
}

const std::unordered_map<std::string, std::size_t>& ItemsSave::Index() const {
    if (!m_mapBuilt) {
        RebuildMap(false);
    }
    return m_index;
}

bool ItemsSave::Register(Tavrin::Saving::Runtime::SaveSystem& saveSystem) {
    RebuildMap(true);
    return AdaptableSave::Register(saveSystem);
}

bool ItemsSave::LoadAhead() {
    const bool loaded = Load();
    // Set only after Load returns: a load that throws leaves the flag down, and the regular turn
    // then reads the file itself.
    m_loadedAhead = true;
    m_loadedAheadFrame = Engine::Time::Frame();
    return loaded;
}

bool ItemsSave::Load() {
    if (m_loadedAhead) {
        // The mark serves one call. In a later frame it is dropped and the file is read as usual.
        m_loadedAhead = false;
        if (m_loadedAheadFrame == Engine::Time::Frame()) {
            return SuccessfulyLoaded();
        }
    }
    return AdaptableSave::Load();
}

void ItemsSave::LoadDefault() {
    Deserialize({});
}

std::vector<ItemsSave::Entry> ItemsSave::Serialize() {
    // Starts from nothing, so entries whose GUID is not in the catalogue are not written back.
    _runtimeData.Clear();
    for (Item* item : Items()) {
        _runtimeData.Add(item->GUID(), std::any(item->GetPersistentState()));
    }
    return _runtimeData.ToSave();
}

void ItemsSave::Deserialize(std::vector<Entry> entries) {
    // Must come before the next line, which moves the entries away.
    _runtimeData.FromSave(entries);
    File() = std::move(entries);
    for (Item* item : Items()) {
        LoadItem(*item);
    }
}

void ItemsSave::LoadItem(Item& item) {
    ItemPersistentState state = ItemPersistentState::Default();
    if (const std::any* stored = _runtimeData.Find(item.GUID())) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing; an
        // empty value falls through silently and leaves the item closed.
        if (const auto* saved = std::any_cast<ItemPersistentState>(stored)) {
            state = *saved;
        } else if (stored->has_value()) {
            Engine::Log::Error(fmt::format(
                "The saved state of item {0} is not an item state and reads as closed", item.GUID()));
        }
    }
    item.SetPersistentState(state);
}

Item* ItemsSave::Query(const Engine::TypeInfo& type) const {
    for (Item* item : Items()) {
        if (item->Type().IsAssignableTo(type)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace Game::Scripts::Runtime::Items
