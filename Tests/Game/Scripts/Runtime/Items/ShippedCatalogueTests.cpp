/*
 * Loads the real game content and checks that its item assets are wired up well enough for a first
 * start. The test finds the save system, the catalogue and the inventory among the loaded assets,
 * starts the system, and then looks at what was equipped and at the prefabs that the items refer
 * to. It depends on the content itself, so a change to the shipped items can require a change
 * here.
 */
#include <gmock/gmock.h>

#include "Engine/Content/AssetDatabase.h"
#include "ItemsTestSupport.h"

using namespace ItemsTests;

// The shipped catalogue: its saves are listed in the save system, and a first start equips the
// first weapon and hands.
TEST_F(ItemsTest, TheShippedCatalogueEquipsItsFirstWeaponAndHandsOnAFirstStart) {
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(settings);
    // Content of areas this test does not link is skipped; the item files load cleanly.
    static_cast<void>(runtime.LoadContent());
    // Errors from other content areas are expected and let through. Only a message that names the
    // items folder fails the test.
    for (const std::string& error : log.Texts(Engine::LogType::Error)) {
        EXPECT_THAT(error, testing::Not(testing::HasSubstr("Content/Items/")));
    }

    auto* system = runtime.Assets().FindFirst<SaveSystem>();
    auto* catalogue = runtime.Assets().FindFirst<ItemsSave>();
    auto* inventory = runtime.Assets().FindFirst<InventorySave>();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(inventory, nullptr);
    // The inventory must refer to the very catalogue that the save system lists; a second one
    // would keep opened states that are never saved with it.
    EXPECT_EQ(inventory->Catalogue(), catalogue);
    EXPECT_THAT(system->Saves(), testing::Contains(catalogue));
    EXPECT_THAT(system->Saves(), testing::Contains(inventory));

    // The fixture's storage is new for this test, so there is nothing to load and the defaults
    // decide.
    system->Init();
    WeaponItem* weapon = inventory->Equipped().Weapon.Item();
    HandItem* hands = inventory->Equipped().Hand.Item();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(weapon->Name(), "RopeGun");
    EXPECT_EQ(hands->Name(), "DefaultHands");
    EXPECT_TRUE(SavingExtentions::GetOpenedState(*weapon));
    EXPECT_TRUE(SavingExtentions::GetOpenedState(*hands));

    // The exact list fixes both the order and the number of weapons. The order matters because the
    // first weapon is the one a new player gets: moving another ahead of RopeGun would change the
    // start.
    std::vector<std::string> weapons;
    for (WeaponItem* w : catalogue->QueryAllFiltered<WeaponItem>()) {
        EXPECT_NE(w->WeaponPrefab().Prefab.Get(), nullptr) << w->Name();
        EXPECT_NE(w->HandAnimatorContorller(), nullptr) << w->Name();
        weapons.push_back(w->Name());
    }
    EXPECT_THAT(weapons, testing::ElementsAre("RopeGun", "HeavyRopeGun", "LongRopeGun", "TwinRopeGun"));
    // Both prefabs are checked because an unresolved reference would otherwise show up only when
    // the hands are spawned.
    for (HandItem* h : catalogue->QueryAllFiltered<HandItem>()) {
        EXPECT_NE(h->Prefab(), nullptr) << h->Name();
        EXPECT_NE(h->AlternativePrefab(), nullptr) << h->Name();
    }
}
