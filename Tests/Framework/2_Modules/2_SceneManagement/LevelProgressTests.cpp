/*
 * Checks how the level manager stores, restores and advances a player's progress while it loads
 * levels. The fixture swaps the start-up manager for one whose progress lives in three model
 * properties, and the tests then read those properties and the manager's level slot. A typical
 * test sets the saved values, boots, triggers a load or a completion, and steps frames until the
 * load has ended. Saved values have to be in place before booting, because the start-up load reads
 * them.
 */
#include <gtest/gtest.h>

#include "SceneFlowFixtures.h"

using namespace Tavrin::SceneManagement::Runtime;
using SceneFlowTests::Journal;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;
using Strings = std::vector<std::string>;

namespace {

class LevelProgressTest : public SceneFlowTests::StartupTest {
protected:
    // The base fixture has loaded the content but started nothing, so the manager list can still
    // be replaced here before start-up uses it.
    LevelProgressTest() {
        manager = Asset<WorldGraphManager>("m-levels");
        settings->EditManagers() = {manager};
        next = Asset<StringProperty>("prop-next");
        completed = Asset<IntProperty>("prop-completed");
        number = Asset<IntProperty>("prop-number");
    }
    // Subscriptions in these tests use the fixture as their key, so one pass by that key clears
    // them, including in tests that subscribed to nothing.
    ~LevelProgressTest() override {
        next->ValueChanged().Unsubscribe(this);
        number->ValueChanged().Unsubscribe(this);
        for (SceneWorkflow* slot : {&WorldGraphManager::Level(), &WorldGraphManager::Environment()}) {
            slot->BeforeUnload.Unsubscribe(this);
            slot->BeforeLoad.Unsubscribe(this);
            slot->AfterLoad.Unsubscribe(this);
        }
    }
    SceneHandle* Handle(const std::string& key) { return Asset<SceneHandle>("h-" + key); }
    // Steps at least one frame before looking, then up to 50 frames, which is one second at 0.02 s
    // each. It returns as soon as no load is running, so calling it before a load has begun ends
    // it early. FAIL leaves just this helper; the calling test goes on.
    void Settle() {
        for (int i = 0; i < 50; ++i) {
            runtime.Step(0.02f);
            if (!WorldGraphManager::IsLoading()) {
                return;
            }
        }
        FAIL() << "the load did not end";
    }
    // The ten frames give the start-up sequence time to reach its level load. Without them Settle
    // could find nothing loading yet and return too soon.
    void Boot() {
        Start();
        for (int i = 0; i < 10; ++i) {
            runtime.Step(0.02f);
        }
        Settle();
    }
    // The placeholder keeps a null value apart from an empty string, which is a valid stored value
    // after the last level.
    std::string Next() const { return next->Value().value_or("<none>"); }

    WorldGraphManager* manager = nullptr;
    StringProperty* next = nullptr;
    IntProperty* completed = nullptr;
    IntProperty* number = nullptr;
};

// The count of 4 is set before booting and must show up as the level number, while the entry
// level's guid is written back as the next start.
TEST_F(LevelProgressTest, AFreshStartLoadsTheEntryLevelNumberedByTheSavedCount) {
    completed->SetValue(4);
    Boot();
    EXPECT_EQ(WorldGraphManager::Level().Handle(), Handle("level1"));
    EXPECT_EQ(Next(), "guid-level1");
    EXPECT_EQ(number->Value(), 4);
}

TEST_F(LevelProgressTest, TheSavedLevelIsWhereTheGameResumes) {
    struct Case {
        const char* saved;
        const char* loads;
    };
    // Two known guids resume at their own level; an empty and an unknown one both fall back to the
    // entry level.
    for (const Case& c : {Case{"guid-level2", "Level2"}, Case{"guid-level3", "Level3"}, Case{"", "Level1"},
                          Case{"not a level", "Level1"}}) {
        // Each case boots its own runtime, so assets are looked up through it and not through the
        // fixture's Asset helper, which searches the fixture's runtime.
        Engine::Runtime fresh(Settings(SceneFlowTests::DataDir()));
        ASSERT_TRUE(fresh.LoadContent());
        auto* settingsHere = fresh.Assets().Find<WorldGraphProjectSettings>("settings-worldgraph");
        auto* managerHere = fresh.Assets().Find<WorldGraphManager>("m-levels");
        settingsHere->EditManagers() = {managerHere};
        fresh.Assets().Find<StringProperty>("prop-next")->SetValue(std::string(c.saved));
        fresh.LoadScene("Scenes/Start.json");
        SceneManager::Init();
        for (int i = 0; i < 20; ++i) {
            fresh.Step(0.02f);
        }
        // ASSERT stops the test here, since the next line dereferences the handle.
        ASSERT_NE(WorldGraphManager::Level().Handle(), nullptr) << c.saved;
        EXPECT_EQ(WorldGraphManager::Level().Handle()->Name(), c.loads) << c.saved;
        EXPECT_TRUE(WorldGraphManager::Level().Loaded()) << c.saved;
    }
}

TEST_F(LevelProgressTest, ProgressIsWrittenAtItsPlaceInTheWorkflow) {
    Boot();
    manager->LoadLevel(Handle("level2"));
    Settle();
    // Both values differ from what is stored at this point, so the reload has something visible to
    // write: the guid goes from stale back to level2's, and the number from 0 to 7. They are set
    // before subscribing, which keeps these writes out of the journal.
    next->SetValue(std::string("stale"));
    completed->SetValue(7);
    next->ValueChanged().Subscribe(this, [](const auto&, const auto& value) {
        Journal().push_back("NextLevelGUID " + value.value_or(""));
    });
    number->ValueChanged().Subscribe(this, [](const int&, const int& value) {
        Journal().push_back("CurrentLevelNumber " + std::to_string(value));
    });
    for (auto [slot, name] : {std::pair{&WorldGraphManager::Level(), "Level"},
                              std::pair{&WorldGraphManager::Environment(), "Environment"}}) {
        // The handlers outlive this loop pass, so each one captures its own copy of the tag.
        const std::string tag = name;
        slot->BeforeUnload.Subscribe(
            this, [tag](WorldGraphManager*, SceneHandle*) { Journal().push_back(tag + ".BeforeUnload"); });
        slot->BeforeLoad.Subscribe(
            this, [tag](WorldGraphManager*, SceneHandle*) { Journal().push_back(tag + ".BeforeLoad"); });
        slot->AfterLoad.Subscribe(this, [tag](WorldGraphManager*, SceneHandle*, Engine::Scene) {
            Journal().push_back(tag + ".AfterLoad");
        });
    }
    Journal().clear();
    manager->ReloadLevel();
    Settle();
    // The guid is written after both unloads and before the first load. The number is written
    // between the level's BeforeLoad and AfterLoad, so AfterLoad handlers already see the new one.
    EXPECT_EQ(Journal(),
              (Strings{"Level.BeforeUnload", "Environment.BeforeUnload", "NextLevelGUID guid-level2",
                       "Environment.BeforeLoad", "Environment.AfterLoad", "Level.BeforeLoad",
                       "CurrentLevelNumber 7", "Level.AfterLoad"}));
}

// Completing level1 twice raises the count to 2, yet the stored level stays level2, because the
// following level is worked out from the loaded one and not from the stored guid. The shown number
// catches up from 0 to 2 when the next level loads.
TEST_F(LevelProgressTest, CompletingCountsEveryTimeAndStoresTheFollowingLevel) {
    Boot();
    WorldGraphManager::TryCompleteLevel();
    WorldGraphManager::TryCompleteLevel();
    EXPECT_EQ(completed->Value(), 2);
    EXPECT_EQ(Next(), "guid-level2");
    EXPECT_EQ(number->Value(), 0) << "the shown number stays for the level's life";

    WorldGraphManager::TryLoadNextLevel();
    Settle();
    EXPECT_EQ(number->Value(), 2);
    manager->LoadLevel(Handle("level3"));
    Settle();
    WorldGraphManager::TryCompleteLevel();
    EXPECT_EQ(Next(), "") << "after the last level the next start is at the entry";
    EXPECT_EQ(completed->Value(), 3);
}

TEST_F(LevelProgressTest, ConstantsKeepTheProgressInTheManagerItself) {
    using Tavrin::MVVM::Runtime::NullableString;
    using Tavrin::MVVM::Runtime::ValueProvider;
    // These providers hold plain values instead of pointing at model properties, so reads and
    // writes stay in the manager's data. Loading copies the count of 5 over the number 0, and
    // completing level2 then gives 6 and level3's guid.
    WorldGraphManager::References constants;
    constants.NextLevelGUID = ValueProvider<NullableString>(NullableString("guid-level2"));
    constants.CompletedLevelsCount = ValueProvider<std::int32_t>(5);
    constants.CurrentLevelNumber = ValueProvider<std::int32_t>(0);
    manager->SetReferences(constants);
    Boot();
    EXPECT_EQ(WorldGraphManager::Level().Handle(), Handle("level2"));
    EXPECT_EQ(manager->Data().CurrentLevelNumber.Value(), 5);
    WorldGraphManager::TryCompleteLevel();
    EXPECT_EQ(manager->Data().CompletedLevelsCount.Value(), 6);
    EXPECT_EQ(manager->Data().NextLevelGUID.Value(), NullableString("guid-level3"));
    EXPECT_EQ(completed->Value(), 0) << "the model is not touched";
}

TEST_F(LevelProgressTest, UnboundPropertiesAreReportedAndFailClearly) {
    manager->SetReferences({});
    Boot();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "WorldGraphManager (LevelsManager): A level progress "
                                                       "property is not bound"));
    // Reading the saved level fails, so nothing loads.
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Object reference not set to an instance of an object."));
    // The failed start must not leave the loading state on, or later loads would be refused as
    // overlapping.
    EXPECT_FALSE(WorldGraphManager::IsLoading());
    EXPECT_EQ(WorldGraphManager::Level().Handle(), nullptr);
    EXPECT_THROW(manager->CompleteLevel(), Engine::NullReferenceError);
}

// No frame is stepped between the two calls, so the second meets the first load still running. It
// is refused with a log entry and the first load finishes undisturbed. No level was completed, so
// Level2 is reached from the current level and not from stored progress.
TEST_F(LevelProgressTest, ButtonsOfTheQuickSuccessionKindAreRefusedWhileALoadRuns) {
    Boot();
    WorldGraphManager::TryLoadNextLevel();
    WorldGraphManager::TryLoadNextLevel();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "Level Scenes/Level2.json cannot be loaded, due to another "
                             "loading operation"));
    Settle();
    EXPECT_EQ(WorldGraphManager::Level().Handle(), Handle("level2"));
}

} // namespace
