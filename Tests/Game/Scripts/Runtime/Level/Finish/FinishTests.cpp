/*
 * Plays the level finish with the real player, hands and gun, and checks the order of its stages.
 * FinishScene places the shipped helicopter finish or a small one with a chosen path builder, and
 * a separate director object runs the Transition coroutine. The staging runs first: the helicopter
 * comes down while its ladder unrolls. Then the gun is put away, the hands grab, and the player is
 * carried to the end point. HelicopterFinishLevel repeats this at the end of a whole level run by
 * a SectionsManager, and its broken variant checks that a finish without a usable path is left
 * out.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Renderer.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerTestScene.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Items/Hands/HandIK.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishHelicopterPattern.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Level/SectionsManagerTestSupport.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

namespace LevelTests {
namespace {

using Game::Scripts::Runtime::HandItemComponent;
using Game::Scripts::Runtime::Items::Hands::HandIK;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::SectionsManager;
using Game::Scripts::Runtime::Level::Finish::FinishBehaviour;
using Game::Scripts::Runtime::Level::Finish::FinishHelicopterPattern;
using nlohmann::json;

// Hosts the coroutines the tests start, so that a run does not live on the finish, its pattern or
// the player.
class FinishDirector : public Engine::Component {};

ENGINE_REFLECT(FinishDirector) {
    type.Name("Tests.FinishDirector").Base<Engine::Component>();
}

// Transition reports its end only by completing, so it is wrapped in a routine that sets a flag
// afterwards. The flag is written through a pointer and has to live as long as the routine runs.
Engine::Routine MarkWhenDone(Engine::Routine routine, bool* done) {
    co_await std::move(routine);
    *done = true;
}

// The shipped helicopter finish placed where the player of the headless play scene stands (the real
// hands and rope gun), with the game events model it hears the level start from.
class FinishScene : public PlayerTests::PlayerScene {
protected:
    FinishScene() {
        LoadShipped({"Models/GameEvents.json", "Level/Finish/HelicopterFinish.json"});
        director = Engine::SceneObject::Create("Director")->AddComponent<FinishDirector>();
    }

    // Both pointers are replaced on each call, so the helpers below speak of the finish placed
    // last. A finish made by PlaceWith has no helicopter pattern on it, and Helicopter() and
    // Ladder() must not be used then.
    FinishBehaviour* Place(const char* prefab = "helicopter-finish") {
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>(prefab));
        finish = o->GetComponent<FinishBehaviour>();
        pattern = o->GetComponent<FinishHelicopterPattern>();
        Frames(1);
        return finish;
    }
    // A finish of its own: the shipped points, the given builder and switch.
    FinishBehaviour* PlaceWith(const json& builder,
                               const json& isEnable = {{"_mode", "Value"}, {"_value", true}}) {
        json behaviour = {
            {"$type", "Game.Scripts.Runtime.Level.Finish.FinishBehaviour"},
            {"_isEnable", isEnable},
            {"_gameEvents",
             {{"_model", {{"$asset", "gameevents-model"}}}, {"_levelStarted", "gameevents-level-started"}}}};
        // For a null builder the field is left out altogether and not written as null, which gives
        // the finish that has no builder.
        if (!builder.is_null()) {
            behaviour["_transition"] = builder;
        }
        // A counter makes the guid new for each finish, so one test can place several without
        // finding an earlier prefab again.
        const std::string guid = "test-finish-" + std::to_string(++built);
        // json::array is spelled out for the lists with a single element, because bare braces
        // around one value can be read as that value and not as a list. A builder refers to the
        // three children by their ids: jump, end and path.
        json prefab = {
            {"$type", "Engine.Prefab"},
            {"guid", guid},
            {"name", "TestFinish"},
            {"root",
             {{"name", "TestFinish"},
              {"components", json::array({behaviour})},
              {"children",
               json::array(
                   {{{"name", "Jump"}, {"id", "test-finish-jump"}, {"position", {0, 0, 3}}},
                    {{"name", "End"}, {"id", "test-finish-end"}, {"position", {0, 1, 6}}},
                    {{"name", "Path"},
                     {"id", "test-finish-path"},
                     {"components", json::array({{{"$type", "Engine.BezierPathComponent"},
                                                  {"points", {{0, 0, 1}, {0, 1, 3}, {0, 0, 6}}}}})}}})}}}};
        EXPECT_TRUE(runtime.Assets().LoadJson({{"test-finish.json", {{"assets", json::array({prefab})}}}}))
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        return Place(guid.c_str());
    }

    // A thin wrapper made anew on each call around the one shared model, so events raised through
    // it reach the finish that was given the same asset.
    Tavrin::MVVM::Runtime::GameEventsInterface Events() {
        return Tavrin::MVVM::Runtime::GameEventsInterface(
            runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model"));
    }
    Engine::Transform& Helicopter() const { return *pattern->Helicopter(); }
    float Ladder() const { return pattern->Ladder()->GetBlendShapeWeight(pattern->LadderBlendShapeIndex()); }
    HandItemComponent* Hand() const { return weapons->CurrentHand(); }
    HandItemComponent* OtherHand() const { return weapons->CurrentAlternativeHand(); }
    static HandIK* IK(HandItemComponent* hand) { return hand->GetComponent<HandIK>(); }
    // Counts the blend into "Grab" as well as the state itself. During a blend the current state
    // is still the old one, so without the second part a grab would be seen some frames late.
    static bool Grabbing(HandItemComponent* hand) {
        Engine::Animator* a = hand->GetAnimator();
        return a->GetCurrentStateInfo(0).IsName("Grab") ||
               (a->IsInTransition(0) && a->GetNextStateInfo(0).IsName("Grab"));
    }
    Engine::Vector3 PlayerPosition() const { return root->GetTransform().Position(); }
    Engine::Vector3 EndPoint() const { return finish->Builder()->EndPoint()->Position(); }
    // Exceptions are counted too, since they are logged under a type of their own and a check on
    // errors alone would miss them.
    std::size_t Errors() const {
        return log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception);
    }

    FinishDirector* director = nullptr;
    FinishBehaviour* finish = nullptr;
    FinishHelicopterPattern* pattern = nullptr;
    int built = 0;
};

// The yaw is only bounded, to 45 degrees either way, and not fixed, so eight placements are
// sampled.
TEST_F(FinishScene, TheHelicopterWaitsRaisedAndTurnedWithItsLadderRolled) {
    for (int i = 0; i < 8; ++i) {
        Place();
        const Engine::Transform& h = Helicopter();
        EXPECT_LT(glm::length(h.LocalPosition() - Engine::Vector3{0, 2, 0}), 1e-5f) << "raised by 2";
        const Engine::Vector3 forward = h.LocalRotation() * Engine::Vectors::Forward;
        EXPECT_NEAR(forward.y, 0, 1e-5f) << "turned about its up axis only";
        // Forward is the z axis, so atan2(x, z) is 0 when the helicopter is not turned and grows
        // as it turns towards x.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_LE(std::abs(yaw), 45.0f + 1e-3f);
        EXPECT_EQ(Ladder(), 0);
        EXPECT_TRUE(finish->ValidBehaviour());
        // The old finish is removed, and a frame passes, before the next one is placed.
        Engine::Destroy(&finish->Owner());
        Frames(1);
    }
    EXPECT_EQ(Errors(), 0u) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

// What the finish looked like each frame of its run.
struct FinishFrame {
    float time = 0;
    Engine::Vector3 player{0};
    float helicopterY = 0;
    float ladder = 0;
    // The whole angle in degrees between the helicopter's local rotation and no rotation at all,
    // so 0 means it is level and turned back to its parent's heading.
    float rotationToLevel = 0;
    bool jumping = false;
    bool grabbing = false;
    // Set only when shooting is both locked and impossible, the state in which the gun has been
    // put away.
    bool locked = false;
    bool done = false;
};

// The parameter is Transition's second argument: true brings the player to the end point at once,
// false carries it along the path.
class FinishModes : public FinishScene, public ::testing::WithParamInterface<bool> {};

TEST_P(FinishModes, TheDescentIsStagedBeforeThePlayerMovesAndThePlayerEndsOnTheEndPoint) {
    const bool immediate = GetParam();
    {
        Place();
        const Engine::Vector3 start = PlayerPosition();
        // Makes sure there is something to let go of; without it the check for empty hands at the
        // end would prove nothing.
        ASSERT_FALSE(Hand()->HeldParts().empty()) << "the gun is held";
        bool done = false;
        director->StartRoutine(MarkWhenDone(finish->Transition(Engine::Ref(player), immediate), &done));

        std::vector<FinishFrame> frames;
        // Records first and judges afterwards, because the checks look backwards and forwards in
        // time. The limit of 400 frames is 8 s and stops a run that never ends.
        for (int i = 1; i <= 400 && !done; ++i) {
            Frames(1);
            FinishFrame f;
            f.time = static_cast<float>(i) * 0.02f;
            f.player = PlayerPosition();
            f.helicopterY = Helicopter().LocalPosition().y;
            f.ladder = Ladder();
            f.rotationToLevel = glm::degrees(glm::angle(Helicopter().LocalRotation()));
            f.jumping = Hand()->GetAnimator()->GetBool("Jump");
            f.grabbing = Grabbing(Hand()) && Grabbing(OtherHand());
            f.locked = weapons->LockShoot && !weapons->CanShoot;
            f.done = done;
            frames.push_back(f);
        }
        ASSERT_TRUE(done);
        const float wait = 2;
        for (const FinishFrame& f : frames) {
            // The player must not move during the 2 s of staging. The margin of 0.03 s stops the
            // check one and a half frames early, so that one frame of rounding at the border does
            // not matter.
            if (f.time < wait - 0.03f) {
                EXPECT_LT(glm::length(f.player - start), 1e-5f)
                    << "the player waits for the staging, t " << f.time;
                EXPECT_FALSE(f.locked);
            }
            // Frame 38 is the sample, found with a tolerance because 38 * 0.02f is not exact. Half
            // way, the height is 1 of 2 and the ladder 50 of 100. The curve is steepest here: a
            // frame moves the height by about 0.04 and the ladder by about 2, so the tolerances
            // allow for roughly two frames of shift.
            if (std::abs(f.time - 0.76f) < 1e-3f) {
                // The sine in-out descent is half way at half its time.
                EXPECT_NEAR(f.helicopterY, 1, 0.1f);
                EXPECT_NEAR(f.ladder, 50, 5);
            }
            // Height, ladder and rotation must have settled here, almost half a second before the
            // player may move.
            if (f.time > 1.53f) {
                EXPECT_NEAR(f.helicopterY, 0, 1e-4f);
                EXPECT_NEAR(f.ladder, 100, 1e-3f);
                EXPECT_NEAR(f.rotationToLevel, 0, 0.05f);
            }
        }
        for (std::size_t i = 1; i < frames.size(); ++i) {
            EXPECT_LE(frames[i].helicopterY, frames[i - 1].helicopterY + 1e-5f) << "it only comes down";
        }
        if (immediate) {
            // The staging in full, then a frame, a step and a frame at the end point.
            EXPECT_LT(frames.back().time, wait + 0.2f);
            EXPECT_LT(glm::length(frames.back().player - EndPoint()), 1e-4f);
            EXPECT_TRUE(
                std::none_of(frames.begin(), frames.end(), [](const FinishFrame& f) { return f.jumping; }));
        } else {
            // The hands grab as the jump starts.
            auto jump =
                std::find_if(frames.begin(), frames.end(), [](const FinishFrame& f) { return f.jumping; });
            ASSERT_NE(jump, frames.end());
            // Compared with the staging time, so a jump that starts while the helicopter is still
            // being staged fails.
            EXPECT_GT(jump->time, wait);
            EXPECT_TRUE(jump->locked) << "the gun was put away before the jump";
            const auto firstGrab =
                std::find_if(frames.begin(), frames.end(), [](const FinishFrame& f) { return f.grabbing; });
            ASSERT_NE(firstGrab, frames.end());
            // One frame of 0.02 s and a little rounding: the grab may be seen in the jump's frame
            // or in one next to it.
            EXPECT_NEAR(firstGrab->time, jump->time, 0.021f);
        }
        // Three more seconds, to show that the player stays at the end point and that the hands
        // have reached their places on the ladder.
        Frames(150);
        EXPECT_LT(glm::length(PlayerPosition() - EndPoint()), 1e-3f) << "on the finish's end point";
        EXPECT_TRUE(weapons->LockShoot);
        EXPECT_TRUE(Hand()->HeldParts().empty()) << "the weapon parts are gone";
        // The current hand belongs to the right point and the alternative hand to the left one;
        // swapping them would cross the arms.
        EXPECT_LT(glm::length(IK(Hand())->IKPoint()->Position() - pattern->RightIkPoint()->Position()),
                  1e-4f);
        EXPECT_LT(glm::length(IK(OtherHand())->IKPoint()->Position() - pattern->LeftIkPoint()->Position()),
                  1e-4f);
    }
    EXPECT_EQ(Errors(), 0u) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

// Bool() runs the test with false and true, and the function names the two runs "Moving" and
// "Immediate" where they would otherwise be numbered.
INSTANTIATE_TEST_SUITE_P(Finish, FinishModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Immediate" : "Moving";
                         });

TEST_F(FinishScene, ThePlayerFacesLevelAlongTheClimbAndTurnsIntoTheWholeEndRotation) {
    Place();
    // The end point leans forward: a turn about the vertical axis alone would lose that.
    const Engine::Quaternion end = Engine::EulerDegrees({30, 0, 0});
    finish->Builder()->EndPoint()->SetRotation(end);
    bool done = false;
    director->StartRoutine(MarkWhenDone(finish->Transition(Engine::Ref(player), false), &done));
    // The lowest forward.y seen before the end. A lean of 30 degrees gives -sin(30) = -0.5, so the
    // value must fall clearly below 0 without going past -0.5.
    float leaned = 0;
    int climbing = 0;
    float lastHeight = PlayerPosition().y;
    for (int i = 0; i < 400 && !done; ++i) {
        Frames(1);
        const Engine::Vector3 forward = player->TargetRotation * Engine::Vectors::Forward;
        // The frame in which the run ends is not sampled. The player has the full end rotation by
        // then, and counting it would hide a lean that is applied in one jump and not blended in.
        if (done) {
            break;
        }
        // A climbing frame counts when the player rose by more than 1 mm and yet looks level. If
        // the player looked along the path, forward.y would grow with the slope and few frames
        // would count.
        if (PlayerPosition().y > lastHeight + 1e-3f && std::abs(forward.y) < 1e-4f) {
            ++climbing;
        }
        lastHeight = PlayerPosition().y;
        leaned = std::min(leaned, forward.y);
    }
    ASSERT_TRUE(done);
    EXPECT_GT(climbing, 10) << "level while the path climbs";
    EXPECT_LT(leaned, -0.05f) << "the lean is blended in before the end";
    EXPECT_GT(leaned, -std::sin(glm::radians(30.0f)) - 1e-4f);
    // The absolute value is taken because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(player->TargetRotation, end)), 1, 1e-5f);
}

TEST_F(FinishScene, ADestroyedPatternStopsItsDescentAndTheRunGoesOnWithoutIt) {
    Place();
    bool done = false;
    director->StartRoutine(MarkWhenDone(finish->Transition(Engine::Ref(player), false), &done));
    // 25 frames are 0.5 s, well inside the descent, so the pattern is destroyed while its tween is
    // running.
    Frames(25);
    // The helicopter outlives its pattern; hold it before the pattern goes.
    Engine::Transform& helicopter = Helicopter();
    // Only the pattern component goes; the finish and its path stay, and so the run can go on.
    Engine::Destroy(pattern);
    Frames(1);
    const float stoppedAt = helicopter.LocalPosition().y;
    EXPECT_GT(stoppedAt, 0.1f);
    for (int i = 0; i < 400 && !done; ++i) {
        Frames(1);
    }
    EXPECT_TRUE(done);
    // Compared exactly, since nothing may write the height after the pattern is gone, not even by
    // a rounding error.
    EXPECT_EQ(helicopter.LocalPosition().y, stoppedAt) << "the tween stopped with the pattern";
    // Putting the gun away is part of the pattern's work, so a finish that loses its pattern early
    // leaves the gun usable.
    EXPECT_FALSE(weapons->LockShoot) << "its put-away never ran";
    Frames(150);
    EXPECT_LT(glm::length(PlayerPosition() - EndPoint()), 1e-3f);
    EXPECT_EQ(Errors(), 0u) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(FinishScene, AFinishThatCannotCarryThePlayerIsReportedAndNeverRuns) {
    struct Case {
        const char* name;
        json builder;
        const char* error; // empty: valid
    };
    // The first case is the valid one and proves that the setup itself is sound. Each of the
    // others breaks one thing: no builder, a path without jump events, a missing start point, or a
    // speed of 0 with which the player would never arrive. The error text is matched in part, so
    // the wording around it may change.
    const std::vector<Case> cases = {
        {"two points",
         {{"$type", "Game.Scripts.Runtime.Level.Transitions.TwoPointTransition"},
          {"_startPoint", "test-finish-jump"},
          {"_endPoint", "test-finish-end"}},
         ""},
        {"no builder", nullptr, "the finish has no path builder"},
        {"no jump events",
         {{"$type", "Game.Scripts.Runtime.Level.Transitions.PathTransition"},
          {"_path", "test-finish-path"},
          {"_endPoint", "test-finish-end"}},
         "cannot carry the player"},
        {"no start point",
         {{"$type", "Game.Scripts.Runtime.Level.Transitions.TwoPointTransition"},
          {"_endPoint", "test-finish-end"}},
         "missing its points"},
        {"standing still",
         {{"$type", "Game.Scripts.Runtime.Level.Transitions.TwoPointTransition"},
          {"_startPoint", "test-finish-jump"},
          {"_endPoint", "test-finish-end"},
          {"_speed", 0}},
         "never arrives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because the count below must be exactly one report for the finish
        // just placed.
        log.Clear();
        PlaceWith(c.builder);
        const bool valid = std::string(c.error).empty();
        EXPECT_EQ(finish->ValidBehaviour(), valid);
        if (valid) {
            EXPECT_EQ(Errors(), 0u);
            continue;
        }
        ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_NE(log.Texts(Engine::LogType::Error)[0].find(c.error), std::string::npos);
        // Run anyway, it ends at once and leaves the player where it stands.
        const Engine::Vector3 start = PlayerPosition();
        bool done = false;
        director->StartRoutine(MarkWhenDone(finish->Transition(Engine::Ref(player), false), &done));
        // Two frames are enough: an invalid finish must complete without the staging time of the
        // shipped one.
        Frames(2);
        EXPECT_TRUE(done);
        // An exact comparison is right here, as the player must not be moved at all.
        EXPECT_EQ(PlayerPosition(), start);
        // Nothing may take the gun away for a finish that does not run.
        EXPECT_TRUE(weapons->CanShoot);
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
        Engine::Destroy(&finish->Owner());
        Frames(1);
    }
}

TEST_F(FinishScene, TheSwitchCountsAsItWasWhenTheLevelStarted) {
    // Model and property refer to each other by guid, so they are loaded together in one batch.
    json model = {{"$type", "Tavrin.MVVM.Runtime.DataModel"},
                  {"guid", "finish-test-model"},
                  {"name", "FinishTest"},
                  {"_members", json::array({{{"$asset", "finish-test-enabled"}}})}};
    json property = {{"$type", "Tavrin.MVVM.Runtime.Members.BoolProperty"},
                     {"guid", "finish-test-enabled"},
                     {"name", "FinishEnabled"},
                     {"_model", {{"$asset", "finish-test-model"}}},
                     {"_value", true},
                     {"_defaultValue", true}};
    ASSERT_TRUE(
        runtime.Assets().LoadJson({{"finish-model.json", {{"assets", json::array({model, property})}}}}));
    auto* enabled =
        runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelProperty<bool>>("finish-test-enabled");
    // A builder that is valid by itself, so ValidBehaviour() depends on nothing but the switch.
    const json builder = {{"$type", "Game.Scripts.Runtime.Level.Transitions.TwoPointTransition"},
                          {"_startPoint", "test-finish-jump"},
                          {"_endPoint", "test-finish-end"}};

    // Each step: the switch's new value (or the level start), then the raised count and validity.
    struct Step {
        int set; // 0 or 1, or -1 for the level start
        int raised;
        bool valid;
    };
    // Starting from true, switching off and on raises the event twice and validity follows. The
    // level start then freezes it at true: switching off again leaves the count at 2 and the
    // finish valid. Starting from false, the level start freezes false, and switching on later
    // neither raises the event nor makes the finish valid.
    const std::vector<std::pair<bool, std::vector<Step>>> cases = {
        {true, {{0, 1, false}, {1, 2, true}, {-1, 2, true}, {0, 2, true}, {1, 2, true}}},
        {false, {{-1, 0, false}, {1, 0, false}}},
    };
    for (const auto& [initial, steps] : cases) {
        SCOPED_TRACE(initial);
        // Set before the finish is placed, so that this is the value it starts from, and before
        // the subscription, so that it is not counted.
        enabled->SetValue(initial);
        PlaceWith(builder, {{"_mode", "Property"}, {"_property", "finish-test-enabled"}});
        EXPECT_EQ(finish->ValidBehaviour(), initial);
        int raised = 0;
        finish->onEnableChenged.Subscribe(this, [&raised] { ++raised; });
        for (const Step& s : steps) {
            if (s.set < 0) {
                Events().InvokeLevelStart();
            } else {
                enabled->SetValue(s.set == 1);
            }
            EXPECT_EQ(raised, s.raised) << "after " << s.set;
            EXPECT_EQ(finish->ValidBehaviour(), s.valid) << "after " << s.set;
        }
        // The handler refers to the local counter, which ends with this pass of the loop, so it is
        // removed first.
        finish->onEnableChenged.Unsubscribe(this);
        Engine::Destroy(&finish->Owner());
        Frames(1);
        enabled->SetValue(true); // a destroyed finish hears nothing more
    }
    EXPECT_EQ(Errors(), 0u) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

// The shipped sections scene with an enemy in each section, run by its director, with the shipped
// helicopter finish after its last section.
class HelicopterFinishLevel : public FinishScene {
protected:
    // The scene is built here and not in the constructor, because a derived fixture sets
    // brokenFinish in its own constructor, which runs after this class's. The order inside matters
    // too: the finish is placed first, the sections' transitions are watched next, and the manager
    // is switched on last.
    void SetUp() override {
        LoadShipped({"Models/Level.json"});
        runtime.LoadScene(TV_TEST_DATA_DIR "/Game/Scripts/Runtime/Level/Finish/FinishLevel.json",
                          Engine::SceneLoadMode::Additive);
        // A path transition without jump events, the same defect that the table of unusable
        // finishes lists under "no jump events".
        if (brokenFinish) {
            PlaceWith({{"$type", "Game.Scripts.Runtime.Level.Transitions.PathTransition"},
                       {"_path", "test-finish-path"},
                       {"_endPoint", "test-finish-end"}});
        } else {
            Place();
        }
        // The handler is told true when a transition starts moving and false when it stops, so
        // only the stops are counted. The current frame is kept with them, to be compared later
        // with the start of the descent.
        for (LevelSection* s : runtime.FindObjectsOfType<LevelSection>()) {
            s->Transition()->onChangedActiveState.Subscribe(this, [this, s](bool moving) {
                if (!moving) {
                    lastTransitionEnd = std::max(lastTransitionEnd, frame);
                    ++transitions;
                }
            });
        }
        // The manager is created inactive, so that the finish can be put into its field before the
        // manager runs.
        json managerJson = SectionsManagerJson({{"_mode", "Value"}, {"_value", false}}, 0.1f, 0.1f);
        json prefab = {
            {"$type", "Engine.Prefab"},
            {"guid", "finish-level-manager"},
            {"name", "Manager"},
            {"root",
             {{"name", "SectionsManager"}, {"active", false}, {"components", json::array({managerJson})}}}};
        ASSERT_TRUE(runtime.Assets().LoadJson({{"finish-level.json", {{"assets", json::array({prefab})}}}}));
        Engine::SceneObject* o =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("finish-level-manager"));
        manager = o->GetComponent<SectionsManager>();
        ASSERT_NE(manager, nullptr);
        // The field is reached through reflection by its name and then cast to its exact type. A
        // change to either in the manager shows up here as a null slot.
        auto* slot = Engine::TypeOf<SectionsManager>()
                         .FindField("_finishBehaviour")
                         ->As<Tavrin::Core::Runtime::Optional<Engine::Ref<FinishBehaviour>>>(manager);
        ASSERT_NE(slot, nullptr);
        slot->Enabled = true;
        slot->Value.Reset(finish);
        // Only now does the manager come alive, with its finish already set.
        o->SetActive(true);
        Frames(2);
    }
    ~HelicopterFinishLevel() override {
        // The active section is reached through a static call, not through this fixture, so it is
        // deactivated here to keep it from leaking into the next test.
        if (LevelSection* active = LevelSection::ActiveSection()) {
            active->Deactivate();
        }
    }

    // Win the level by killing each active section's enemy; false when it was not won in time.
    bool Play() {
        // The member frame is the loop counter, because the transition handlers read it while the
        // frame runs. The limit of 2000 frames turns a level that hangs into a failure.
        for (frame = 1; frame <= 2000 && !manager->LevelWon(); ++frame) {
            KillActiveEnemies();
            Frames(1);
        }
        return manager->LevelWon();
    }
    static void KillActiveEnemies() {
        if (LevelSection* active = LevelSection::ActiveSection()) {
            // Iterates over a copy, since killing an enemy can change the section's own list
            // during the loop.
            for (Game::Scripts::Runtime::Characters::Enemy* e : std::vector(active->Enemies())) {
                e->Owner()
                    ->Modules()
                    .Get<Game::Scripts::Runtime::Characters::DamagableCharacter>()
                    ->TakeDamage(Game::Scripts::Runtime::Damage::Infinity());
            }
        }
    }

    // Has to be set before SetUp, which reads it to choose the finish.
    bool brokenFinish = false;
    SectionsManager* manager = nullptr;
    int frame = 0;
    // Starts below any real frame, so the first transition to end replaces it.
    int lastTransitionEnd = -1;
    int transitions = 0;
};

TEST_F(HelicopterFinishLevel, TheHelicopterFinishPlaysAfterTheLastTransition) {
    ASSERT_TRUE(finish->ValidBehaviour());
    Events().InvokeLevelStart();
    // Each of these holds the first frame in which its stage was seen, and -1 until then. The loop
    // does the work of Play() with these measurements added, and the checks after it compare the
    // frames with one another, so no exact times are needed.
    int descentStart = -1;
    int ladderOpen = -1;
    int letGo = -1;
    int jumpStart = -1;
    int grab = -1;
    for (frame = 1; frame <= 2000 && !manager->LevelWon(); ++frame) {
        KillActiveEnemies();
        Frames(1);
        // The helicopter waits at height 2, so the first clear drop below that is the start of the
        // descent.
        if (descentStart < 0 && Helicopter().LocalPosition().y < 2 - 1e-4f) {
            descentStart = frame;
        }
        // Both must hold in the same frame, ladder fully open and helicopter at height 0, for the
        // staging to count as done.
        if (ladderOpen < 0 && Ladder() >= 100 - 1e-3f && std::abs(Helicopter().LocalPosition().y) < 1e-4f) {
            ladderOpen = frame;
        }
        // The lock alone is not enough; the hands must also have let go of the weapon parts.
        if (letGo < 0 && weapons->LockShoot && Hand()->HeldParts().empty()) {
            letGo = frame;
        }
        // Counted only once the descent has begun, so that a jump made earlier in the level is not
        // taken for the one to the ladder.
        if (descentStart >= 0 && jumpStart < 0 && Hand()->GetAnimator()->GetBool("Jump")) {
            jumpStart = frame;
        }
        if (grab < 0 && Grabbing(Hand()) && Grabbing(OtherHand())) {
            grab = frame;
        }
    }
    ASSERT_TRUE(manager->LevelWon()) << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
    EXPECT_EQ(transitions, 2);
    EXPECT_GT(descentStart, lastTransitionEnd) << "after the last transition";
    EXPECT_GT(ladderOpen, descentStart);
    EXPECT_GT(letGo, ladderOpen) << "the hands let go once the helicopter is down";
    EXPECT_GT(jumpStart, letGo);
    // The hands grab in the frame of the jump or in the one after it.
    EXPECT_GE(grab, jumpStart);
    EXPECT_LE(grab, jumpStart + 1);
    Frames(150);
    EXPECT_LT(glm::length(PlayerPosition() - EndPoint()), 1e-3f) << "on the finish's end point";
    // The win is told to a world graph this scene does not have.
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{
                  "The level could not be completed: No WorldGraphManager instance is active. "
                  "Managers should be defined in project settings. Alos current manager may be "
                  "null in between scenes loading/unloading operations"});
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

class BrokenFinishLevel : public HelicopterFinishLevel {
protected:
    // Runs after the base constructor but before SetUp, which is when the flag is needed.
    BrokenFinishLevel() { brokenFinish = true; }
};

TEST_F(BrokenFinishLevel, AFinishThatCannotCarryThePlayerIsLeftOutAndTheLevelStillEnds) {
    EXPECT_FALSE(finish->ValidBehaviour());
    // The manager has to reject the finish while starting up, before the level begins.
    EXPECT_FALSE(finish->Owner().ActiveInHierarchy()) << "the manager put it away";
    Events().InvokeLevelStart();
    ASSERT_TRUE(Play());
    EXPECT_EQ(transitions, 2);
    // Shooting is still free at the end, so no part of a finish took the gun from the player.
    EXPECT_FALSE(weapons->LockShoot);
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    // The finish's report comes first, because it is made while the finish is placed, long before
    // the level ends.
    EXPECT_NE(errors[0].find("the finish cannot carry the player"), std::string::npos);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
} // namespace LevelTests
