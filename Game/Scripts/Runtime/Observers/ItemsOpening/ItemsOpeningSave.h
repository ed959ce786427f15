#pragma once

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/Saveable.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/Openings.h"

namespace Game::Scripts::Runtime::Items {
class ItemsSave;
}

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

// The weapon-opening progress, kept between runs; the weapon is stored by its GUID and found again
// in the item catalogue when read.
class ItemsOpeningSave : public Tavrin::Saving::Runtime::Saveable<Openings> {
public:
    void LoadDefault() override { Deserialize(Openings{}); }
    // A GUID the catalogue lacks is reported once and leaves the record without an item, its progress
    // kept.
    void Deserialize(Openings openings) override;

    Openings& Opening() { return File(); }
    const Openings& Opening() const { return File(); }

    Items::ItemsSave* Catalogue() const { return _itemsSave; }
    void SetCatalogue(Items::ItemsSave* catalogue) { _itemsSave = catalogue; }

    static void Reflect(Engine::TypeBuilder<ItemsOpeningSave>& type);

private:
    /// The catalogue the weapon is found in.
    Items::ItemsSave* _itemsSave = nullptr;
};

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
