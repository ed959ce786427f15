/*
 * Checks the building blocks below the saves: the opened state of an item, the source of an item
 * component, and a single slot with its stored GUID and change event. The slots are local
 * variables rather than those of the inventory, and no test here starts the save system, so
 * GameRun serves only to supply items with known GUIDs and a catalogue to load from.
 */
#include <gmock/gmock.h>

#include "ItemsTestSupport.h"

using namespace ItemsTests;

TEST(Items, StateEventsAreRaisedStaticFirstAndOnlyOnChange) {
    Engine::Runtime runtime;
    auto* item = runtime.Assets().Create<WeaponItem>("w");
    std::vector<std::string> calls;
    // The static event covers every item, while the one below belongs to this item alone. Both
    // listeners write to the same vector, so their order can be compared.
    Item::sPersistenStateChanged.Subscribe(
        &calls, [&](Item& i, ItemPersistentState o, ItemPersistentState n) {
            EXPECT_EQ(&i, item);
            calls.push_back(fmt::format("static {0}->{1}", o.Opened, n.Opened));
        });
    item->PersistenStateChanged.Subscribe(&calls, [&](Item&, ItemPersistentState o, ItemPersistentState n) {
        calls.push_back(fmt::format("instance {0}->{1}", o.Opened, n.Opened));
    });

    // A new item is closed, so this call changes nothing. Of the three calls only the second is a
    // change, which gives one static and one instance line.
    SavingExtentions::SetOpenedState(*item, false);
    SavingExtentions::SetOpenedState(*item, true);
    SavingExtentions::SetOpenedState(*item, true);
    EXPECT_TRUE(SavingExtentions::GetOpenedState(*item));
    // The static event outlives this test, and its listener refers to local variables, so it has
    // to be removed before they go out of scope.
    Item::sPersistenStateChanged.Unsubscribe(&calls);

    EXPECT_THAT(calls, testing::ElementsAre("static false->true", "instance false->true"));
}

TEST(Items, ItemComponentSourceIsSetOnceAndNeverNull) {
    Engine::Runtime runtime;
    auto* item = runtime.Assets().Create<WeaponItem>("w");
    auto* other = runtime.Assets().Create<WeaponItem>("o");
    auto* component = Engine::SceneObject::Create("weapon")->AddComponent<ItemComponent>();

    EXPECT_FALSE(component->HasItemSource());
    EXPECT_THROW(component->ItemSource(), Engine::InvalidOperationError);
    // The refused null does not use up the one allowed assignment: the real item is still accepted
    // on the next line.
    EXPECT_THROW(component->SetItemSource(nullptr), Engine::ArgumentNullError);
    component->SetItemSource(item);
    EXPECT_EQ(&component->ItemSource(), item);
    // The second assignment throws and leaves the first item in place, as the check after it
    // confirms.
    EXPECT_THROW(component->SetItemSource(other), Engine::InvalidOperationError);
    EXPECT_EQ(&component->ItemSource(), item);
}

namespace {
// Keeps the raw item pointers of each change, so that a test can tell the very objects apart, and
// checks that the event passes the slot that raised it. Like its subscription, it must end before
// the slot does, so it is declared after the slot.
struct ChangeLog {
    explicit ChangeLog(RuntimeItem<>& slot) : m_slot(slot) {
        slot.Changed.Subscribe(this, [this](RuntimeItem<>& s, Item* previous, Item* next) {
            EXPECT_EQ(&s, &m_slot);
            changes.emplace_back(previous, next);
        });
    }
    ~ChangeLog() { m_slot.Changed.Unsubscribe(this); }
    std::vector<std::pair<Item*, Item*>> changes;

private:
    RuntimeItem<>& m_slot;
};
} // namespace

TEST(RuntimeItems, TheSlotStoresItsItemsGuidAndAnnouncesOnlyChanges) {
    GameRun run;
    RuntimeItem<WeaponItem> slot;
    ChangeLog log(slot);

    // Item takes the slot's own item type, while SetItem accepts any item and checks the type at
    // run time. Four calls in total give three changes, because storing weapon-1 a second time is
    // none.
    slot.Item(run.weapon1);
    slot.Item(run.weapon1);
    EXPECT_EQ(slot.ID, "weapon-1");
    slot.SetItem(run.hand1); // not a weapon: the slot empties
    EXPECT_EQ(slot.Item(), nullptr);
    EXPECT_EQ(slot.ID, "");
    slot.SetItem(run.weapon2);
    EXPECT_THAT(log.changes, testing::ElementsAre(std::pair<Item*, Item*>{nullptr, run.weapon1},
                                                  std::pair<Item*, Item*>{run.weapon1, nullptr},
                                                  std::pair<Item*, Item*>{nullptr, run.weapon2}));

    // The slot holds weapon-2 here. A base type matches as well as the exact one, and a sibling
    // type does not.
    EXPECT_TRUE(slot.IsItemOfType<WeaponItem>());
    EXPECT_TRUE(slot.IsItemOfType<Item>());
    EXPECT_FALSE(slot.IsItemOfType<HandItem>());
    EXPECT_TRUE(slot.IsItemOfType(Engine::TypeOf<Item>()));
    EXPECT_FALSE(slot.IsItemOfType(Engine::TypeOf<HandItem>()));
    EXPECT_EQ(&slot.GetItemType(), &Engine::TypeOf<WeaponItem>());
    EXPECT_EQ(static_cast<WeaponItem*>(slot), run.weapon2);

    // A destroyed item counts as none.
    run.runtime->Assets().Remove(run.weapon2);
    EXPECT_EQ(slot.GetItem(), nullptr);
}

TEST(RuntimeItems, LoadTakesOnlyACatalogueItemOfTheSlotsType) {
    GameRun run;
    struct Case {
        std::string id;
        bool loads;
    };
    const std::vector<Case> cases = {{"weapon-2", true}, {"hand-1", false}, {"missing", false}, {"", false}};
    for (const Case& c : cases) {
        RuntimeItem<WeaponItem> slot;
        // The slot starts with weapon-1 and then only its ID is overwritten, which does not touch
        // the item. A failed load must leave weapon-1 there: falling back to a first item is the
        // work of the inventory, not of the slot.
        slot.Item(run.weapon1);
        slot.ID = c.id;
        // Created after the slot was filled, so that the setup does not count as a change.
        ChangeLog log(slot);
        EXPECT_EQ(slot.Load(*run.catalogue), c.loads) << c.id;
        EXPECT_EQ(slot.Item(), c.loads ? run.weapon2 : run.weapon1) << c.id;
        EXPECT_EQ(log.changes.size(), c.loads ? 1u : 0u) << c.id;
    }
}

TEST(RuntimeItems, ACopyTakesTheItemButNotTheListeners) {
    GameRun run;
    RuntimeItem<HandItem> slot;
    slot.Item(run.hand1);
    int calls = 0;
    slot.Changed.Subscribe(&calls, [&](RuntimeItem<>&, Item*, Item*) { ++calls; });

    RuntimeItem<HandItem> copy(slot);
    EXPECT_EQ(copy.Item(), run.hand1);
    EXPECT_EQ(copy.ID, "hand-1");
    // The copy moves on to hand-2 while the listener of the original stays silent, so the two
    // slots share no subscriptions.
    copy.Item(run.hand2);
    EXPECT_EQ(calls, 0);

    slot = copy; // assigned: keeps its own listener
    EXPECT_EQ(slot.Item(), run.hand2);
    slot.Item(run.hand1);
    // The one call comes from setting hand-1 just above. The assignment changed the item from
    // hand-1 to hand-2 without raising the event.
    EXPECT_EQ(calls, 1);
}
