/*
 * Builds a small game in memory and gives the item tests a place to save it. GameRun creates the
 * items, both saves and the save system inside its own engine runtime and wires them together, but
 * leaves calling Init to the test. ItemsTest holds the temporary storage and the log capture,
 * which live as long as the test, so several runs made one after another share the same files.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItem.h"
#include "Game/Scripts/Runtime/Items/ItemComponent.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"
#include "Support/TempStorage.h"

namespace ItemsTests {

namespace fs = std::filesystem;
using namespace Game::Scripts::Runtime::Items;
using Game::Scripts::Runtime::Items::Hands::HandItem;
using Tavrin::Saving::Runtime::SaveID;
using Tavrin::Saving::Runtime::SaveSystem;

// One run of the game with a catalogue of two weapons and two hands (GUIDs fixed, so that a second
// run finds the first one's items) and the two item saves.
struct GameRun {
    // The flag sets only the order in which the save system lists the two saves. The order of the
    // items in the catalogue stays the same, and with it which weapon and hands count as first.
    explicit GameRun(bool inventoryFirst = false) {
        weapon1 = Make<WeaponItem>("weapon-1");
        hand1 = Make<HandItem>("hand-1");
        weapon2 = Make<WeaponItem>("weapon-2");
        hand2 = Make<HandItem>("hand-2");
        catalogue = runtime->Assets().Create<ItemsSave>("Items");
        catalogue->SaveId() = SaveID("ITEMS");
        catalogue->Catalogue() = {weapon1, hand1, weapon2, hand2};
        inventory = runtime->Assets().Create<InventorySave>("Inventory");
        inventory->SaveId() = SaveID("INVENTORY");
        // A saved slot holds just a GUID, so the inventory needs the catalogue to turn it back
        // into an item.
        inventory->SetCatalogue(catalogue);
        if (inventoryFirst) {
            system->Saves() = {inventory, catalogue};
        } else {
            system->Saves() = {catalogue, inventory};
        }
    }

    template <typename T>
    T* Make(const std::string& guid) {
        // The GUID doubles as the asset name. Saved data refers to the GUID, so an item made under
        // the same one in a later run takes over the saved state.
        T* item = runtime->Assets().Create<T>(guid);
        item->GuidField() = Tavrin::Core::Runtime::GUIDField(guid);
        return item;
    }

    // Must stay the first member: members are initialised in the order of their declaration, and
    // the next one already uses the runtime. The raw pointers below refer to assets created
    // through it and must not be used after the run has ended.
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    SaveSystem* system = runtime->Assets().Create<SaveSystem>("SaveSystem");
    WeaponItem* weapon1 = nullptr;
    WeaponItem* weapon2 = nullptr;
    HandItem* hand1 = nullptr;
    HandItem* hand2 = nullptr;
    ItemsSave* catalogue = nullptr;
    InventorySave* inventory = nullptr;
};

// An item kind that fits neither inventory slot.
class Trinket : public Item {};

class ItemsTest : public ::testing::Test {
protected:
    // A file that does not exist gives an empty vector and no error, so a missing save shows up
    // later, when the bytes are read.
    std::vector<std::uint8_t> ReadFile(const std::string& id) const {
        std::ifstream in(FileOf(id), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // For example, INVENTORY becomes saves/save/INVENTORY.save below the storage folder.
    fs::path FileOf(const std::string& id) const { return storage.path / "saves" / "save" / (id + ".save"); }

    TestSupport::TempStorage storage{"tv-items"};
    Engine::LogCapture log;
};

} // namespace ItemsTests
