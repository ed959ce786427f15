#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../App/LevelCompleter.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Support/TempStorage.h"

using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::SectionsManager;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// The shipped levels played through their sections managers, as the game program's autoplay plays them.
class LevelPlayBootTest : public ::testing::Test {
protected:
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    bool RunUntilLevel(Engine::Runtime& runtime) {
        for (int i = 0; i < 300; ++i) {
            runtime.Step(1.0f / 60.0f);
            if (WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading()) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Lifecycle() const {
        const std::string prefix = "LevelLifecycleLogger (LevelLifecycleLog): ";
        std::vector<std::string> out;
        for (const std::string& text : log.Texts(Engine::LogType::Log)) {
            if (text.starts_with(prefix)) {
                out.push_back(text.substr(prefix.size()));
            }
        }
        return out;
    }
    template <typename T>
    T ModelValue(Engine::Runtime& runtime, const char* id) {
        return runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelProperty<T>>(id)->Value();
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"level-play"};
};

TEST_F(LevelPlayBootTest, TheAutoplayPlaysEveryShippedLevelSectionBySectionToItsWin) {
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    std::vector<std::string> activated;
    LevelSection::sSectionActivated.Subscribe(&activated, [&](LevelSection& s) {
        activated.push_back(WorldGraphManager::Level().Handle()->Name() + "/" + s.Owner().Name());
    });
    std::vector<float> progressAtWin;
    std::vector<int> killsAtWin;
    WorldGraphManager::BeforeLevelCompletion().Subscribe(
        &progressAtWin,
        [&](WorldGraphManager*, Tavrin::SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
            progressAtWin.push_back(ModelValue<float>(runtime, "level-ui-progress"));
            killsAtWin.push_back(ModelValue<std::int32_t>(runtime, "level-kills"));
        });
    {
        LevelCompleter completer(3);
        for (int i = 0; i < 5000 && !runtime.QuitRequested(); ++i) {
            runtime.Step(1.0f / 60.0f);
            completer.Step(runtime);
        }
        EXPECT_TRUE(completer.Finished());
        EXPECT_FALSE(completer.Failed());
    }
    LevelSection::sSectionActivated.Unsubscribe(&activated);
    WorldGraphManager::BeforeLevelCompletion().Unsubscribe(&progressAtWin);
    EXPECT_EQ(activated, (std::vector<std::string>{"Level1/Section0", "Level1/Section1", "Level2/Section0",
                                                   "Level2/Section1", "Level3/Section0", "Level3/Section1",
                                                   "Level3/Section2"}));
    EXPECT_EQ(progressAtWin, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(killsAtWin, (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(ModelValue<std::int32_t>(runtime, "levelprogress-completed-levels-count"), 3);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    runtime.Shutdown();
}

TEST_F(LevelPlayBootTest, APlayerKilledWhoseReviveIsRejectedFailsTheLevelAndTheObserversLogIt) {
    using Game::Scripts::Runtime::Characters::Player;
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(RunUntilLevel(runtime));
    runtime.Step(1.0f / 60.0f);
    Tavrin::MVVM::Runtime::GameEventsInterface(
        runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model"))
        .InvokeLevelStart();
    runtime.Step(1.0f / 60.0f);
    Player* player = Player::Instance().GetValue().Get();
    ASSERT_NE(player, nullptr);
    const auto result = player->TakeDamage(
        Game::Scripts::Runtime::Damage::Infinity(&Game::Scripts::Runtime::DefaultDamageDealer::Instance()));
    EXPECT_TRUE(result.Successful);
    ASSERT_TRUE(player->Dead());
    player->RejectRevive();
    runtime.Step(1.0f / 60.0f);
    const std::vector<std::string> lifecycle = Lifecycle();
    ASSERT_GE(lifecycle.size(), 2u);
    EXPECT_EQ(lifecycle.back(), "Level failed (Level1)");
    EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "Level started (Level1)"), 1);
    EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "Before level completion (Level1)"), 0);
    EXPECT_EQ(ModelValue<std::int32_t>(runtime, "levelprogress-completed-levels-count"), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    runtime.Shutdown();
}

} // namespace
