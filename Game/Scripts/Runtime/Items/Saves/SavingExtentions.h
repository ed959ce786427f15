#pragma once

#include "Game/Scripts/Runtime/Items/Saves/RuntimeItem.h"

namespace Game::Scripts::Runtime::Items {

class Item;
class ItemsSave;
class InventorySave;

// The item operations of shops, chests, rewards and the inventory: opening and equipping items.
class SavingExtentions {
public:
    static void SetOpenedState(Item& item, bool isOpened);
    static bool GetOpenedState(const Item& item);

    // Opens the item, then stores it in the slot.
    static void Equip(Item& item, RuntimeItem<>& slot);
    // Into the inventory's slot that fits the item.
    static void Equip(Item& item, InventorySave& save);

    // Shows the item in the slot without storing or opening anything.
    static void TempEquip(Item& item, RuntimeItem<>& slot);
    static void TempEquip(Item& item, InventorySave& save);

    // A slot whose saved GUID does not load takes the first catalogue item of its type, opened
    // when setOpened.
    static void LoadOrRestore(RuntimeItem<>& slot, const ItemsSave& save, bool setOpened);
};

} // namespace Game::Scripts::Runtime::Items
