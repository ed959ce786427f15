/*
 * Tests the catalogue on its own: which items it accepts, how it finds them by type or GUID, and
 * how it turns their states into entries and back. Entries are passed in memory, so no file is
 * involved. Register is called by hand, in place of a start of the save system, before states are
 * loaded or saved; the query test works without it.
 */
#include <gmock/gmock.h>

#include "ItemsTestSupport.h"

using namespace ItemsTests;

namespace {
// Accepts any range of item pointers and keeps its order, so the tests can compare readable GUIDs
// instead of addresses.
std::vector<std::string> Guids(auto&& items) {
    std::vector<std::string> out;
    for (Item* item : items) {
        out.push_back(item->GUID());
    }
    return out;
}
} // namespace

TEST_F(ItemsTest, DuplicateGuidsAreSkippedWithAnErrorAndTheFirstWins) {
    GameRun run;
    // A second object with the GUID of weapon1. It is listed ahead of weapon1 below, so it is the
    // one that must win, although weapon1 was created first.
    WeaponItem* twin = run.Make<WeaponItem>("weapon-1");
    run.catalogue->Catalogue() = {run.hand1, twin, run.weapon1, run.weapon2};
    run.catalogue->Register(*run.system);

    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "weapon-1"));
    EXPECT_EQ(run.catalogue->Query<WeaponItem>(), twin);
    EXPECT_THAT(Guids(run.catalogue->QueryAll<WeaponItem>()), testing::ElementsAre("weapon-1", "weapon-2"));
    WeaponItem* found = nullptr;
    ASSERT_TRUE(run.catalogue->TryGetItem("weapon-1", found));
    EXPECT_EQ(found, twin);

    // Only the first of the twins is saved.
    auto entries = run.catalogue->Serialize();
    // Four items are listed but three are saved: hand-1, the twin and weapon-2. Index 1 is
    // therefore the place of the twin.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].key, "weapon-1");
}

TEST_F(ItemsTest, QueriesFollowCatalogueOrderAndType) {
    GameRun run;
    const ItemsSave& c = *run.catalogue;
    EXPECT_EQ(c.Query(Engine::TypeOf<HandItem>()), run.hand1);
    // A base type matches items of every kind, so the result is simply the first entry of the
    // catalogue.
    EXPECT_EQ(c.Query<Item>(), run.weapon1);
    EXPECT_THAT(Guids(c.QueryAll(Engine::TypeOf<HandItem>())), testing::ElementsAre("hand-1", "hand-2"));
    EXPECT_THAT(Guids(c.QueryAllFiltered<Item>()),
                testing::ElementsAre("weapon-1", "hand-1", "weapon-2", "hand-2"));
    EXPECT_THAT(Guids(c.QueryAllFiltered(Engine::TypeOf<WeaponItem>(), false)),
                testing::ElementsAre("weapon-1", "weapon-2"));

    struct Case {
        std::string id;
        bool asHand;
        Item* expected;
    };
    // The second case asks for known hands as a weapon: the GUID exists but the type does not fit,
    // so the result is false and null, just as for an unknown or empty GUID.
    const std::vector<Case> cases = {{"hand-2", true, run.hand2},
                                     {"hand-2", false, nullptr},
                                     {"", true, nullptr},
                                     {"nope", true, nullptr}};
    for (const Case& k : cases) {
        Item* got = nullptr;
        bool ok;
        // TryGetItem fills a pointer of the requested type, so each type needs its own variable
        // before the result can be widened to Item.
        if (k.asHand) {
            HandItem* hand = nullptr;
            ok = c.TryGetItem(k.id, hand);
            got = hand;
        } else {
            WeaponItem* weapon = nullptr;
            ok = c.TryGetItem(k.id, weapon);
            got = weapon;
        }
        EXPECT_EQ(ok, k.expected != nullptr) << k.id;
        EXPECT_EQ(got, k.expected) << k.id;
    }
}

TEST_F(ItemsTest, TheCatalogueSavesOneStatePerItemAndDropsUnknownEntries) {
    GameRun run;
    run.catalogue->Register(*run.system);
    // One entry belongs to a catalogue item and one to no item at all. The other three items have
    // no entry.
    run.catalogue->Deserialize(
        {{"hand-2", std::any(ItemPersistentState{true})}, {"gone", std::any(ItemPersistentState{true})}});
    EXPECT_FALSE(run.weapon1->GetPersistentState().Opened); // no entry: closed
    EXPECT_TRUE(run.hand2->GetPersistentState().Opened);

    const auto entries = run.catalogue->Serialize();
    ASSERT_EQ(entries.size(), 4u);
    std::vector<std::pair<std::string, bool>> saved;
    for (const auto& e : entries) {
        // The cast throws if the entry holds anything other than an ItemPersistentState, which
        // would fail the test.
        saved.emplace_back(e.key, std::any_cast<ItemPersistentState>(e.value).Opened);
    }
    EXPECT_THAT(saved, testing::ElementsAre(std::pair{"weapon-1", false}, std::pair{"hand-1", false},
                                            std::pair{"weapon-2", false}, std::pair{"hand-2", true}));

    // Defaults close everything again.
    run.catalogue->LoadDefault();
    EXPECT_FALSE(run.hand2->GetPersistentState().Opened);
}

TEST_F(ItemsTest, AnEntryOfAnotherTypeReadsAsClosedWithAnError) {
    GameRun run;
    run.catalogue->Register(*run.system);
    // Opened first, so that the closed state seen afterwards must come from Deserialize and not
    // from the initial value.
    SavingExtentions::SetOpenedState(*run.hand1, true);
    run.catalogue->Deserialize({{"hand-1", std::any(std::int32_t{1})}});
    EXPECT_FALSE(run.hand1->GetPersistentState().Opened);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "hand-1"));
}
