#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"

namespace Game::Scripts::Runtime::Items {

void InventorySave::Reflect(Engine::TypeBuilder<InventorySave>& type) {
    type.Name("Game.Scripts.Runtime.Items.InventorySave")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Saving::Runtime::SaveableBase>()
        .Field("_itemsSave", &InventorySave::_itemsSave);
}
ENGINE_REFLECT_MEMBER(InventorySave);

void InventorySaveEquippedItems::Reflect(Engine::TypeBuilder<InventorySaveEquippedItems>& type) {
    type.Name("Game.Scripts.Runtime.Items.InventorySave.EquippedItems")
        .Module("Game.Scripts.Runtime")
        .Field("Weapon", &InventorySaveEquippedItems::Weapon)
        .Field("Hand", &InventorySaveEquippedItems::Hand);
}
ENGINE_REFLECT_MEMBER(InventorySaveEquippedItems);

RuntimeItem<>& InventorySaveEquippedItems::GetFittingItem(const Item& item) {
    for (RuntimeItem<>* slot : EnumerateItems()) {
        if (slot->IsItemOfType(item.Type())) {
            return *slot;
        }
    }
    throw Engine::InvalidOperationError(
        fmt::format("Sequence contains no matching element: no slot fits {0}", item.ToString()));
}

namespace {
// Where the save is in the save system's list; -1 when it is not there.
std::ptrdiff_t ListedAt(const Tavrin::Saving::Runtime::SaveSystem& system,
                        const Tavrin::Saving::Runtime::SaveableBase* save) {
    auto& saves = const_cast<Tavrin::Saving::Runtime::SaveSystem&>(system).Saves();
    auto it = std::find(saves.begin(), saves.end(), save);
    return it == saves.end() ? -1 : it - saves.begin();
}
} // namespace

bool InventorySave::Load() {
    // Restored slots open their items; a catalogue loaded after that would close them again from
    // its file and the next save would lose them.
    Tavrin::Saving::Runtime::SaveSystem* system = SaveSystem();
    if (_itemsSave && system && system->IsRegistered(*_itemsSave)) {
        const std::ptrdiff_t self = ListedAt(*system, this);
        const std::ptrdiff_t catalogue = ListedAt(*system, _itemsSave);
        if (self >= 0 && catalogue > self) {
            try {
                _itemsSave->LoadAhead();
            } catch (const std::exception& e) {
                // Its own turn reads it again, with the save system's handling of unreadable files.
                Engine::Log::Error(
                    fmt::format("The item catalogue {0} could not be loaded before the inventory: {1}",
                                _itemsSave->ID(), e.what()));
            }
        }
    }
    return Saveable::Load();
}

void InventorySave::LoadDefault() {
    Deserialize(EquippedItems{});
}

void InventorySave::Deserialize(EquippedItems data) {
    // The stored GUIDs are taken into the existing slots, so that their listeners stay subscribed.
    _file.Weapon.ID = std::move(data.Weapon.ID);
    _file.Hand.ID = std::move(data.Hand.ID);
    if (!_itemsSave) {
        Engine::Log::Error(
            fmt::format("The inventory {0} has no item catalogue to resolve its slots in", ID()));
        return;
    }
    for (RuntimeItem<>* slot : _file.EnumerateItems()) {
        SavingExtentions::LoadOrRestore(*slot, *_itemsSave, true);
    }
}

} // namespace Game::Scripts::Runtime::Items
