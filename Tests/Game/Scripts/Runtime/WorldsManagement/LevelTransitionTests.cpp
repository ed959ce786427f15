/*
 * Runs level loads behind a fading transition screen and checks the order of the two. The fixture
 * builds a persistent screen and the runner that uses it; the runner shows the screen, performs a
 * load action once the effect has covered the view, and hides the screen again after the load or
 * when no load began. Tests that need a level call Start first, which leaves Level1 loaded. Time
 * then moves in fixed steps, and Settle waits until loading has ended and the screen is down. The
 * level manager, its events and the time scale are static, so tests undo what they change there.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/WorldGraphProjectSettings.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/2_SceneManagement/SceneFlowTestSupport.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphEventWithTransitionInvokeButton.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldsManager.h"
#include "Sdk/ScreenTransitions/TransitionAnimator.h"
#include "Sdk/ScreenTransitions/TransitionProfile.h"

namespace {

using Game::Scripts::Runtime::UI::TransitionFadeScreen;
using Game::Scripts::Runtime::WorldsManagement::WorldGraphEventWithTransitionInvokeButton;
using Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition;
using Game::Scripts::Runtime::WorldsManagement::WorldsManager;
using Sdk::ScreenTransitions::TransitionAnimator;
using Sdk::ScreenTransitions::TransitionProfile;
using namespace Tavrin::SceneManagement::Runtime;

// The start scene of the flow content with a transition screen (show 0.5 s, hide 0.3 s) and the
// level runner kept across loads, as the game's start scene holds them.
class LevelTransitionTest : public SceneFlowTests::RuntimeTest {
protected:
    // Content must be loaded before the assets can be looked up by id, and the tween engines must
    // exist before the screen runs its first effect.
    LevelTransitionTest() : RuntimeTest(TV_TEST_DATA_DIR "/Game/Scripts/Runtime/WorldsManagement") {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        EXPECT_TRUE(runtime.LoadContent());
        manager = Asset<WorldGraphManager>("m-levels");
        show = Asset<TransitionProfile>("profile-show");
        hide = Asset<TransitionProfile>("profile-hide");

        auto* root = Engine::SceneObject::Create("Transition");
        // Start loads its scene in Single mode, which would otherwise remove the screen and the
        // runner together with the old scene.
        root->KeepAcrossLoads();
        // Both components are added and configured while the root is inactive, so that they wake
        // with their setup complete when it is activated at the end.
        root->SetActive(false);
        canvas = Engine::SceneObject::Create("Canvas", root)->AddComponent<Engine::Canvas>();
        image = Engine::SceneObject::Create("Image", &canvas->Owner());
        loading = Engine::SceneObject::Create("Loading", &canvas->Owner());
        animator = image->AddComponent<TransitionAnimator>();
        screen = root->AddComponent<TransitionFadeScreen>();
        TransitionFadeScreen::Setup setup;
        setup.parentCanvas = canvas;
        setup.transitionAnimator = animator;
        setup.showProfile = show;
        setup.hideProfile = hide;
        setup.transitionImage = image;
        setup.parentLoading = loading;
        screen->Configure(setup);
        runner = root->AddComponent<WorldGraphWithTransition>();
        runner->SetScreen(screen);
        root->SetActive(true);
    }
    // One test sets the scale to 0. The value is static, so without this reset the tests after it
    // would run with time stopped.
    ~LevelTransitionTest() override { Engine::Time::SetScale(1); }

    // Init follows the load because the start scene has to be there first. Settle then waits for
    // the first level, so callers can expect Level1 on return.
    void Start() {
        runtime.LoadScene("Scenes/Start.json", Engine::SceneLoadMode::Single);
        SceneManager::Init();
        Settle();
    }
    // Steps until no load runs and the screen is down, at most five seconds.
    void Settle() {
        // The step comes before the check, so a load or a show that begins on the next frame gets
        // its chance to start. 250 steps of 0.02 s make the five seconds.
        for (int i = 0; i < 250; ++i) {
            runtime.Step(0.02f);
            if (!WorldGraphManager::IsLoading() && !screen->IsScreenOn()) {
                return;
            }
        }
        // FAIL leaves this helper but not the test that called it, which goes on to its own
        // checks.
        FAIL() << "the load or the screen did not settle";
    }
    // Gives an empty name both when there is no level and while one is still loading, so a name
    // means that the level is ready.
    std::string LevelName() const {
        SceneHandle* h = WorldGraphManager::Level().Handle();
        return h && WorldGraphManager::Level().Loaded() ? h->Name() : "";
    }

    WorldGraphManager* manager = nullptr;
    TransitionProfile* show = nullptr;
    TransitionProfile* hide = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::SceneObject* image = nullptr;
    Engine::SceneObject* loading = nullptr;
    TransitionAnimator* animator = nullptr;
    TransitionFadeScreen* screen = nullptr;
    WorldGraphWithTransition* runner = nullptr;
};

TEST_F(LevelTransitionTest, ScreenShowsEffectThenLoadingAndHidesInReverseInRealTime) {
    EXPECT_FALSE(screen->IsScreenOn()) << "switched off when created";
    EXPECT_FALSE(canvas->Enabled());
    // With the scale at 0 any progress below must come from unscaled time.
    Engine::Time::SetScale(0); // the effect ignores the time scale
    int shown = 0, hidden = 0;
    screen->Show([&] { ++shown; });
    EXPECT_TRUE(screen->IsScreenOn());
    EXPECT_TRUE(image->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(animator->Profile(), show);
    EXPECT_FLOAT_EQ(animator->Progress(), 0);
    // One step of 0.1 s out of 0.5 s gives 0.2. The four steps that follow reach 0.5 s in total
    // and complete the show.
    Frames(1, 0.1f);
    EXPECT_NEAR(animator->Progress(), 0.2f, 1e-4f) << "linear over the show profile's 0.5 s";
    Frames(4, 0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(image->ActiveSelf());

    // The loading part goes away first and the effect image returns, the mirror image of the show.
    screen->Hide([&] { ++hidden; });
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_TRUE(image->ActiveSelf());
    EXPECT_EQ(animator->Profile(), hide);
    Frames(1, 0.1f);
    EXPECT_NEAR(animator->Progress(), 1.0f / 3.0f, 1e-4f) << "linear over the hide profile's 0.3 s";
    EXPECT_TRUE(screen->IsScreenOn());
    // With the step before, this makes 0.4 s for a 0.3 s effect, so rounding in the summed steps
    // cannot leave the hide unfinished.
    Frames(3, 0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen->IsScreenOn());
    // Hiding must not call the show's callback a second time.
    EXPECT_EQ(shown, 1);
}

TEST_F(LevelTransitionTest, NextLevelLoadsBehindTheScreenWhichHidesAFrameAfterTheLoad) {
    Start();
    ASSERT_EQ(LevelName(), "Level1");
    std::vector<std::string> seen;
    std::int64_t afterLoadFrame = -1;
    WorldGraphManager::Level().BeforeUnload.Subscribe(this, [&](WorldGraphManager*, SceneHandle*) {
        // The cast cuts off decimals, so 0.999 would be recorded as 99. The expected 100 therefore
        // means that the effect was complete when the unload began.
        seen.push_back(std::string("unload, screen ") + (screen->IsScreenOn() ? "on" : "off") + ", effect " +
                       std::to_string(static_cast<int>(animator->Progress() * 100)));
    });
    WorldGraphManager::Level().AfterLoad.Subscribe(
        this, [&](WorldGraphManager*, SceneHandle* h, Engine::Scene) {
            afterLoadFrame = Engine::Time::Frame();
            seen.push_back("loaded " + h->Name() + ", screen " + (screen->IsScreenOn() ? "on" : "off"));
        });

    WorldGraphWithTransition::LoadNextLevel();
    // Ten steps make 0.2 s, well inside the 0.5 s show, so the effect is still running here.
    Frames(10, 0.02f);
    EXPECT_TRUE(seen.empty()) << "nothing unloads before the effect has covered the screen";
    EXPECT_EQ(LevelName(), "Level1");

    std::int64_t hideFrame = -1;
    for (int i = 0; i < 250 && hideFrame < 0; ++i) {
        // Sampled on both sides of the step, so the frame in which the loading part switches off
        // is caught exactly. Before it has appeared the condition stays false, and the loop goes
        // on until the hide or the step limit.
        const bool loadingShown = loading->ActiveSelf();
        runtime.Step(0.02f);
        if (loadingShown && !loading->ActiveSelf()) {
            hideFrame = Engine::Time::Frame();
        }
    }
    EXPECT_EQ(hideFrame, afterLoadFrame + 1) << "the hide starts the frame after the after-load";
    Settle();
    // The full list also shows that there was one unload and one load, with the screen up for
    // both.
    EXPECT_EQ(seen, (std::vector<std::string>{"unload, screen on, effect 100", "loaded Level2, screen on"}));
    EXPECT_EQ(LevelName(), "Level2");
    EXPECT_FALSE(screen->IsScreenOn());
    // The lambdas capture locals of this test by reference and the events are static, so they must
    // be removed before the test body ends.
    WorldGraphManager::Level().BeforeUnload.Unsubscribe(this);
    WorldGraphManager::Level().AfterLoad.Unsubscribe(this);
}

TEST_F(LevelTransitionTest, ReloadRunsBehindTheScreen) {
    Start();
    int reloads = 0;
    WorldGraphManager::BeforeLevelReload().Subscribe(this,
                                                     [&](WorldGraphManager*, SceneHandle*, Engine::Scene) {
                                                         EXPECT_TRUE(screen->IsScreenOn());
                                                         ++reloads;
                                                     });
    WorldGraphWithTransition::ReloadLevel();
    Settle();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(LevelName(), "Level1");
    EXPECT_FALSE(screen->IsScreenOn());
    WorldGraphManager::BeforeLevelReload().Unsubscribe(this);
}

// The screen must not stay up when its action loads nothing; each case runs after the previous.
TEST_F(LevelTransitionTest, ActionThatStartsNoLoadHidesTheScreenAgain) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> action;
        const char* levelAfter;
    };
    const auto none = [] {};
    // The level carries over from row to row. It is empty at first, since nothing is loaded; the
    // second row starts at Level1 and moves to Level2; the third has nowhere to go and stays
    // there; the fourth loads Level1 directly; the last leaves it alone.
    const std::vector<Case> cases = {
        {"no current manager", none, &WorldGraphManager::TryReloadLevel, ""},
        {"a real load first", [this] { Start(); }, &WorldGraphManager::TryLoadNextLevel, "Level2"},
        {"no next level", none, &WorldGraphManager::TryLoadNextLevel, "Level2"},
        {"a load refused while another runs", none,
         [this] {
             // The direct load is still running when the reload is asked for, so the reload is
             // refused. The screen must then wait for the load that does run, which ends on
             // Level1.
             manager->LoadLevel(Asset<SceneHandle>("h-level1"));
             WorldGraphManager::TryReloadLevel();
         },
         "Level1"},
        {"an action that does nothing", none, none, "Level1"},
    };
    for (const Case& c : cases) {
        c.before();
        log.Clear();
        // The screen is up as soon as this call returns, whatever the action later does or fails
        // to do.
        WorldGraphWithTransition::ShowAndWaitLevel(c.action);
        EXPECT_TRUE(screen->IsScreenOn()) << c.name;
        Settle();
        EXPECT_FALSE(screen->IsScreenOn()) << c.name;
        EXPECT_FALSE(loading->ActiveSelf()) << c.name;
        EXPECT_EQ(LevelName(), c.levelAfter) << c.name;
    }
}

TEST_F(LevelTransitionTest, NoLoadIsLogged) {
    // Start is not called, so there is no current manager to reload and the runner has to report
    // that nothing began.
    WorldGraphWithTransition::ReloadLevel();
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "started no load"));
    EXPECT_FALSE(screen->IsScreenOn());
}

TEST_F(LevelTransitionTest, WorldsManagerLoadsTheManagersSavedLevel) {
    // The manager takes the level to open from this saved property, so the test lands on Level2
    // without passing through Level1. Start is not needed: LoadManager makes the manager current
    // itself.
    Asset<Tavrin::MVVM::Runtime::Members::StringProperty>("prop-next")->SetValue(std::string("guid-level2"));
    auto* object = Engine::SceneObject::Create("Worlds");
    auto* worlds = object->AddComponent<WorldsManager>();
    worlds->LoadManager(manager);
    Frames(1, 0.02f);
    EXPECT_TRUE(screen->IsScreenOn());
    Settle();
    EXPECT_EQ(LevelName(), "Level2");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(WorldGraphManager::CurrentManager(), manager);
    EXPECT_FALSE(screen->IsScreenOn());
}

class TransitionButtonTest : public LevelTransitionTest {
protected:
    WorldGraphEventWithTransitionInvokeButton*
    MakeButton(WorldGraphEventWithTransitionInvokeButton::Type type) {
        auto* object = Engine::SceneObject::Create(std::string("button"));
        // The buttons are created before Start in the test below and must survive its Single load.
        // They stay inactive until the type is set, so that they read the right one when they
        // wake.
        object->KeepAcrossLoads();
        object->SetActive(false);
        auto* button = object->AddComponent<WorldGraphEventWithTransitionInvokeButton>();
        button->SetEventType(type);
        object->SetActive(true);
        return button;
    }
    // MakeButton adds no canvas group, so it must come with the button component; the pointer is
    // dereferenced on that condition.
    static Engine::CanvasGroup& Group(WorldGraphEventWithTransitionInvokeButton* b) {
        return *b->GetComponent<Engine::CanvasGroup>();
    }
    // Folds both visible properties into one string. Alpha 0.5 prints as "0.500000" and is cut to
    // "0.5", so a usable button reads "on 1.0" and a dimmed one "off 0.5".
    static std::string State(WorldGraphEventWithTransitionInvokeButton* b) {
        return std::string(Group(b).Interactable() ? "on " : "off ") +
               std::to_string(Group(b).Alpha()).substr(0, 3);
    }
};

TEST_F(TransitionButtonTest, StateFollowsTheManagerTheLoadAndTheNextLevel) {
    using T = WorldGraphEventWithTransitionInvokeButton::Type;
    auto* reload = MakeButton(T::Reload);
    auto* next = MakeButton(T::LoadNext);
    EXPECT_EQ(State(reload), "off 0.5") << "no current manager";
    reload->GetComponent<Engine::Button>()
        ->onClick(); // the dimmed button cannot be clicked; its handler still guards
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "current manager is null"));
    EXPECT_FALSE(screen->IsScreenOn()) << "nothing to cover";

    Start();
    EXPECT_EQ(State(reload), "on 1.0");
    EXPECT_EQ(State(next), "on 1.0");

    // Click returns whether the button took it, so the assert also confirms that the button was
    // interactable.
    ASSERT_TRUE(next->GetComponent<Engine::Button>()->Click());
    bool dimmedWhileLoading = false;
    for (int i = 0; i < 250 && LevelName() != "Level2"; ++i) {
        runtime.Step(0.02f);
        // Collected with |= because the dimmed state lasts only while the level loads and is gone
        // again after Settle.
        dimmedWhileLoading |= WorldGraphManager::Level().Loading() && State(reload) == "off 0.5";
    }
    EXPECT_TRUE(dimmedWhileLoading);
    Settle();
    EXPECT_EQ(LevelName(), "Level2");
    EXPECT_EQ(State(reload), "on 1.0");
    EXPECT_EQ(State(next), "off 0.5") << "the last level has no next level";
}

} // namespace

namespace {

TEST_F(LevelTransitionTest, RunnerDestroyedWhileTheScreenShowsRunsNothing) {
    auto* other = Engine::SceneObject::Create("Runner");
    other->SetActive(false);
    auto* second = other->AddComponent<WorldGraphWithTransition>();
    second->SetScreen(screen);
    // Activation makes this runner the current instance in place of the fixture's, although both
    // use the same screen.
    other->SetActive(true);
    ASSERT_EQ(WorldGraphWithTransition::Instance(), second);
    bool ran = false;
    WorldGraphWithTransition::ShowAndWaitLevel([&] { ran = true; });
    // Destroyed right after the show began, long before the action is due.
    Engine::Destroy(other);
    // 40 steps make 0.8 s, beyond the 0.5 s show, so an action still pending would have run by
    // now.
    Frames(40, 0.02f);
    EXPECT_FALSE(ran);
    // The fixture's runner is still alive, but it does not become the instance again.
    EXPECT_EQ(WorldGraphWithTransition::Instance(), nullptr);
}

} // namespace
