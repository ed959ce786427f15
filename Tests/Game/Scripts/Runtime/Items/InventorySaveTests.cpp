/*
 * Drives the inventory save and the catalogue save together through whole game runs: start, equip,
 * save, then start again on the same storage. A run that only has to leave files behind sits in an
 * inner block, so it is gone before a later GameRun, or a direct read of the file, picks up what
 * it wrote. The remaining tests skip the files and work on the slots of one run, or hand a
 * prepared record straight to Deserialize. The fixture owns the storage, so it outlives the runs
 * within a test.
 */
#include <gmock/gmock.h>

#include "Engine/Serialization/NrbfReader.h"
#include "ItemsTestSupport.h"

using namespace ItemsTests;

// The support header declares the class without a type name. Here it gets one, with Item as its
// reflected base, and a test below creates a trinket through the asset store.
ENGINE_REFLECT(Trinket) {
    type.Name("Tests.Items.Trinket").Base<Item>();
}

namespace {
// Writes down the changes of one slot as text, with "none" standing for a null item. The log
// subscribes under its own address and unsubscribes under it again, so it must be destroyed before
// the slot. Declaring it after the run that owns the slot ensures that.
struct SlotLog {
    explicit SlotLog(RuntimeItem<>& slot) : m_slot(slot) {
        slot.Changed.Subscribe(this, [this](RuntimeItem<>&, Item* previous, Item* next) {
            events.push_back(fmt::format("changed {0}->{1}", previous ? previous->GUID() : "none",
                                         next ? next->GUID() : "none"));
        });
    }
    ~SlotLog() { m_slot.Changed.Unsubscribe(this); }
    std::vector<std::string> events;

private:
    RuntimeItem<>& m_slot;
};

// The flags come in catalogue order (weapon-1, hand-1, weapon-2, hand-2), so true, true, false,
// false means that just the first weapon and the first hands are open.
std::vector<bool> Opened(const GameRun& run) {
    return {run.weapon1->GetPersistentState().Opened, run.hand1->GetPersistentState().Opened,
            run.weapon2->GetPersistentState().Opened, run.hand2->GetPersistentState().Opened};
}
} // namespace

// Whatever the order of the two saves in the settings, a first start equips and opens the first
// weapon and hands, and a second start still finds them opened.
TEST_F(ItemsTest, AFirstStartEquipsAndOpensTheFirstItemsInEitherSaveOrder) {
    for (bool inventoryFirst : {false, true}) {
        {
            // Nothing is saved yet, so the equipped items and the open states checked here come
            // from the defaults.
            GameRun run(inventoryFirst);
            run.system->Init();
            EXPECT_EQ(run.inventory->Equipped().Weapon.Item(), run.weapon1) << inventoryFirst;
            EXPECT_EQ(run.inventory->Equipped().Hand.Item(), run.hand1) << inventoryFirst;
            EXPECT_THAT(Opened(run), testing::ElementsAre(true, true, false, false)) << inventoryFirst;
            run.system->SaveAll();
        }
        {
            GameRun run(inventoryFirst);
            run.system->Init();
            // The opened states below would look the same after falling back to defaults. These
            // two flags are what show that the second start really read the files.
            EXPECT_TRUE(run.catalogue->SuccessfulyLoaded()) << inventoryFirst;
            EXPECT_TRUE(run.inventory->SuccessfulyLoaded()) << inventoryFirst;
            EXPECT_THAT(Opened(run), testing::ElementsAre(true, true, false, false)) << inventoryFirst;
        }
        // Without this the second pass of the loop would find the files of the first pass, and its
        // first start would no longer be one.
        fs::remove_all(storage.path / "saves");
    }
}

TEST_F(ItemsTest, EquippedItemsAndOpenedStatesSurviveANewRuntimeOnTheSameStorage) {
    {
        GameRun run;
        run.system->Init();
        // Equip is given the inventory, not a slot; the inventory picks the slot that fits the
        // item's type.
        SavingExtentions::Equip(*run.weapon2, *run.inventory);
        SavingExtentions::Equip(*run.hand2, *run.inventory);
        run.system->SaveAll();
    }
    GameRun run;
    // Subscribed before Init, while the slot is still empty. The single expected event therefore
    // goes from none straight to weapon-2, which shows that the load does not pass through the
    // default weapon-1.
    SlotLog weapon(run.inventory->Equipped().Weapon);
    run.system->Init();
    EXPECT_EQ(run.inventory->Equipped().Weapon.Item(), run.weapon2);
    EXPECT_EQ(run.inventory->Equipped().Hand.Item(), run.hand2);
    // The first pair was opened by the defaults of the first start and the second pair by Equip.
    // Replacing an item in its slot does not close it again.
    EXPECT_THAT(Opened(run), testing::ElementsAre(true, true, true, true));
    // The slot kept its listener through the load.
    EXPECT_THAT(weapon.events, testing::ElementsAre("changed none->weapon-2"));
}

TEST_F(ItemsTest, TheInventoryFileReadsBackAsTheGameRecords) {
    {
        GameRun run;
        run.system->Init();
        // Only the hands are changed, so the file must hold one default (weapon-1) and one chosen
        // item (hand-2).
        SavingExtentions::Equip(*run.hand2, *run.inventory);
        run.system->SaveAll();
    }
    const auto bytes = ReadFile("INVENTORY");
    const Engine::Nrbf::Graph graph = Engine::Nrbf::Reader::Read(bytes);
    const auto* root = graph.Root().AsClass();
    ASSERT_NE(root, nullptr);
    // In .NET type names a plus sign separates a nested type from the type that declares it.
    EXPECT_EQ(root->Name(), "Game.Scripts.Runtime.Items.InventorySave+EquippedItems");
    EXPECT_EQ(root->Library(), "Game.Scripts.Runtime");
    ASSERT_EQ(root->MemberCount(), 2u);
    EXPECT_EQ(root->MemberName(0), "Weapon");
    EXPECT_EQ(root->MemberName(1), "Hand");

    struct Slot {
        const char* member;
        const char* itemType;
        const char* id;
    };
    for (const Slot& s : {Slot{"Weapon", "Game.Scripts.Runtime.Items.WeaponItem", "weapon-1"},
                          Slot{"Hand", "Game.Scripts.Runtime.Items.Hands.HandItem", "hand-2"}}) {
        const auto* slot = root->Find(s.member)->AsClass();
        ASSERT_NE(slot, nullptr) << s.member;
        // The .NET name of a closed generic type: a backtick with the number of type arguments,
        // then the argument in double brackets with its assembly. The name differs between the two
        // slots only in the item type.
        EXPECT_EQ(slot->Name(),
                  fmt::format("Game.Scripts.Runtime.Items.RuntimeItem`1[[{0}, Game.Scripts.Runtime, "
                              "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]",
                              s.itemType));
        // The GUID is the one thing stored for a slot. The item itself is not in the file, so a
        // load has to look it up in the catalogue.
        ASSERT_EQ(slot->MemberCount(), 1u) << s.member;
        EXPECT_EQ(slot->MemberName(0), "ID");
        ASSERT_NE(slot->MemberValue(0).AsString(), nullptr);
        EXPECT_EQ(*slot->MemberValue(0).AsString(), s.id);
    }
}

TEST_F(ItemsTest, TheCatalogueFileHoldsOneStateRecordPerItem) {
    {
        GameRun run;
        run.system->Init();
        run.system->SaveAll();
    }
    const auto bytes = ReadFile("ITEMS");
    const Engine::Nrbf::Graph graph = Engine::Nrbf::Reader::Read(bytes);
    const auto* entries = graph.Root().AsArray();
    ASSERT_NE(entries, nullptr);
    // Closed items get a record too, so the count equals the size of the catalogue and not the
    // number of opened items.
    ASSERT_EQ(entries->Size(), 4u);
    const auto* first = (*entries)[0].AsClass();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Tavrin.Saving.Runtime.AdaptableSave+Entry");
    EXPECT_EQ(*first->Find("key")->AsString(), "weapon-1");
    const auto* state = first->Find("value")->AsClass();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Name(), "Game.Scripts.Runtime.Items.ItemPersistentState");
    ASSERT_EQ(state->MemberCount(), 1u);
    EXPECT_EQ(state->MemberName(0), "Opened");
    // The first entry is weapon-1, which the first start equipped and thereby opened, so its flag
    // is true without any Equip call in this test.
    EXPECT_EQ(*state->MemberValue(0).AsPrimitive()->Get<bool>(), true);
}

TEST_F(ItemsTest, ASavedSlotThatDoesNotFitRestoresTheFirstItemOfItsType) {
    struct Case {
        std::string weaponId;
        // A pointer to member, because the table is built before any run exists. Each pass
        // resolves it against its own run with run.*c.expected.
        WeaponItem* GameRun::*expected;
    };
    const std::vector<Case> cases = {{"weapon-2", &GameRun::weapon2},
                                     {"hand-2", &GameRun::weapon1},
                                     {"unknown", &GameRun::weapon1},
                                     {"", &GameRun::weapon1}};
    for (const Case& c : cases) {
        fs::remove_all(storage.path / "saves"); // the last run saved when it quit
        GameRun run;
        run.system->Init();
        // Attached after Init, when the slot already holds weapon-1, so the log sees just what
        // Deserialize does.
        SlotLog weapon(run.inventory->Equipped().Weapon);
        InventorySave::EquippedItems saved;
        saved.Weapon.ID = c.weaponId;
        // The hand slot gets a fitting ID in every case, so the weapon ID is the one thing that
        // varies.
        saved.Hand.ID = "hand-1";
        run.inventory->Deserialize(saved);
        WeaponItem* expected = run.*c.expected;
        EXPECT_EQ(run.inventory->Equipped().Weapon.Item(), expected) << c.weaponId;
        // The stored GUID follows the item even when the slot already held it.
        EXPECT_EQ(run.inventory->Equipped().Weapon.ID, expected->GUID()) << c.weaponId;
        // "weapon-2" replaces weapon-1 and gives one event. "hand-2" is in the catalogue but is no
        // weapon, so the slot falls back to weapon-1, which it already holds, and gives none. The
        // unknown and the empty ID end the same way.
        EXPECT_EQ(weapon.events.size(), expected == run.weapon1 ? 0u : 1u) << c.weaponId;
    }
}

TEST_F(ItemsTest, EquipOpensThenStoresAndTempEquipOnlyAnnounces) {
    GameRun run;
    run.system->Init();
    RuntimeItem<WeaponItem>& slot = run.inventory->Equipped().Weapon;
    std::vector<std::string> events;
    // Both listeners append to the same vector, which is what lets the test check the order of
    // opening and storing.
    run.weapon2->PersistenStateChanged.Subscribe(&events,
                                                 [&](Item&, ItemPersistentState, ItemPersistentState n) {
                                                     events.push_back(fmt::format("opened {0}", n.Opened));
                                                 });
    slot.Changed.Subscribe(&events, [&](RuntimeItem<>&, Item* previous, Item* next) {
        events.push_back(fmt::format("changed {0}->{1}", previous->GUID(), next->GUID()));
    });

    // The first call opens weapon-2 and then stores it. The second finds it open and in the slot,
    // so it adds no event.
    SavingExtentions::Equip(*run.weapon2, *run.inventory);
    SavingExtentions::Equip(*run.weapon2, *run.inventory);
    EXPECT_THAT(events, testing::ElementsAre("opened true", "changed weapon-1->weapon-2"));

    events.clear();
    // The announcement names weapon-1 as the next item, yet the slot and its stored GUID stay at
    // weapon-2, so a save made now would still record weapon-2.
    SavingExtentions::TempEquip(*run.weapon1, *run.inventory);
    EXPECT_THAT(events, testing::ElementsAre("changed weapon-2->weapon-1"));
    EXPECT_EQ(slot.Item(), run.weapon2);
    EXPECT_EQ(slot.ID, "weapon-2");

    // Equipping into a slot directly opens the item too.
    SavingExtentions::SetOpenedState(*run.hand2, false);
    SavingExtentions::Equip(*run.hand2, run.inventory->Equipped().Hand);
    EXPECT_TRUE(SavingExtentions::GetOpenedState(*run.hand2));
    EXPECT_EQ(run.inventory->Equipped().Hand.Item(), run.hand2);
    slot.Changed.Unsubscribe(&events);
}

TEST_F(ItemsTest, AnItemThatFitsNoSlotIsAnError) {
    GameRun run;
    auto* trinket = run.runtime->Assets().Create<Trinket>("trinket");
    auto& equipped = run.inventory->Equipped();
    // Addresses are compared because callers change the slot through the returned reference; a
    // copy would lose the change. The run was not started, so the choice rests on the item's type
    // and not on what the slots hold.
    EXPECT_EQ(&equipped.GetFittingItem(*run.hand1), &equipped.Hand);
    EXPECT_EQ(&equipped.GetFittingItem(*run.weapon1), &equipped.Weapon);
    const auto slots = equipped.EnumerateItems();
    EXPECT_EQ(slots[0], &equipped.Weapon);
    EXPECT_EQ(slots[1], &equipped.Hand);
    EXPECT_THROW(equipped.GetFittingItem(*trinket), Engine::InvalidOperationError);
    EXPECT_THROW(SavingExtentions::Equip(*trinket, *run.inventory), Engine::InvalidOperationError);
}

// A catalogue file that cannot be read, with the inventory listed first: the save system keeps the
// file aside in the catalogue's own turn and everything goes on with defaults.
TEST_F(ItemsTest, AnUnreadableCatalogueListedAfterTheInventoryIsKeptAsideAndDefaultsHold) {
    // The broken file has to be in place before Init. The folder is made by hand because no run
    // has saved to this storage yet.
    fs::create_directories(FileOf("ITEMS").parent_path());
    {
        std::ofstream out(FileOf("ITEMS"), std::ios::binary);
        out << "not a save file";
    }
    // With true the inventory comes first in the list, so it is loaded before the catalogue has
    // had its turn.
    GameRun run(true);
    run.system->Init();
    EXPECT_EQ(run.inventory->Equipped().Weapon.Item(), run.weapon1);
    EXPECT_EQ(run.inventory->Equipped().Hand.Item(), run.hand1);
    EXPECT_FALSE(run.catalogue->SuccessfulyLoaded());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ITEMS could not be loaded"));
    // Counts names that begin with ITEMS, so the file is found whatever was added to its name when
    // it was moved. One match, together with no ITEMS.save, means that it was renamed and not
    // copied or deleted.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(FileOf("ITEMS").parent_path())) {
        kept += entry.path().filename().string().starts_with("ITEMS") ? 1 : 0;
    }
    EXPECT_EQ(kept, 1); // the unreadable file, moved aside; nothing written yet
    EXPECT_FALSE(fs::exists(FileOf("ITEMS")));
}
