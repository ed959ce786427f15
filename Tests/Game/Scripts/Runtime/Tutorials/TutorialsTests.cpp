/*
 * Runs the tutorials in a live runtime: shot-driven hints that stop time, aim markers, a world
 * hint, the stored done state and a button hint lifted above a dim layer. Shot tutorials stop time
 * through a lock on the shared SlowMotion state, so the tests watch both the tutorial's own hold
 * and the global time scale. Most objects are built inactive, filled in and then activated, so
 * that their components find the references set when they wake. Tests that touch stored progress
 * call Saves() first, because it goes through the static save container.
 */
#include <atomic>
#include <filesystem>
#include <limits>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Engine.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"
#include "Framework/2_Modules/0_MVVM/MVVMTestSupport.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"
#include "Game/Scripts/Runtime/Tutorials/BossTutorial.h"
#include "Game/Scripts/Runtime/Tutorials/DynamicAimTutorial.h"
#include "Game/Scripts/Runtime/Tutorials/EnemyAimTutorialStage.h"
#include "Game/Scripts/Runtime/Tutorials/LevelElementAimTutorialStage.h"
#include "Game/Scripts/Runtime/Tutorials/LevelElementTutorialPoint.h"
#include "Game/Scripts/Runtime/Tutorials/StartTutorial.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholder.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholderButton.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialSaveState.h"
#include "Game/Scripts/Runtime/Tutorials/WorldTargetTutorial.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfConstructor.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfElements.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfValueRef.h"
#include "Sdk/Localization/LocalizationParamsManager.h"

using namespace MVVMTests;
using namespace Game::Scripts::Runtime::Tutorials;
using Game::Scripts::Runtime::Characters::PlayerWeaponController;
using Game::Scripts::Runtime::Slowmo::SlowMotion;
using Game::Scripts::Runtime::UI::HideIfConstructor;
using Tavrin::Components::Runtime::Menu;
using Tavrin::Saving::Runtime::SaveSystem;
namespace fs = std::filesystem;

namespace {

// Owns a storage folder of its own and resets the global time scale and platform paths, which
// would otherwise pass from one test to the next.
class TutorialsTest : public ModelTest {
protected:
    TutorialsTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        Engine::Time::SetScale(1);
        static std::atomic<int> counter{0};
        // Process id plus counter makes the folder unique among tests and parallel processes.
        storage = fs::temp_directory_path() /
                  ("tv-tutorials-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(storage);
        fs::create_directories(storage);
        Engine::Platform::SetPersistentDataPath(storage);
        level = Member<IntProperty>(Model("Progress"), "Level", "g-level");
    }
    ~TutorialsTest() override {
        Engine::Time::SetScale(1);
        std::error_code ec;
        fs::remove_all(storage, ec);
        Engine::Platform::Reset();
    }

    // The default step is 0.02 s, so Frames(10) is 0.2 s of real time; the delays in the tests are
    // counted in these steps.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    // A save system whose static container loads from the storage folder.
    SaveSystem& Saves() {
        auto* system = runtime.Assets().Create<SaveSystem>("SaveSystem");
        // After Init the tests reach the values through the static SaveSystem::Container().
        system->Init();
        return *system;
    }
    // Raises the static shot request directly, so no player or weapon is needed.
    static void Shot() { PlayerWeaponController::ShootRequested.Raise(); }

    // An open menu holding the tutorial and its stages; the tutorial runs once activated.
    template <typename T>
    T& Tutorial(int stages) {
        // Returns with the object still inactive, so that the caller can set stages, delays and
        // level before switching it on.
        auto* root = Engine::SceneObject::Create("Hint");
        root->SetActive(false);
        menu = root->AddComponent<Menu>();
        auto* t = root->AddComponent<T>();
        t->SetMenu(menu);
        // The parameter hides the member of the same name, hence this->. Clearing drops pointers
        // to the stages of an earlier tutorial.
        this->stages.clear();
        for (int i = 0; i < stages; ++i) {
            this->stages.push_back(Engine::SceneObject::Create("Stage" + std::to_string(i + 1), root));
        }
        return *t;
    }
    // Builds a two-stage start tutorial that shows while the level number is at most
    // activeUponLevel. It is switched on here, but the test still has to call OnActivation to
    // begin it.
    StartTutorial& Start(int activeUponLevel) {
        StartTutorial& t = Tutorial<StartTutorial>(2);
        t.SetStages(stages[0], stages[1]);
        Property<int> number;
        // The tutorial reads the level through this reference, so the tests steer it by setting
        // level.
        number.SetReference(level);
        t.LevelNumber() = number;
        t.SetActiveUponLevel(activeUponLevel);
        // Default tween data stops time at once; a test that wants an eased stop replaces it
        // before OnActivation.
        Tavrin::Tweening::Runtime::BaseTweenData at_once;
        t.SetTimeStop(at_once);
        t.Owner().SetActive(true);
        return t;
    }
    // The first delay, before stage 1, is 0; between is the game time from one stage's shot to the
    // next stop.
    BossTutorial& Boss(int stageCount, float between = 0.3f) {
        BossTutorial& t = Tutorial<BossTutorial>(stageCount);
        t.SetStages(stages);
        t.SetDelays(0, between);
        t.Owner().SetActive(true);
        return t;
    }
    // Counts from 0, whereas CurrentStage() counts from 1: CurrentStage() == 2 goes with
    // StageShown(1).
    bool StageShown(int i) const { return stages[static_cast<std::size_t>(i)]->ActiveSelf(); }

    fs::path storage;
    IntProperty* level;
    Menu* menu = nullptr;
    // Holds the stages of the tutorial built last.
    std::vector<Engine::SceneObject*> stages;
};

// One gate decision: which tutorial, the number it looks at, and whether it should show.
struct GateCase {
    const char* tutorial;
    int levelOrStored; // the level number; for the boss, the stored count (none: int max)
    bool shown;
};

// The start tutorial shows up to and including level 3. The boss tutorial compares the
// completed-levels count, 0 here, with the stored one: it shows with 0 or 5 stored, or nothing
// stored, and stays away with -1.
TEST_F(TutorialsTest, TheTutorialGatesShowByLevelNumberAndStoredCount) {
    Saves();
    // Stands for "nothing stored", as opposed to a stored 0.
    const int none = std::numeric_limits<int>::max();
    const GateCase cases[] = {
        {"start", 0, true},   {"start", 1, true}, {"start", 3, true}, {"start", 4, false},
        {"boss", none, true}, {"boss", 0, true},  {"boss", 5, true},  {"boss", -1, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tutorial << " " << c.levelOrStored);
        ShotTutorial* tutorial = nullptr;
        if (std::string(c.tutorial) == "start") {
            level->SetValue(c.levelOrStored);
            tutorial = &Start(3);
        } else {
            // No world graph manager: the completed-levels count is 0.
            if (c.levelOrStored == none) {
                SaveSystem::Container()->DeleteValue("BossTutorial_boss");
            } else {
                SaveSystem::Container()->SetInt("BossTutorial_boss", c.levelOrStored);
            }
            tutorial = &Boss(1);
        }
        // The gate is decided here, so level number and stored value have to be in place before.
        tutorial->OnActivation();
        EXPECT_EQ(tutorial->Active(), c.shown);
        EXPECT_EQ(StageShown(0), c.shown);
        EXPECT_EQ(menu->IsOpen(), c.shown) << "a tutorial that does not run closes its menu";
        EXPECT_EQ(SlowMotion::Paused(), c.shown);
        // Destroys a tutorial that may still hold its lock; the lock must go with it, or time
        // would stay stopped for the next case.
        Engine::Destroy(&tutorial->Owner());
        Frames(1);
        EXPECT_FALSE(SlowMotion::Paused()) << "a tutorial that goes lets time go";
    }
    // The stored count comes first and the completed count second: equal still shows, one level
    // more does not.
    EXPECT_TRUE(BossTutorial::ShowsAt(5, 5));
    EXPECT_FALSE(BossTutorial::ShowsAt(5, 6));
}

TEST_F(TutorialsTest, TheStartTutorialStopsTimeThroughALockThatAnAdsLockNeitherUndoesNorIsUndoneBy) {
    level->SetValue(1);
    StartTutorial& t = Start(3);
    // Its address serves as the ad's lock, separate from the tutorial's own.
    int ad = 0;
    t.OnActivation();
    EXPECT_TRUE(t.HoldsTime());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    // An ad opens and closes over the paused tutorial: time stays stopped.
    SlowMotion::AddTimeLocker(&ad);
    SlowMotion::RemoveTimeLocker(&ad);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_TRUE(StageShown(0));

    // The shot resumes the tutorial's hold while an ad holds its own: time stays stopped for the ad.
    SlowMotion::AddTimeLocker(&ad);
    // The shot moves on to stage 2 and gives up the tutorial's lock, so HoldsTime() turns false
    // while the scale stays 0.
    Shot();
    EXPECT_EQ(t.CurrentStage(), 2);
    EXPECT_TRUE(StageShown(1));
    EXPECT_FALSE(t.HoldsTime());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    SlowMotion::RemoveTimeLocker(&ad);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // Cleared so that the line looked for below comes from the second shot, which ends the
    // tutorial.
    log.Clear();
    Shot();
    EXPECT_FALSE(t.Active());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "StartTutorial (Hint): done"));
    // A shot after the end must neither stop time again nor change the scale.
    Shot();
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(TutorialsTest, TheStartTutorialsEasedStopEndsInItsLockAndAShotBeforeItsEndLetsTheGameRun) {
    level->SetValue(1);
    StartTutorial& t = Start(3);
    Tavrin::Tweening::Runtime::BaseTweenData eased;
    eased.duration = 0.5f;
    eased.ease = Tavrin::Tweening::Runtime::EaseAggregator::Linear();
    // Replaces the immediate stop set by Start(), before OnActivation begins to use it.
    t.SetTimeStop(eased);
    t.OnActivation();
    EXPECT_FALSE(t.HoldsTime());
    // After 0.2 of 0.5 s a linear fall from 1 to 0 stands at 0.6, which the two bounds enclose
    // with room for a few frames.
    Frames(10); // 0.2 s of real time
    EXPECT_LT(Engine::Time::Scale(), 0.8f);
    EXPECT_GT(Engine::Time::Scale(), 0.4f);
    // The total is 0.6 s, past the 0.5 s curve, so the tutorial has changed from easing to holding
    // its lock.
    Frames(20);
    EXPECT_TRUE(t.HoldsTime()) << "the curve ends in the lock";
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Shot();
    EXPECT_EQ(Engine::Time::Scale(), 1);
    Shot();
    EXPECT_FALSE(t.Active());

    // Shot while slowing down: the curve goes and the scale is 1 again, with no lock left behind.
    Engine::Destroy(&t.Owner());
    Frames(1);
    StartTutorial& again = Start(3);
    again.SetTimeStop(eased);
    again.OnActivation();
    Frames(10);
    Shot();
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // Another 0.6 s is longer than the rest of the curve, so a curve left running would have
    // reached its lock by now.
    Frames(30);
    EXPECT_FALSE(again.HoldsTime());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(SlowMotion::Running());
}

TEST_F(TutorialsTest, TheBossTutorialPausesEachStageAfterItsDelayAndStoresTheCountOnceDone) {
    Saves();
    BossTutorial& t = Boss(2, 0.3f);
    // Drops the messages of the set-up, so that the stage line must come from the activation.
    log.Clear();
    t.OnActivation();
    EXPECT_TRUE(t.HoldsTime()) << "no activation delay: the first stage stops time at once";
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "BossTutorial (Hint): stage 1 shown"));
    Shot();
    EXPECT_EQ(t.CurrentStage(), 2);
    EXPECT_FALSE(t.HoldsTime());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // These 0.2 s are still short of the 0.3 s delay; the ten frames after them bring 0.4 s.
    Frames(10);
    EXPECT_FALSE(t.HoldsTime());
    Frames(10);
    EXPECT_TRUE(t.HoldsTime()) << "0.3 s of game time later";
    Shot();
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // The completed count, 0 here, is what gets stored. The default of -1 tells a stored 0 from a
    // missing value.
    EXPECT_EQ(SaveSystem::Container()->GetInt("BossTutorial_boss", -1), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "BossTutorial (Hint): done"));
}

TEST_F(TutorialsTest, TheEnemyAimMarkerHidesWithNoActiveSectionOrNoEnemyInIt) {
    auto* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* marker = Engine::SceneObject::Create("Marker", canvas);
    auto* image = marker->AddComponent<Engine::Image>();
    auto* aim = marker->AddComponent<DynamicAimTutorial>();
    aim->Set(nullptr, nullptr, image);
    auto* holder = Engine::SceneObject::Create("StageHolder");
    // Inactive until the aim and the bone are set, because the stage starts work when it is
    // enabled.
    holder->SetActive(false);
    auto* stage = holder->AddComponent<EnemyAimTutorialStage>();
    stage->Set(aim, Engine::HumanBone::Chest);

    // The active section is static state; the first half means something only if none is active.
    ASSERT_EQ(Game::Scripts::Runtime::Level::LevelSection::ActiveSection(), nullptr);
    holder->SetActive(true);
    Frames(1);
    EXPECT_FALSE(aim->Shown());
    EXPECT_EQ(stage->Target(), nullptr);

    auto* section =
        Engine::SceneObject::Create("Section")->AddComponent<Game::Scripts::Runtime::Level::LevelSection>();
    section->Activate();
    ASSERT_EQ(Game::Scripts::Runtime::Level::LevelSection::ActiveSection(), section);
    // Shows the image again by hand, so that a hidden marker below is the work of the second check
    // and not left over from the first.
    image->SetEnabled(true);
    // Switching off and on makes the stage start afresh, now with an active section.
    holder->SetActive(false);
    holder->SetActive(true);
    Frames(1);
    EXPECT_FALSE(aim->Shown()) << "a section without enemies";
}

TEST_F(TutorialsTest, LevelElementPointsRegisterWhileEnabledAndARepeatedIdIsAnError) {
    auto* first = Engine::SceneObject::Create("Lever")->AddComponent<LevelElementTutorialPoint>();
    first->Set("", "");
    auto* named = Engine::SceneObject::Create("Door")->AddComponent<LevelElementTutorialPoint>();
    // Registration happens on enabling and uses the id held at that moment, so the id is changed
    // while the point is disabled.
    named->SetEnabled(false);
    named->Set("door", "Door");
    named->SetEnabled(true);
    EXPECT_EQ(LevelElementTutorialPoint::First(), first);
    EXPECT_EQ(LevelElementTutorialPoint::Find("door"), named);
    EXPECT_EQ(first->PointName(), LevelElementTutorialPoint::EmptyName);

    auto* twin = Engine::SceneObject::Create("Twin")->AddComponent<LevelElementTutorialPoint>();
    twin->SetEnabled(false);
    twin->Set("door", "Twin");
    log.Clear();
    // The repeated id is reported as a logged exception, and the first holder of "door" keeps it.
    twin->SetEnabled(true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "already registered"));
    EXPECT_EQ(LevelElementTutorialPoint::Find("door"), named);

    // The stage names the point in its text and follows it; without it, the marker hides.
    auto* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* marker = Engine::SceneObject::Create("Marker", canvas);
    auto* aim = marker->AddComponent<DynamicAimTutorial>();
    aim->Set(nullptr, nullptr, marker->AddComponent<Engine::Image>());
    auto* text = Engine::SceneObject::Create("Text");
    text->SetActive(false);
    auto* label = text->AddComponent<Engine::Text>();
    auto* params = text->AddComponent<Sdk::Localization::LocalizationParamsManager>();
    params->SetParameterValue("TARGET", "", false);
    // The stage fills TARGET with the point's display name, so the label reads "Pull the Door"
    // once the object is switched on.
    params->SetTemplate("Pull the {[TARGET]}");
    auto* stage = text->AddComponent<LevelElementAimTutorialStage>();
    stage->Set(aim, "door", params);
    text->SetActive(true);
    EXPECT_EQ(label->GetText(), "Pull the Door");
    // Disabling takes the point out of the registry; the stage notices within a frame and hides
    // the marker.
    named->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(aim->Shown());
    EXPECT_EQ(LevelElementTutorialPoint::Find("door"), nullptr);
    // The twin was never disabled again, yet First() is null: a rejected point does not get into
    // the list.
    first->SetEnabled(false);
    EXPECT_EQ(LevelElementTutorialPoint::First(), nullptr);
}

TEST_F(TutorialsTest, AWorldTargetHintStartsHiddenAndShowsOnActivationUpToItsLevel) {
    auto* holder = Engine::SceneObject::Create("Prop");
    holder->SetActive(false);
    auto* canvas = holder->AddComponent<Engine::Canvas>();
    auto* hint = holder->AddComponent<WorldTargetTutorial>();
    // The last argument is the highest level at which the hint still shows; level 0 is within it.
    hint->Set(canvas, false, 3);
    holder->SetActive(true);
    EXPECT_FALSE(hint->Shown());
    // Driven through the interface, so showing and hiding do not depend on the concrete type.
    Game::Scripts::Runtime::Level::InteractiveEnvironment::IWorldTargetTutorial& asProp = *hint;
    asProp.Activate();
    EXPECT_TRUE(hint->Shown()) << "no level loaded: level 0";
    asProp.Deactivate();
    EXPECT_FALSE(hint->Shown());
}

TEST_F(TutorialsTest, TheSaveStateReadsAndWritesItsSource) {
    Saves();
    auto* flag = Member<BoolProperty>(Model("Flags"), "Done", "g-done");
    // With no source chosen, the state is read from and written to the save container under its
    // id.
    TutorialSaveState state;
    state._saveID = Tavrin::Saving::Runtime::SaveID("tutorial-x");
    EXPECT_FALSE(state.State());
    state.SetState(true);
    EXPECT_TRUE(SaveSystem::Container()->GetBool("tutorial-x", false));
    // The container still holds true, but the state now reads the flag, which is false: the
    // sources are not kept in step.
    state._saveState = SaveStateSource::Property;
    state._property.SetReference(flag);
    EXPECT_FALSE(state.State());
    state.SetState(true);
    EXPECT_TRUE(flag->Value());
    // A read-only source ignores SetState, so the flag and the state both stay true.
    state._saveState = SaveStateSource::ReadOnlyProperty;
    state.SetState(false);
    EXPECT_TRUE(flag->Value());
    EXPECT_TRUE(state.State());
}

// A menu button, the dim layer above the menus, and a button tutorial following a rule.
class ButtonTutorialTest : public TutorialsTest {
protected:
    // Builds three layers: the menu canvas at order 10, the dim canvas at order 50, and the button
    // that the tutorial lifts above both.
    ButtonTutorialTest() {
        // A fixed size makes {500, 500} the middle of the screen, the point the touch checks use.
        Engine::Platform::SetScreenSize({1000, 1000});
        saves = &Saves();
        show = Member<BoolProperty>(Model("Ui"), "ShowHint", "g-show");
        auto* dim = Engine::SceneObject::Create("Placeholder");
        dim->SetActive(false);
        dim->AddComponent<Engine::RectTransform>();
        auto* dimCanvas = dim->AddComponent<Engine::Canvas>();
        dimCanvas->SetSortingOrder(50);
        auto* group = dim->AddComponent<Engine::CanvasGroup>();
        placeholder = dim->AddComponent<TutorialPlaceholder>();
        placeholder->Set(dimCanvas, group, 0.1f);
        Engine::SceneObject* cover = Engine::SceneObject::Create("Dim", dim);
        // Anchors from corner to corner with a size delta of 0 stretch the cover over its whole
        // parent, so it catches touches everywhere once shown.
        cover->AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        cover->GetComponent<Engine::RectTransform>()->SetSizeDelta({0, 0});
        cover->AddComponent<Engine::Image>();
        dim->SetActive(true);

        auto* screen = Engine::SceneObject::Create("Menu");
        screen->AddComponent<Engine::RectTransform>();
        screen->AddComponent<Engine::Canvas>()->SetSortingOrder(10);
        target = Engine::SceneObject::Create("Build", screen);
        target->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
        target->AddComponent<Engine::Image>();
        button = target->AddComponent<Engine::Button>();
        badge = Engine::SceneObject::Create("Finger");
        // An inactive template; the tutorial places a spawned element under the target when it
        // shows.
        badge->SetActive(false);
        badge->AddComponent<Engine::RectTransform>();
        MakeRule();
    }

    // The rule hides while show is false, so the tests turn the tutorial on and off through that
    // one property.
    void MakeRule() {
        auto* ruleObject = Engine::SceneObject::Create("Rule");
        ruleObject->SetActive(false);
        constructor = ruleObject->AddComponent<HideIfConstructor>();
        auto element = std::make_unique<HideIfConstructor::HideIfBool>();
        element->_value.SetReference(show);
        // The constructor component takes ownership of the element, before its object is switched
        // on.
        constructor->Elements().push_back(std::move(element));
        ruleObject->SetActive(true);
    }
    // Hides the base fixture's Tutorial template within this class. The object stays inactive
    // until button, rule and spawnable element are set.
    TutorialPlaceholderButton& Tutorial() {
        auto* holder = Engine::SceneObject::Create("BuildTutorial");
        holder->SetActive(false);
        auto* t = holder->AddComponent<TutorialPlaceholderButton>();
        // The id is also the key of the done flag in the save container, which the reload test
        // deletes.
        t->Set("tutorial-build", button, target);
        auto rule = std::make_unique<Game::Scripts::Runtime::UI::Rules::HideIfValueRef>();
        // Points at the rule component in the scene, so the tutorial and the constructor share one
        // decision.
        rule->_component.Reset(constructor);
        t->Rules().push_back(std::move(rule));
        // The vector is the offset given with the template, 60 along y.
        t->SpawnableElements().push_back(
            {Engine::Ref<Engine::Transform>(&badge->GetTransform()), {0, 60, 0}});
        holder->SetActive(true);
        return *t;
    }
    // The topmost object that would take a touch at p, which is how the tests see what covers
    // what.
    Engine::SceneObject* TopAt(Engine::Vector2 p) { return runtime.System<Engine::UISystem>().ObjectAt(p); }

    SaveSystem* saves;
    BoolProperty* show;
    TutorialPlaceholder* placeholder;
    HideIfConstructor* constructor;
    Engine::SceneObject* target;
    Engine::SceneObject* badge;
    Engine::Button* button;
    const Engine::Vector2 centre{500, 500};
};

TEST_F(ButtonTutorialTest, AShownTutorialLiftsItsTargetAboveTheDimLayerAndRemovesAllItAddedOnHide) {
    // Before any tutorial exists the dim layer is out of the way and the button takes the touch
    // itself.
    Frames(10);
    EXPECT_EQ(TopAt(centre), target);
    TutorialPlaceholderButton& t = Tutorial();
    EXPECT_EQ(t.Shown(), false);
    show->SetValue(true);
    EXPECT_EQ(t.Shown(), true);
    // Shown() turns true at once, but the button gets its canvas later; until then the dim cover
    // at order 50 lies over the menu at order 10.
    EXPECT_EQ(TopAt(centre)->Name(), "Dim") << "the set-up waits a frame";
    Frames(10);
    // Lifting adds a canvas with its own sorting order to the target, and a raycaster with it so
    // that the nested canvas still takes touches.
    auto* lifted = target->GetComponent<Engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->SortingOrder(), TutorialPlaceholderElement::LiftedSortingOrder);
    EXPECT_NE(target->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    ASSERT_EQ(t.Spawned().size(), 1u);
    EXPECT_EQ(t.Spawned()[0]->Owner().Parent(), target);
    EXPECT_EQ(TopAt(centre), target) << "the lifted button takes the touch above the dim layer";

    show->SetValue(false);
    Frames(10);
    EXPECT_EQ(t.Shown(), false);
    // Hiding has to undo each addition: canvas, raycaster and spawned child. Left behind, they
    // would keep the button above other layers.
    EXPECT_EQ(target->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(target->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(target->Children().size(), 0u);
    EXPECT_FALSE(placeholder->GetCanvas()->Enabled());
    EXPECT_EQ(TopAt(centre), target);
}

TEST_F(ButtonTutorialTest, ACompletedTutorialStaysHiddenWhateverItsRulesSayAlsoAfterASaveAndReload) {
    TutorialPlaceholderButton& t = Tutorial();
    show->SetValue(true);
    Frames(5);
    log.Clear();
    // A click on the button itself completes the tutorial, and it hides although its rule still
    // says to show.
    button->Click();
    EXPECT_TRUE(t.Completed());
    EXPECT_EQ(t.Shown(), false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "TutorialPlaceholderButton (BuildTutorial): done"));
    // Turning the rule off and on would show an unfinished tutorial again.
    show->SetValue(false);
    show->SetValue(true);
    EXPECT_EQ(t.Shown(), false);

    // Writes the done flag to disk and then deletes it from the live container, so that a hidden
    // tutorial below can be explained only by the value loaded from the file.
    saves->SaveAll();
    SaveSystem::Container()->DeleteValue("tutorial-build");
    Engine::Destroy(&t.Owner());
    Frames(2);
    // A new save system reads the stored file, and it has to do so before the new tutorial is
    // built and looks up its flag.
    Saves();
    TutorialPlaceholderButton& again = Tutorial();
    Frames(5);
    // show is still true here, so nothing but the stored flag keeps the new tutorial hidden.
    EXPECT_NE(again.Shown(), true);
    EXPECT_EQ(target->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_FALSE(placeholder->GetCanvas()->Enabled());
}

} // namespace
