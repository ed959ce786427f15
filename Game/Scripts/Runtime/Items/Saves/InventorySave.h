#pragma once

#include <array>

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/Saveable.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItem.h"
#include "Game/Scripts/Runtime/Items/Saves/RuntimeItem.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"

namespace Game::Scripts::Runtime::Items {

class ItemsSave;

// InventorySave::EquippedItems: the two slots.
class InventorySaveEquippedItems {
public:
    InventorySaveEquippedItems() = default;
    InventorySaveEquippedItems(const InventorySaveEquippedItems&) = default;
    InventorySaveEquippedItems& operator=(const InventorySaveEquippedItems&) = default;
    virtual ~InventorySaveEquippedItems() = default;

    // Weapon, then Hand.
    std::array<RuntimeItem<>*, 2> EnumerateItems() { return {&Weapon, &Hand}; }
    // The first slot whose item type is the item's type or derives from it; none is an error.
    RuntimeItem<>& GetFittingItem(const Item& item);

    RuntimeItem<WeaponItem> Weapon;
    RuntimeItem<Hands::HandItem> Hand;

    static void Reflect(Engine::TypeBuilder<InventorySaveEquippedItems>& type);
};

// The inventory: the equipped weapon and hands, each stored as its item's GUID.
class InventorySave : public Tavrin::Saving::Runtime::Saveable<InventorySaveEquippedItems> {
public:
    using EquippedItems = InventorySaveEquippedItems;

    // Loads the catalogue first when the save system would load it after this inventory.
    bool Load() override;
    void LoadDefault() override;
    void Deserialize(EquippedItems data) override;

    EquippedItems& Equipped() { return File(); }
    const EquippedItems& Equipped() const { return File(); }

    ItemsSave* Catalogue() const { return _itemsSave; }
    void SetCatalogue(ItemsSave* catalogue) { _itemsSave = catalogue; }

    static void Reflect(Engine::TypeBuilder<InventorySave>& type);

private:
    /// The catalogue the slots are resolved in.
    ItemsSave* _itemsSave = nullptr;
};

} // namespace Game::Scripts::Runtime::Items
