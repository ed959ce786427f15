#include <filesystem>

#include <gtest/gtest.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Support/TempStorage.h"

using namespace Tavrin::SceneManagement::Runtime;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

using BootSupport::RunUntilLevel;
using BootSupport::Settings;

namespace {

namespace fs = std::filesystem;

// The shipped content booted as the game program does, with its storage in a fresh folder.
class ShippedFlowTest : public ::testing::Test {
protected:
    static std::vector<std::string> LoadedPaths(const Engine::Runtime& runtime) {
        std::vector<std::string> out;
        for (const Engine::Scene& s : runtime.LoadedScenes()) {
            out.push_back(s.Path());
        }
        return out;
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"sceneflow"};
};

TEST_F(ShippedFlowTest, TheGameBootsThroughPreloadingAndTheStartSceneIntoTheFirstLevel) {
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(RunUntilLevel(runtime));
    EXPECT_EQ(LoadedPaths(runtime),
              (std::vector<std::string>{"Scenes/Preloading.json", "Scenes/Start.json",
                                        "Scenes/Environment.json", "Scenes/Level1.json"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Environment");
    EXPECT_EQ(runtime.Assets().Find<StringProperty>("levelprogress-loading-purpose")->Value(), "Ready");
    EXPECT_TRUE(runtime.FindSceneByName("Preloading").IsValid());
    // The chain of levels runs through the four shipped levels and back to the first.
    WorldGraphManager& manager = WorldGraphManager::CurrentManagerWithException();
    std::vector<std::string> chain;
    for (SceneHandle* handle : LinearResolver::CollectScenes(manager.CurrentGraph(), false)) {
        chain.push_back(handle->Name());
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4"}));
    // Content of areas this program does not link is not its concern.
    for (const std::string& error : log.Texts(Engine::LogType::Error)) {
        EXPECT_NE(error.find("unknown asset type"), std::string::npos) << error;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

} // namespace

namespace {

// One run of the game program: boot, complete the current level, move on, quit (which saves).
std::string RunOnce(const Engine::RuntimeSettings& settings, int completions) {
    Engine::Runtime runtime(settings);
    EXPECT_TRUE(runtime.Boot());
    std::string bootedInto;
    for (int done = 0; done < completions;) {
        for (int i = 0; i < 300 && !(WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading());
             ++i) {
            runtime.Step(1.0f / 60.0f);
        }
        if (!WorldGraphManager::Level().Loaded()) {
            ADD_FAILURE() << "no level loaded";
            break;
        }
        if (bootedInto.empty()) {
            bootedInto = WorldGraphManager::Level().Handle()->Name();
        }
        WorldGraphManager::TryCompleteLevel();
        if (++done < completions) {
            WorldGraphManager::TryLoadNextLevel();
        }
    }
    runtime.Shutdown();
    return bootedInto;
}

TEST_F(ShippedFlowTest, ProgressCarriesOverFromOneRunToTheNext) {
    EXPECT_EQ(RunOnce(Settings(), 1), "Level1");
    // The progress save is named by its authored ID, beside the static container.
    EXPECT_TRUE(fs::is_regular_file(storage.path / "saves" / "save" / "LEVEL_PROGRESS.save"));
    EXPECT_FALSE(fs::exists(storage.path / "saves" / "save" / ".save"));
    EXPECT_EQ(RunOnce(Settings(), 2), "Level2") << "the level after the completed one";
    EXPECT_EQ(RunOnce(Settings(), 1), "Level4");
    EXPECT_EQ(RunOnce(Settings(), 1), "Level1") << "completing the last level returns to the entry";
}

} // namespace
