/*
 * Registers the type names under which the weapon-opening record and its generic item are written
 * to save files.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SavedTypeNames.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/Openings.h"

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

// Frozen: weapon-opening files written today must read tomorrow.
TAVRIN_SAVED_TYPES(names) {
    const std::string library = "Game.Scripts.Runtime";
    // The type argument in .NET's assembly-qualified form; it follows the arity mark `1, so its
    // spacing and brackets are part of the saved name.
    const std::string argument =
        "[[Game.Scripts.Runtime.Items.WeaponItem, Game.Scripts.Runtime, Version=0.0.0.0, "
        "Culture=neutral, PublicKeyToken=null]]";
    names.Add<Openings>("Game.Scripts.Runtime.Observers.ItemsOpening.ItemsOpeningSave+Openings", library)
        .Add<OpenableItem<Items::WeaponItem>>(
            "Game.Scripts.Runtime.Observers.ItemsOpening.OpenableItem`1" + argument, library);
}

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
