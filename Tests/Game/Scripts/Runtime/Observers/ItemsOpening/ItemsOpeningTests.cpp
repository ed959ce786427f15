/*
 * Follows the progress towards opening a closed weapon at three depths: in the bare record,
 * through an ItemOpener working on a save, and in the bytes of the written save. The opener takes
 * its step from a text property, writes to the record inside the save and logs what it did, which
 * is where the tests read it. Building a second OpeningRun after the first has saved and ended
 * plays a restart of the game. Within a run, system->Init() comes before MakeOpener(), which
 * already logs the loaded record.
 */
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Serialization/NrbfReader.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Items/ItemsTestSupport.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/ItemOpener.h"

namespace {

using namespace ItemsTests;
using namespace Game::Scripts::Runtime::Observers::ItemsOpening;
using Tavrin::MVVM::Runtime::Members::StringProperty;

// The progress record alone: each step sets the progress and records what its events said.
TEST(OpenableItemTest, ProgressStepsClampOpenOnceAndResetKeepsTheLastProgress) {
    // The rows build on one another: last is the progress before the step, and openedEvents counts
    // from the start of the test, not per row. A reset does not use value.
    struct Step {
        const char* action; // "set" a value, or "reset"
        float value;
        float progress;
        float last;
        bool opened;
        int openedEvents;
    };
    // After 0.9 the 1.15 is cut to 1, so the change is told as 0.9 to 1. The -0.5 is cut to 0, and
    // NaN must end as 0 too, since a NaN kept in the record would equal nothing.
    const std::vector<Step> steps = {
        {"set", 0.25f, 0.25f, 0, false, 0}, {"set", 0.9f, 0.9f, 0.25f, false, 0},
        {"set", 1.15f, 1, 0.9f, true, 1}, // 0.9 plus 0.25: clamped, opened once
        {"set", 1.5f, 1, 1, true, 1},     // already opened: no second event
        {"reset", 0, 0, 1, false, 1},     // the last progress stays
        {"set", -0.5f, 0, 0, false, 1},     {"set", std::numeric_limits<float>::quiet_NaN(), 0, 0, false, 1},
        {"set", 1, 1, 0, true, 2}, // opens again after a reset
    };
    OpenableItem<WeaponItem> record(0.0f);
    int opened = 0;
    std::vector<std::pair<float, float>> changes;
    record.Opened.Subscribe(&record, [&](OpenableItem<>&) { ++opened; });
    record.ProgressChanged.Subscribe(
        &record, [&](OpenableItem<>&, float from, float to) { changes.emplace_back(from, to); });
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.action) + " " + std::to_string(s.value));
        // A set must raise exactly one change even when the progress stays put, as 1.5 does going
        // from 1 to 1.
        const std::size_t before = changes.size();
        if (std::string(s.action) == "reset") {
            record.Reset();
            EXPECT_EQ(changes.size(), before) << "a reset raises no change";
        } else {
            record.Progress(s.value);
            ASSERT_EQ(changes.size(), before + 1);
            EXPECT_EQ(changes.back(), std::make_pair(s.last, s.progress));
        }
        EXPECT_FLOAT_EQ(record.Progress(), s.progress);
        EXPECT_FLOAT_EQ(record.LastProgress(), s.last);
        EXPECT_EQ(record.IsOpened(), s.opened);
        EXPECT_EQ(opened, s.openedEvents);
    }
    EXPECT_FALSE(record.IsValid()) << "no weapon named";
}

// A run with the item saves and the weapon-opening save after them, as the shipped settings list them.
struct OpeningRun : GameRun {
    OpeningRun() {
        // The save has its catalogue and its place in the list before a test calls Init(), because
        // Init() loads what is listed and looks up the stored weapon ID.
        save = runtime->Assets().Create<ItemsOpeningSave>("Opening");
        save->SaveId() = SaveID("ITEMS_OPENING");
        save->SetCatalogue(catalogue);
        system->Saves().push_back(save);
        raw = runtime->Assets().Create<StringProperty>("opening-params");
        // The step comes first, then the free tries: each win adds 0.25.
        raw->SetValue(std::string("0.25,2"));
    }
    // Sets the saves and the parameter text before Init(), so the opener has them when it reports
    // the loaded record. The cast selects Init() as the GameObserver base offers it.
    ItemOpener* MakeOpener() {
        auto* opener = Engine::SceneObject::Create("opener")->AddComponent<ItemOpener>();
        opener->SetSaves(save, catalogue);
        opener->RawParams().SetReference(raw);
        static_cast<Game::Scripts::Runtime::GameObservers::GameObserver*>(opener)->Init(nullptr);
        return opener;
    }
    ItemsOpeningSave* save = nullptr;
    StringProperty* raw = nullptr;
};

class ItemsOpeningTest : public ItemsTest {};

TEST_F(ItemsOpeningTest, EachWinMovesTheProgressTowardsAClosedWeaponAndTheSaveKeepsIt) {
    {
        OpeningRun run;
        run.system->Init();
        ItemOpener* opener = run.MakeOpener();
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Weapon opening: loaded none at 0 (last 0)"));
        // Four steps of 0.25 fill the progress, and the fifth win starts again from 0. Reaching 1
        // does not by itself take the weapon off the closed ones: the fifth win still aims at
        // weapon2.
        const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.25f};
        for (float progress : expected) {
            opener->OnBeforeLevelLoad();
            opener->OnAfterLevelCompletion();
            // The first weapon is equipped and so opened: the second is the only closed one.
            EXPECT_EQ(run.save->Opening().Weapon.RuntimeItem.Item(), run.weapon2);
            EXPECT_FLOAT_EQ(opener->OpeningProgress(), progress);
            EXPECT_TRUE(
                log.Contains(Engine::LogType::Log, fmt::format("Weapon opening: weapon-2 at {0}", progress)));
        }
        run.system->SaveAll();
    }
    OpeningRun run;
    run.system->Init();
    const auto& record = run.save->Opening().Weapon;
    EXPECT_EQ(record.RuntimeItem.Item(), run.weapon2);
    EXPECT_FLOAT_EQ(record.Progress(), 0.25f);
    // The fifth win went from 0 to 0.25, so the last progress is 0 and not the 1 reached by the
    // win before.
    EXPECT_FLOAT_EQ(record.LastProgress(), 0);
    run.MakeOpener();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Weapon opening: loaded weapon-2 at 0.25 (last 0)"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ItemsOpeningTest, WithEveryWeaponOpenedThereIsNoTargetAndTheProgressStays) {
    OpeningRun run;
    run.system->Init();
    ItemOpener* opener = run.MakeOpener();
    opener->OnAfterLevelCompletion();
    ASSERT_FLOAT_EQ(opener->OpeningProgress(), 0.25f);
    // Leaves no closed weapon, as the first one is equipped and counts as opened. The next win
    // then adds nothing: 0.25 stays instead of becoming 0.5.
    SavingExtentions::SetOpenedState(*run.weapon2, true);
    opener->OnAfterLevelCompletion();
    EXPECT_EQ(run.save->Opening().Weapon.RuntimeItem.Item(), nullptr);
    EXPECT_TRUE(run.save->Opening().Weapon.RuntimeItem.ID.empty());
    EXPECT_FLOAT_EQ(opener->OpeningProgress(), 0.25f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Weapon opening: no closed weapon"));
}

TEST_F(ItemsOpeningTest, AMalformedParameterTextIsReportedOnceAndTheLastGoodOneHolds) {
    OpeningRun run;
    run.system->Init();
    ItemOpener* opener = run.MakeOpener();
    int changed = 0;
    // Subscribed after the opener was set up, so the first text is not counted. The 2 expected
    // below stands for "0.5,1" and "abc": a malformed text gives notice too.
    opener->onParamChanged.Subscribe(this, [&] { ++changed; });
    run.raw->SetValue(std::string("0.5,1"));
    EXPECT_FLOAT_EQ(opener->AddToItemOpeningProgress(), 0.5f);
    run.raw->SetValue(std::string("abc"));
    // The result is the step of the last good text and not a running sum, which would be 1 by now.
    EXPECT_FLOAT_EQ(opener->AddToItemOpeningProgress(), 0.5f);
    EXPECT_EQ(opener->Params().FreeTries(), 1);
    EXPECT_EQ(changed, 2);
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("\"abc\""));
}

TEST_F(ItemsOpeningTest, ASavedWeaponTheCatalogueLacksIsReportedAndItsProgressKept) {
    {
        OpeningRun run;
        run.system->Init();
        run.save->Opening().Weapon.RuntimeItem.Item(run.weapon2);
        // Two calls, so that progress (0.75) and last progress (0.5) differ and a mix-up in
        // loading would show.
        run.save->Opening().Weapon.Progress(0.5f);
        run.save->Opening().Weapon.Progress(0.75f);
        run.save->Opening().Weapon.RuntimeItem.ID = "no-such-weapon";
        run.system->SaveAll();
    }
    OpeningRun run;
    run.system->Init();
    const auto& record = run.save->Opening().Weapon;
    EXPECT_FALSE(record.IsValid());
    EXPECT_FLOAT_EQ(record.Progress(), 0.75f);
    EXPECT_FLOAT_EQ(record.LastProgress(), 0.5f);
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("no-such-weapon"));
    run.MakeOpener();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Weapon opening: loaded none at 0.75 (last 0.5)"));
}

TEST_F(ItemsOpeningTest, TheOpeningFileReadsBackAsTheStoredRecordInItsFieldOrder) {
    {
        OpeningRun run;
        run.system->Init();
        ItemOpener* opener = run.MakeOpener();
        opener->OnAfterLevelCompletion();
        opener->OnAfterLevelCompletion();
        run.system->SaveAll();
    }
    // Reads the stored bytes without the save classes, so a changed type name, member name or
    // member order fails here even if saving and loading still agree with each other.
    const auto bytes = ReadFile("ITEMS_OPENING");
    const Engine::Nrbf::Graph graph = Engine::Nrbf::Reader::Read(bytes);
    const auto* root = graph.Root().AsClass();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Game.Scripts.Runtime.Observers.ItemsOpening.ItemsOpeningSave+Openings");
    EXPECT_EQ(root->Library(), "Game.Scripts.Runtime");
    const auto* weapon = root->Find("Weapon")->AsClass();
    ASSERT_NE(weapon, nullptr);
    // In .NET type names a + marks a nested type, `1 one generic parameter, and the double
    // brackets hold the argument with its assembly.
    const std::string argument =
        "[[Game.Scripts.Runtime.Items.WeaponItem, Game.Scripts.Runtime, Version=0.0.0.0, "
        "Culture=neutral, PublicKeyToken=null]]";
    EXPECT_EQ(weapon->Name(), "Game.Scripts.Runtime.Observers.ItemsOpening.OpenableItem`1" + argument);
    ASSERT_EQ(weapon->MemberCount(), 4u);
    EXPECT_EQ(weapon->MemberName(0), "_progress");
    EXPECT_EQ(weapon->MemberName(1), "_isOpened");
    EXPECT_EQ(weapon->MemberName(2), "_lastProgress");
    EXPECT_EQ(weapon->MemberName(3), "RuntimeItem");
    EXPECT_FLOAT_EQ(*weapon->MemberValue(0).AsPrimitive()->Get<float>(), 0.5f);
    EXPECT_EQ(*weapon->MemberValue(1).AsPrimitive()->Get<bool>(), false);
    EXPECT_FLOAT_EQ(*weapon->MemberValue(2).AsPrimitive()->Get<float>(), 0.25f);
    const auto* slot = weapon->MemberValue(3).AsClass();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Name(), "Game.Scripts.Runtime.Items.RuntimeItem`1" + argument);
    EXPECT_EQ(*slot->Find("ID")->AsString(), "weapon-2");
}

} // namespace
