/*
 * Binds the saved types to the fixed names that stand for them in save files. The names follow
 * .NET notation and are written out here, apart from the reflection names: the equipped items have
 * a plus sign here and a dot there. Renaming a C++ class therefore leaves these strings as they
 * are.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SavedTypeNames.h"
#include "Game/Scripts/Runtime/Items/ItemPersistentState.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"

namespace Game::Scripts::Runtime::Items {

// Frozen: item save files written today must read tomorrow.
namespace {
constexpr const char* Library = "Game.Scripts.Runtime";
constexpr const char* ArgumentLibrary =
    ", Game.Scripts.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
} // namespace

TAVRIN_SAVED_TYPES(names) {
    // Opens a generic name with one argument; each slot adds its item type, that type's library
    // and the closing brackets.
    const std::string slot = "Game.Scripts.Runtime.Items.RuntimeItem`1[[";
    names.Add<ItemPersistentState>("Game.Scripts.Runtime.Items.ItemPersistentState", Library)
        .Add<InventorySave::EquippedItems>("Game.Scripts.Runtime.Items.InventorySave+EquippedItems", Library)
        .Add<RuntimeItem<WeaponItem>>(slot + "Game.Scripts.Runtime.Items.WeaponItem" + ArgumentLibrary + "]]",
                                      Library)
        .Add<RuntimeItem<Hands::HandItem>>(
            slot + "Game.Scripts.Runtime.Items.Hands.HandItem" + ArgumentLibrary + "]]", Library);
}

} // namespace Game::Scripts::Runtime::Items
