/*
 * Runs three levels from boot to quit and checks when the transition screen covers a load and when
 * it goes down again. Two records are kept: a load listener notes each level's name with the
 * screen's state at that moment, and the frame loop notes how many loads had happened whenever the
 * screen dropped. Comparing both lists whole checks the order as well as the count.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../App/LevelCompleter.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"
#include "Sdk/ScreenTransitions/TransitionAnimator.h"
#include "Support/TempStorage.h"

using Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition;
using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// The shipped start scene's transition screen, driven as the game program's level completer drives it.
TEST(LevelTransitionBootTest, CompletedLevelsLoadTheNextBehindTheScreenWhichEndsHiddenEachTime) {
    Engine::LogCapture log;
    TestSupport::TempStorage storage{"level-transition"};
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(settings);
    ASSERT_TRUE(runtime.Boot());

    std::vector<std::string> loads;
    // The address of loads is the subscription key, and the same address must be passed to
    // Unsubscribe. The listener captures locals by reference, so it has to be removed before they
    // go out of scope.
    WorldGraphManager::Level().AfterLoad.Subscribe(
        &loads, [&](WorldGraphManager*, SceneHandle* h, Engine::Scene) {
            const auto* transition = WorldGraphWithTransition::Instance();
            const bool up = transition && transition->Screen() && transition->Screen()->IsScreenOn();
            loads.push_back(h->Name() + (up ? " covered" : " uncovered"));
        });
    LevelCompleter completer(3);
    std::vector<int> hiddenAfter; // how many loads had been seen each time the screen went down
    const auto screenUp = [] {
        const auto* transition = WorldGraphWithTransition::Instance(); // there once the start scene is
        return transition && transition->Screen() && transition->Screen()->IsScreenOn();
    };
    bool wasUp = false;
    // At most 3000 steps, or 50 s of game time, so a run that gets stuck ends and fails the quit
    // check below.
    for (int i = 0; i < 3000 && !runtime.QuitRequested(); ++i) {
        runtime.Step(1.0f / 60.0f);
        // Counts the change from up to down, not each frame spent down. With Level1 and Level2
        // loaded, the first drop records 2; after Level3 the next records 3.
        if (wasUp && !screenUp()) {
            hiddenAfter.push_back(static_cast<int>(loads.size()));
        }
        // Looked at before the completer, which may take the screen up again in the same frame.
        completer.Step(runtime);
        // Sampled after the completer, so a screen it raises in this frame counts as up when the
        // next frame looks for a drop.
        wasUp = screenUp();
    }
    WorldGraphManager::Level().AfterLoad.Unsubscribe(&loads);
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_EQ(loads, (std::vector<std::string>{"Level1 uncovered", "Level2 covered", "Level3 covered"}));
    EXPECT_EQ(hiddenAfter, (std::vector<int>{2, 3})) << "down again after each covered load";
    ASSERT_NE(WorldGraphWithTransition::Instance(), nullptr) << "the start scene holds the level runner";
    ASSERT_NE(WorldGraphWithTransition::Instance()->Screen(), nullptr);
    EXPECT_FALSE(WorldGraphWithTransition::Instance()->Screen()->IsScreenOn());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

} // namespace
