/*
 * Moves items between the catalogue, their persistent opened flag and the equipment slots. The
 * overloads that take an InventorySave look up the slot that fits the item and hand it to the slot
 * overloads, so both routes follow the same steps.
 */
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"

#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"

namespace Game::Scripts::Runtime::Items {

void SavingExtentions::SetOpenedState(Item& item, bool isOpened) {
    item.SetPersistentState(ItemPersistentState{isOpened});
}

bool SavingExtentions::GetOpenedState(const Item& item) {
    return item.GetPersistentState().Opened;
}

void SavingExtentions::Equip(Item& item, RuntimeItem<>& slot) {
    SetOpenedState(item, true);
    slot.SetItem(&item);
}

void SavingExtentions::Equip(Item& item, InventorySave& save) {
    Equip(item, save.Equipped().GetFittingItem(item));
}

void SavingExtentions::TempEquip(Item& item, RuntimeItem<>& slot) {
    slot.SetTempItem(&item);
}

void SavingExtentions::TempEquip(Item& item, InventorySave& save) {
    TempEquip(item, save.Equipped().GetFittingItem(item));
}

void SavingExtentions::LoadOrRestore(RuntimeItem<>& slot, const ItemsSave& save, bool setOpened) {
    // A slot that loads its own saved item ends here, so setOpened does not touch that item.
    if (slot.Load(save)) {
        return;
    }
    Item* item = save.Query(slot.GetItemType());
    slot.SetItem(item);
    // The slot may have held that item already, with a stale GUID read from the file.
    slot.SyncID();
    // Query can give null; the slot is then set to null and nothing is opened.
    if (setOpened && item) {
        SetOpenedState(*item, true);
    }
}

} // namespace Game::Scripts::Runtime::Items
