#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"
#include "Support/TempStorage.h"

using Tavrin::SceneManagement::Runtime::WorldGraphManager;

using BootSupport::RunUntilLevel;
using BootSupport::Settings;

namespace {

// The shipped game with its storage in a fresh folder; the start scene's logging observer reports
// the lifecycle the observers see.
class LevelLifecycleBootTest : public ::testing::Test {
protected:
    // The observer's lines since the last call, without the common prefix.
    std::vector<std::string> Lifecycle() {
        const std::string prefix = "LevelLifecycleLogger (LevelLifecycleLog): ";
        std::vector<std::string> out;
        for (const std::string& text : log.Texts(Engine::LogType::Log)) {
            if (text.starts_with(prefix)) {
                out.push_back(text.substr(prefix.size()));
            }
        }
        log.Clear();
        return out;
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"lifecycle"};
};

TEST_F(LevelLifecycleBootTest, ObserversInTheStartSceneSeeEveryLevelInOrder) {
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(RunUntilLevel(runtime));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(Lifecycle(),
              (std::vector<std::string>{"Observing the level lifecycle", "Before level load (Level1)",
                                        "After level load (Level1)"}));

    // The start control raises the model's level-started event.
    ASSERT_TRUE(runtime.FindSceneByName("Start").IsValid());
    Tavrin::MVVM::Runtime::GameEventsInterface events(
        runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model"));
    events.InvokeLevelStart();
    WorldGraphManager::TryCompleteLevel();
    EXPECT_EQ(Lifecycle(),
              (std::vector<std::string>{"Level started (Level1)", "Before level completion (Level1)",
                                        "After level completion (Level1)"}));

    WorldGraphManager::TryLoadNextLevel();
    ASSERT_TRUE(RunUntilLevel(runtime));
    EXPECT_EQ(Lifecycle(),
              (std::vector<std::string>{"Before level unload (Level1)", "Before level load (Level2)",
                                        "After level load (Level2)"}));

    // A reload shows the load steps again, with no completion and no failure.
    WorldGraphManager::TryReloadLevel();
    ASSERT_TRUE(RunUntilLevel(runtime));
    EXPECT_EQ(Lifecycle(),
              (std::vector<std::string>{"Before level unload (Level2)", "Before level load (Level2)",
                                        "After level load (Level2)"}));

    // A failure of the sections manager: its own event, then the model's.
    Game::Scripts::Runtime::Level::SectionsManagerEvents::LevelFailed().Raise();
    events.InvokeLevelFail();
    EXPECT_EQ(Lifecycle(), (std::vector<std::string>{"Level failed (Level2)", "Level failed (Level2)"}));
    runtime.Shutdown();
}

} // namespace
