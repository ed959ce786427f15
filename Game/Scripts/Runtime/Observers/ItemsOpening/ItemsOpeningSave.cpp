/*
 * Restores the weapon-opening record from read data, or from a default one, and relinks its weapon
 * through the item catalogue. Deserialize copies the values in place, then resolves the stored ID,
 * so the catalogue has to be set before a record with a weapon is read.
 */
#include "Game/Scripts/Runtime/Observers/ItemsOpening/ItemsOpeningSave.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

void OpenableItem<void>::Reflect(Engine::TypeBuilder<OpenableItem>& type) {
    type.Name("Game.Scripts.Runtime.Observers.ItemsOpening.OpenableItem")
        .Module("Game.Scripts.Runtime")
        .Field("_progress", &OpenableItem::_progress)
        .Field("_isOpened", &OpenableItem::_isOpened)
        .Field("_lastProgress", &OpenableItem::_lastProgress);
}
ENGINE_REFLECT_MEMBER(OpenableItem<void>);

void Openings::Reflect(Engine::TypeBuilder<Openings>& type) {
    type.Name("Game.Scripts.Runtime.Observers.ItemsOpening.Openings")
        .Module("Game.Scripts.Runtime")
        .Field("Weapon", &Openings::Weapon);
}
ENGINE_REFLECT_MEMBER(Openings);

void ItemsOpeningSave::Reflect(Engine::TypeBuilder<ItemsOpeningSave>& type) {
    type.Name("Game.Scripts.Runtime.Observers.ItemsOpening.ItemsOpeningSave")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Saving::Runtime::SaveableBase>()
        .Field("_itemsSave", &ItemsOpeningSave::_itemsSave);
}
ENGINE_REFLECT_MEMBER(ItemsOpeningSave);

void ItemsOpeningSave::Deserialize(Openings openings) {
    // Taken into the stored record, so that its listeners stay subscribed.
    OpenableItem<Items::WeaponItem>& weapon = _file.Weapon;
    // The base assignment copies the progress, last progress and opened flag directly, without
    // raising ProgressChanged or Opened.
    static_cast<OpenableItem<>&>(weapon) = static_cast<const OpenableItem<>&>(openings.Weapon);
    // Dropped first, so that none of the early returns below leaves the weapon of the previous
    // contents beside a new ID.
    weapon.RuntimeItem.Item(nullptr);
    weapon.RuntimeItem.ID = std::move(openings.Weapon.RuntimeItem.ID);
    // No ID means no weapon was chosen yet, which is a normal state and not an error.
    if (weapon.RuntimeItem.ID.empty()) {
        return;
    }
    if (!_itemsSave) {
        Engine::Log::ErrorF("The weapon-opening save {0} has no item catalogue to find {1} in", ID(),
                            weapon.RuntimeItem.ID);
        return;
    }
    // On failure only the error is logged; the values copied above are not rolled back.
    if (!weapon.RuntimeItem.Load(*_itemsSave)) {
        Engine::Log::ErrorF("The weapon-opening save {0} names the weapon {1}, which the catalogue lacks; "
                            "its progress {2} (last {3}) is kept without a weapon",
                            ID(), weapon.RuntimeItem.ID, weapon.Progress(), weapon.LastProgress());
    }
}

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
