/*
 * Exercises two ways to drive the level manager by hand: event buttons with a canvas group, and a
 * debug overlay drawn by the GUI system. The fixture lists one manager in the settings, and Start
 * followed by Settle brings it to a loaded Level1. Button state is read from the canvas group, and
 * clicks are judged by the completion count and the level slot. The overlay is checked through its
 * last drawn frame and through the log lines it writes as the workflow events arrive.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Gui.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Debug/WorldGraphManagerGUI.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/UI/WorldGraphEventInvokeButton.h"
#include "SceneFlowFixtures.h"

using namespace Tavrin::SceneManagement::Runtime;
using Game::Scripts::Runtime::WorldGraphEventInvokeButton;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Strings = std::vector<std::string>;

namespace {

class WorldGraphControlsTest : public SceneFlowTests::StartupTest {
protected:
    WorldGraphControlsTest() {
        manager = Asset<WorldGraphManager>("m-levels");
        settings->EditManagers() = {manager};
    }
    WorldGraphEventInvokeButton* MakeButton(WorldGraphEventInvokeButton::Type type) {
        auto* object = Engine::SceneObject::Create(std::string("button"));
        // Keeps the button alive through the scene loads that follow.
        object->KeepAcrossLoads();
        // The type is set while the object is inactive, so the button already has it when the
        // object is activated.
        object->SetActive(false);
        auto* button = object->AddComponent<WorldGraphEventInvokeButton>();
        button->SetEventType(type);
        object->SetActive(true);
        return button;
    }
    static Engine::CanvasGroup& Group(WorldGraphEventInvokeButton* b) {
        return *b->GetComponent<Engine::CanvasGroup>();
    }
    static bool On(WorldGraphEventInvokeButton* b) {
        return Group(b).Interactable() && Group(b).Alpha() == 1.0f;
    }
    // Both signs are required, so a button that changed in one respect only is neither On nor
    // Dimmed.
    static bool Dimmed(WorldGraphEventInvokeButton* b) {
        return !Group(b).Interactable() && Group(b).Alpha() == b->DisabledAlpha();
    }
    // Steps at least one frame and at most 50 frames of 0.02 s, one second in all, until no load
    // runs and the level slot is loaded. FAIL leaves only this helper, so the calling test goes on
    // after a timeout.
    void Settle() {
        for (int i = 0; i < 50; ++i) {
            runtime.Step(0.02f);
            if (!WorldGraphManager::IsLoading() && WorldGraphManager::Level().Loaded()) {
                return;
            }
        }
        FAIL() << "no level loaded";
    }
    WorldGraphManager* manager = nullptr;
};

TEST_F(WorldGraphControlsTest, ButtonsAreDimmedWhileALevelLoadsAndWhenTheyHaveNothingToDo) {
    using T = WorldGraphEventInvokeButton::Type;
    auto* reload = MakeButton(T::Reload);
    auto* next = MakeButton(T::LoadNext);
    auto* complete = MakeButton(T::Complete);
    auto* previous = MakeButton(T::LoadPrevious);
    EXPECT_TRUE(Dimmed(reload)) << "no current manager";
    EXPECT_EQ(reload->DisabledAlpha(), 0.5f);

    Start();
    Settle();
    EXPECT_TRUE(On(reload));
    EXPECT_TRUE(On(next));
    EXPECT_TRUE(On(complete));
    EXPECT_TRUE(Dimmed(previous)) << "the entry level has no previous level";

    manager->LoadLevel(Asset<SceneHandle>("h-level3"));
    // The unload runs first; the level's before-load comes with the next frames.
    for (int i = 0; i < 3 && !WorldGraphManager::Level().Loading(); ++i) {
        runtime.Step(0.02f);
    }
    ASSERT_TRUE(WorldGraphManager::Level().Loading());
    // A running load outranks the neighbours: next and previous are dimmed here whatever the graph
    // offers.
    for (auto* b : {reload, next, complete, previous}) {
        EXPECT_TRUE(Dimmed(b));
    }
    Settle();
    EXPECT_TRUE(On(reload));
    EXPECT_TRUE(Dimmed(next)) << "the last level has no next level";
    EXPECT_TRUE(On(previous));
}

TEST_F(WorldGraphControlsTest, AClickActsThroughTheCurrentManager) {
    auto* complete = MakeButton(WorldGraphEventInvokeButton::Type::Complete);
    // Call goes past the dimmed state, so it reaches the manager check and logs that there is
    // none; a click on the same button is refused.
    complete->Call();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log,
                     "<b>WorldGraphEventInvokeButton</b>: can't invoke event, current manager is null"));
    EXPECT_FALSE(complete->GetComponent<Engine::Button>()->Click()) << "dimmed buttons take no clicks";

    Start();
    Settle();
    EXPECT_TRUE(complete->GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(Asset<IntProperty>("prop-completed")->Value(), 1);

    // Made after the level has loaded, so it must come up enabled without having seen a load
    // event; a dimmed button would ignore the click and Level2 would not load.
    auto* next = MakeButton(WorldGraphEventInvokeButton::Type::LoadNext);
    next->GetComponent<Engine::Button>()->Click();
    Settle();
    EXPECT_EQ(WorldGraphManager::Level().Handle(), Asset<SceneHandle>("h-level2"));
}

TEST_F(WorldGraphControlsTest, TheOverlayDrawsItsColumnAndLogsTheWorkflow) {
    auto* object = Engine::SceneObject::Create("overlay");
    object->KeepAcrossLoads();
    object->AddComponent<Debug::WorldGraphManagerGUI>();
    Start();
    Settle();
    // Draws one more frame, so the labels show the settled state.
    runtime.Step(0.02f);

    const auto& elements = runtime.System<Engine::GuiSystem>().LastFrame();
    ASSERT_EQ(elements.size(), 8u);
    Strings texts;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        texts.push_back(elements[i].text);
        // Rows are 110 apart and 100 high, leaving a gap of 10; the fourth, i = 3, starts at 160 +
        // 330 = 490.
        EXPECT_EQ(elements[i].rect.y, 160.0f + 110.0f * static_cast<float>(i));
        EXPECT_EQ(elements[i].rect.x, 50.0f);
        EXPECT_EQ(elements[i].rect.width, 800.0f);
        EXPECT_EQ(elements[i].rect.height, 100.0f);
        EXPECT_EQ(elements[i].style.fontSize, 36.0f);
    }
    // Level1 has no environment, so both environment labels end after their prefix.
    EXPECT_EQ(texts, (Strings{"Load next", "Reload", "Complete", "Loaded level scene: Level1",
                              "Loaded level handle: Level1", "Loaded environment scene: ",
                              "Loaded environment handle: ", "Current graph manager: LevelsManager"}));
    EXPECT_EQ(elements[0].kind, Engine::GuiElementKind::Button);
    EXPECT_EQ(elements[3].kind, Engine::GuiElementKind::Label);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "<b><color=yellow>LevelsManager</color></b>: Before level loaded. "
                             "Handle Level1 (Tavrin.SceneManagement.Runtime.SceneHandle)"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "<b><color=yellow>LevelsManager</color></b>: After level loaded. "
                             "Handle Level1 (Tavrin.SceneManagement.Runtime.SceneHandle), "
                             "scene Level1"));

    ASSERT_TRUE(runtime.System<Engine::GuiSystem>().ClickButton("Complete"));
    // One step lets the overlay draw again and act on the click.
    runtime.Step(0.02f);
    EXPECT_EQ(Asset<IntProperty>("prop-completed")->Value(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "After level completed. Handle Level1"));

    ASSERT_TRUE(runtime.System<Engine::GuiSystem>().ClickButton("Load next"));
    runtime.Step(0.02f);
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Before environment loaded. Handle Env"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "After environment loaded. Handle Env"));

    // Switched off, it logs nothing more.
    object->SetActive(false);
    // Emptied so that lines from the Complete click above cannot count.
    log.Clear();
    WorldGraphManager::TryCompleteLevel();
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "Before level completed"));
}

} // namespace
