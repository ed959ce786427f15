/*
 * Follows the level workflow of WorldGraphManager from the first start through reloads, refusals
 * and failures. A load is requested on the manager and runs over later frames: the old level and
 * its environment are unloaded, then the new environment and level are loaded, with events raised
 * on two static SceneWorkflow slots. The tests listen on those slots, step frames with Settle, and
 * compare the journal, the log and the loaded paths. Slots, loading state and current manager
 * belong to the class, not to one manager, so listeners have to be removed before the fixture goes
 * away.
 */
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SceneFlowFixtures.h"

using namespace Tavrin::SceneManagement::Runtime;
using SceneFlowTests::Journal;
using Strings = std::vector<std::string>;

namespace {

class WorldGraphManagerTest : public SceneFlowTests::StartupTest {
protected:
    WorldGraphManagerTest() {
        manager = Asset<WorldGraphManager>("m-levels");
        settings->EditManagers() = {manager};
    }
    // The slots are static and outlive the fixture, while the listeners may hold references to
    // locals of the test body. Removing them by the same key, this, keeps a later test from
    // calling into them. Tests that subscribed nothing, or already unsubscribed, pass through here
    // too.
    ~WorldGraphManagerTest() override {
        for (SceneWorkflow* slot : {&WorldGraphManager::Level(), &WorldGraphManager::Environment()}) {
            slot->BeforeUnload.Unsubscribe(this);
            slot->BeforeLoad.Unsubscribe(this);
            slot->AfterLoad.Unsubscribe(this);
        }
    }
    SceneHandle* Handle(const std::string& key) { return Asset<SceneHandle>("h-" + key); }
    // Steps until no level load runs.
    void Settle(int maxFrames = 50) {
        // Only the loading state is asked for, not whether a level is there, so this also returns
        // after a load that failed or when nothing loads. The first step comes before the first
        // check, and one more follows the end of the load.
        for (int i = 0; i < maxFrames; ++i) {
            runtime.Step(0.02f);
            if (!WorldGraphManager::IsLoading()) {
                runtime.Step(0.02f);
                return;
            }
        }
        FAIL() << "the load did not end";
    }
    void Boot(const std::string& firstScene = "Scenes/Start.json") {
        Start(firstScene);
        Settle();
    }
    // Each listener copies the name, so it does not depend on the argument after this call
    // returns. AfterLoad entries end with the scene's name after the handle's, as in
    // "Environment.AfterLoad Env Env".
    void Record(SceneWorkflow& slot, const std::string& name) {
        slot.BeforeUnload.Subscribe(this, [name](WorldGraphManager*, SceneHandle* h) {
            Journal().push_back(name + ".BeforeUnload " + h->Name());
        });
        slot.BeforeLoad.Subscribe(this, [name](WorldGraphManager*, SceneHandle* h) {
            Journal().push_back(name + ".BeforeLoad " + h->Name());
        });
        slot.AfterLoad.Subscribe(this, [name](WorldGraphManager*, SceneHandle* h, Engine::Scene s) {
            Journal().push_back(name + ".AfterLoad " + h->Name() + " " + s.Name());
        });
    }
    static std::string LevelName() {
        // The slot has no handle until a level has been taken up, and the empty string then stands
        // for that.
        SceneHandle* h = WorldGraphManager::Level().Handle();
        return h ? h->Name() : "";
    }

    WorldGraphManager* manager = nullptr;
};

TEST_F(WorldGraphManagerTest, FirstStartLoadsTheEntryLevelAndMakesItActive) {
    Boot();
    EXPECT_TRUE(WorldGraphManager::Level().Loaded());
    EXPECT_EQ(LevelName(), "Level1");
    EXPECT_EQ(WorldGraphManager::CurrentManager(), manager);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level1");
    EXPECT_EQ(manager->EntryLevel(), Handle("level1"));
    // A level without an environment raises nothing on the environment slot.
    EXPECT_EQ(WorldGraphManager::Environment().Handle(), nullptr);
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Level1.json"}));
}

TEST_F(WorldGraphManagerTest, LoadingALevelWithAnEnvironmentAfterAnotherRunsTheWorkflowInOrder) {
    Boot();
    ASSERT_TRUE(manager->LoadLevel(Handle("level2")));
    Settle();
    // Recording starts only once Level2 is in place, and the journal is cleared, so it holds the
    // reload and nothing of the earlier loads.
    Record(WorldGraphManager::Level(), "Level");
    Record(WorldGraphManager::Environment(), "Environment");
    Journal().clear();
    manager->ReloadLevel();
    Settle();
    // The level is unloaded before its environment, and the environment is loaded before the
    // level, so a level's own events always fall outside its environment's unload and load pair
    // only on the unload side and after it on the load side.
    EXPECT_EQ(Journal(), (Strings{"Level.BeforeUnload Level2", "Environment.BeforeUnload Env",
                                  "Environment.BeforeLoad Env", "Environment.AfterLoad Env Env",
                                  "Level.BeforeLoad Level2", "Level.AfterLoad Level2 Level2"}));
    // When a level has an environment, the environment's scene becomes the active one; Level1 and
    // Level3 have none and become active themselves.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Env");
    EXPECT_TRUE(WorldGraphManager::Environment().Loaded());
    EXPECT_EQ(LoadedPaths(),
              (Strings{"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Env.json", "Scenes/Level2.json"}));

    // Moving on unloads the pair; the environment slot keeps naming what it last held.
    manager->LoadNextLevel();
    Settle();
    EXPECT_EQ(LevelName(), "Level3");
    EXPECT_FALSE(WorldGraphManager::Environment().Loaded());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level3");
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Level3.json"}));
}

TEST_F(WorldGraphManagerTest, OneLoadAtATime) {
    Boot();
    ASSERT_TRUE(manager->LoadLevel(Handle("level2")));
    // The loading state is set as soon as the request is accepted, before a frame is stepped,
    // which is why the second request is refused at once.
    EXPECT_TRUE(WorldGraphManager::IsLoading());
    EXPECT_FALSE(manager->LoadLevel(Handle("level3")));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "WorldGraphManager (LevelsManager): Level Scenes/Level3.json cannot "
                             "be loaded, due to another loading operation"));
    Settle();
    EXPECT_EQ(LevelName(), "Level2");
}

TEST_F(WorldGraphManagerTest, TheCurrentManagerIsEmptyBetweenUnloadAndTheFirstLoadCallback) {
    Boot();
    WorldGraphManager::Level().BeforeUnload.Subscribe(this, [](WorldGraphManager*, SceneHandle*) {
        Journal().push_back(WorldGraphManager::CurrentManager() ? "unload:manager" : "unload:none");
    });
    WorldGraphManager::Level().BeforeLoad.Subscribe(this, [](WorldGraphManager*, SceneHandle*) {
        // The error is caught inside the listener, because one that escaped would end the load
        // under way.
        try {
            WorldGraphManager::TryCompleteLevel();
            Journal().push_back("load:completed");
        } catch (const Engine::NullReferenceError& e) {
            Journal().push_back(std::string("load:") + e.what());
        }
    });
    // A level without an environment: its own load callback is the first one.
    manager->LoadLevel(Handle("level3"));
    Settle();
    // The manager is still current while the old level is being unloaded and is gone by the new
    // level's BeforeLoad, so static calls such as TryCompleteLevel throw there.
    EXPECT_EQ(Journal(),
              (Strings{"unload:manager",
                       "load:No WorldGraphManager instance is active. Managers should be defined in project "
                       "settings. Alos current manager may be null in between scenes loading/unloading "
                       "operations"}));
}

TEST_F(WorldGraphManagerTest, ReloadWithoutALoadedLevelDoesNothing) {
    // Init alone loads no level and makes no manager current. The member ReloadLevel then returns
    // quietly, while the static TryReloadLevel at the end throws for lack of a manager.
    manager->Init();
    WorldGraphManager::BeforeLevelReload().Subscribe(
        this, [](WorldGraphManager*, SceneHandle*, Engine::Scene) { Journal().push_back("reload"); });
    manager->ReloadLevel();
    Frames(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(WorldGraphManager::IsLoading());
    WorldGraphManager::BeforeLevelReload().Unsubscribe(this);
    EXPECT_THROW(WorldGraphManager::TryReloadLevel(), Engine::NullReferenceError);
}

TEST_F(WorldGraphManagerTest, CompletionAndReloadEventsCarryTheLoadedLevel) {
    Boot();
    // The tag is kept as a bare pointer, which holds because the callers pass string literals.
    auto note = [](const char* tag) {
        return [tag](WorldGraphManager* m, SceneHandle* h, Engine::Scene s) {
            Journal().push_back(std::string(tag) + " " + m->ToString() + " " + h->Name() + " " + s.Name());
        };
    };
    WorldGraphManager::BeforeLevelCompletion().Subscribe(this, note("before-completion"));
    WorldGraphManager::AfterLevelCompletion().Subscribe(this, note("after-completion"));
    WorldGraphManager::BeforeLevelReload().Subscribe(this, note("reload"));
    WorldGraphManager::TryCompleteLevel();
    EXPECT_FALSE(WorldGraphManager::IsLoading()) << "completing loads nothing";
    WorldGraphManager::TryReloadLevel();
    Settle();
    EXPECT_EQ(Journal(), (Strings{"before-completion LevelsManager Level1 Level1",
                                  "after-completion LevelsManager Level1 Level1",
                                  "reload LevelsManager Level1 Level1"}));
    // The fixture's destructor clears only the workflow slots, so listeners on these static events
    // are removed here.
    WorldGraphManager::BeforeLevelCompletion().Unsubscribe(this);
    WorldGraphManager::AfterLevelCompletion().Unsubscribe(this);
    WorldGraphManager::BeforeLevelReload().Unsubscribe(this);
}

TEST_F(WorldGraphManagerTest, NeighboursAtTheEndsOfAnOpenChainAreMissing) {
    Boot();
    SceneHandle* level = nullptr;
    EXPECT_FALSE(manager->TryGetPreviousLevel(level));
    EXPECT_TRUE(manager->TryGetNextLevel(level));
    EXPECT_EQ(level, Handle("level2"));
    manager->LoadPreviousLevel();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "WorldGraphManager (LevelsManager): Previous level not found"));
    manager->LoadLevel(Handle("level3"));
    Settle();
    // The variable still holds Level2 from the earlier lookup, so the null check below shows that
    // a failed lookup clears it.
    EXPECT_FALSE(manager->TryGetNextLevel(level));
    EXPECT_EQ(level, nullptr);
    manager->LoadNextLevel();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "WorldGraphManager (LevelsManager): Next level not found"));
    // A missing neighbour ends the call with a log line and starts no load.
    EXPECT_FALSE(WorldGraphManager::IsLoading());
}

TEST_F(WorldGraphManagerTest, ALevelSceneThatFailsToLoadDoesNotBlockLaterLoads) {
    Boot();
    SceneHandle* broken = runtime.Assets().Create<SceneHandle>("Broken");
    broken->SetPath("Scenes/Missing.json");
    // True means only that the request was accepted; the missing scene shows up later, while
    // frames are stepped.
    ASSERT_TRUE(manager->LoadLevel(broken));
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "WorldGraphManager (LevelsManager): Level Scenes/Missing.json "
                             "could not be loaded"));
    EXPECT_FALSE(WorldGraphManager::Level().Loading());
    EXPECT_FALSE(WorldGraphManager::Level().Loaded());
    ASSERT_TRUE(manager->LoadLevel(Handle("level2")));
    Settle();
    EXPECT_EQ(LevelName(), "Level2");
    EXPECT_TRUE(WorldGraphManager::Level().Loaded());
}

TEST_F(WorldGraphManagerTest, AThrowingWorkflowListenerEndsTheLoadButNotTheManager) {
    Boot();
    bool thrown = false;
    // Throws on the first call only. The listener stays subscribed, so the flag is what lets the
    // Level3 load below pass through it.
    WorldGraphManager::Level().BeforeLoad.Subscribe(this, [&thrown](WorldGraphManager*, SceneHandle*) {
        if (!thrown) {
            thrown = true;
            throw Engine::InvalidOperationError("listener broke");
        }
    });
    ASSERT_TRUE(manager->LoadLevel(Handle("level2")));
    Settle();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "Loading level Scenes/Level2.json failed: listener broke"));
    EXPECT_FALSE(WorldGraphManager::IsLoading());
    ASSERT_TRUE(manager->LoadLevel(Handle("level3")));
    Settle();
    EXPECT_EQ(LevelName(), "Level3");
    EXPECT_TRUE(WorldGraphManager::Level().Loaded());
}

TEST_F(WorldGraphManagerTest, ALoadAskedForFromAListenerOfTheLoadUnderWayIsRefused) {
    struct Case {
        const char* name;
        std::function<void(WorldGraphManager*)> ask;
        const char* refused;
    };
    // The refused path names the level that was asked for. A reload asks for Level2, which is
    // still the loaded level during BeforeUnload, while the second case asks for Level3; neither
    // is Level1, the load under way.
    const Case cases[] = {
        {"reload", [](WorldGraphManager*) { WorldGraphManager::TryReloadLevel(); }, "Scenes/Level2.json"},
        {"load", [this](WorldGraphManager* m) { m->LoadLevel(Handle("level3")); }, "Scenes/Level3.json"},
    };
    Boot();
    for (const auto& c : cases) {
        // Each round ends on Level1, so Level2 is loaded again to give both cases the same
        // starting point.
        ASSERT_TRUE(manager->LoadLevel(Handle("level2")));
        Settle();
        log.Clear();
        // Each nested request re-enters this listener while the refusal is missing; the depth
        // guard keeps that from running away.
        int depth = 0;
        WorldGraphManager::Level().BeforeUnload.Subscribe(this, [&](WorldGraphManager* m, SceneHandle*) {
            if (++depth <= 3) {
                c.ask(m);
            }
        });
        ASSERT_TRUE(manager->LoadLevel(Handle("level1"))) << c.name;
        Settle();
        // The listener refers to depth and to the current case, so it has to go before this round
        // ends.
        WorldGraphManager::Level().BeforeUnload.Unsubscribe(this);
        // One call means the refused request raised no BeforeUnload of its own.
        EXPECT_EQ(depth, 1) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                                 fmt::format("WorldGraphManager (LevelsManager): Level {0} cannot be "
                                             "loaded, due to another loading operation",
                                             c.refused)))
            << c.name;
        EXPECT_EQ(LevelName(), "Level1") << c.name;
        EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Level1.json"}))
            << c.name;
    }
}

TEST_F(WorldGraphManagerTest, AThrowingUnloadListenerKeepsTheOldLevelTrackedSoTheNextLoadStartsClean) {
    Boot();
    struct Case {
        const char* name;
        SceneWorkflow* slot;
        Strings loadedAfterFailure;
        bool levelTracked;
    };
    // The level is unloaded first. A throw from its own listener therefore leaves both Env and
    // Level2 loaded, while a throw from the environment's listener comes when Level2 is already
    // gone and only Env remains.
    const Case cases[] = {
        {"level",
         &WorldGraphManager::Level(),
         {"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Env.json", "Scenes/Level2.json"},
         true},
        {"environment",
         &WorldGraphManager::Environment(),
         {"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Env.json"},
         false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(manager->LoadLevel(Handle("level2")));
        Settle();
        log.Clear();
        bool thrown = false;
        // Only the first call throws, so the retry further down passes the same listener and can
        // finish the unload.
        c.slot->BeforeUnload.Subscribe(this, [&thrown](WorldGraphManager*, SceneHandle*) {
            if (!thrown) {
                thrown = true;
                throw Engine::InvalidOperationError("listener broke");
            }
        });
        ASSERT_TRUE(manager->LoadLevel(Handle("level3"))) << c.name;
        Settle();
        EXPECT_TRUE(thrown) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception,
                                 "Loading level Scenes/Level3.json failed: listener broke"))
            << c.name;
        // Whatever stayed loaded is still in its slot, and its manager is still the current one.
        EXPECT_EQ(LoadedPaths(), c.loadedAfterFailure) << c.name;
        EXPECT_EQ(WorldGraphManager::Level().Loaded(), c.levelTracked) << c.name;
        EXPECT_TRUE(WorldGraphManager::Environment().Loaded()) << c.name;
        EXPECT_EQ(WorldGraphManager::CurrentManager(), manager) << c.name;
        EXPECT_FALSE(WorldGraphManager::IsLoading()) << c.name;

        // The retry has to unload whatever the failed attempt left, which works only if the slots
        // still track it: neither Env nor Level2 may remain in the paths below.
        ASSERT_TRUE(manager->LoadLevel(Handle("level3"))) << c.name;
        Settle();
        // The listener holds a reference to thrown, which ends with this round.
        c.slot->BeforeUnload.Unsubscribe(this);
        EXPECT_EQ(LevelName(), "Level3") << c.name;
        EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Start2.json", "Scenes/Level3.json"}))
            << c.name;
        EXPECT_EQ(WorldGraphManager::CurrentManager(), manager) << c.name;
    }
}

TEST_F(WorldGraphManagerTest, AnOpenedLevelIsTakenAsTheEntryLevel) {
    // With this off the manager loads no level by itself, so the entry level can be checked apart
    // from any load.
    manager->SetLoadFromSave(false);
    Boot("Scenes/Level2.json");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "WorldGraphManager (LevelsManager): Entry level found: \"Scenes/Level2.json\""));
    EXPECT_EQ(manager->EntryLevel(), Handle("level2"));
    EXPECT_EQ(WorldGraphManager::Level().Handle(), nullptr) << "nothing loads without the save";
}

TEST_F(WorldGraphManagerTest, AGraphIsRequiredUnlessASelectorIsGiven) {
    manager->SetWorldGraph(nullptr);
    try {
        manager->Init();
        // FAIL returns from the test instead of throwing, so the catch below cannot hide a missing
        // error.
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Graph not assigned!.");
    }
    // The same manager can be initialised after the failed attempt once it has a graph.
    manager->SetWorldGraph(Asset<WorldGraph>("g-init"));
    manager->Init();
    EXPECT_EQ(manager->CurrentGraph(), Asset<WorldGraph>("g-init"));
    EXPECT_EQ(manager->GraphSelector()->graphManager(), manager);
    EXPECT_EQ(manager->GetUsedGraphs(), (std::vector<WorldGraph*>{Asset<WorldGraph>("g-init")}));
}

} // namespace
