/*
 * Spawns the hostage from content under a cage and drives it through its two signals: the cage
 * breaking, which saves the hostage and sends it running to the player's side, and the event for
 * only hostages being left, which starts a repeating call for help. The cage is made in SetUp
 * because the hostage must be spawned below it. Hostage::sSaved is static, so the fixture
 * subscribes in SetUp and unsubscribes in TearDown.
 */
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/Enemies/EnemiesSupport.h"
#include "Game/Scripts/Runtime/Characters/Enemies/HostageAnimationController.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"

using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemiesContentTest;
using Game::Scripts::Runtime::Level::Cage;
using Game::Scripts::Runtime::Level::SectionsManagerEvents;

namespace {

class HostageContentTest : public EnemiesContentTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests don't check
        // loaded again.
        ASSERT_TRUE(loaded);
        Hostage::sSaved.Subscribe(this, [this](Hostage* h) { saved.push_back(h); });
        cageObject = Engine::SceneObject::Create("cage");
        cage = cageObject->AddComponent<Cage>();
    }
    void TearDown() override { Hostage::sSaved.Unsubscribe(this); }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.7 s gives 35 frames even when the
    // float quotient falls just short of 35.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }
    // Counts the triggers the hostage's animator was given, reading and clearing them each frame.
    int TriggersSeen(Engine::SceneObject* o, const char* name) {
        // Reads the trigger as it stands now and leaves it set; a hostage without an animator
        // gives 0.
        Engine::Animator* animator = o->GetComponent<HostageAnimationController>()->Controller();
        return animator && animator->GetBool(Engine::Animator::StringToHash(name)) ? 1 : 0;
    }

    Engine::SceneObject* cageObject = nullptr;
    Cage* cage = nullptr;
    std::vector<Hostage*> saved;
};

TEST_F(HostageContentTest, AHostageInACageIsSavedWhenTheCageBreaksAndRunsToThePlayersSide) {
    Player* player = SpawnPlayer({0, 0, 0});
    Engine::SceneObject* o = Spawn("hostage", {-3.5f, 0, 0}, cageObject);
    auto* hostage = o->GetComponent<Hostage>();
    ASSERT_NE(hostage, nullptr);
    EXPECT_EQ(o->GetComponent<Enemy>(), nullptr) << "a hostage does not count as an enemy";
    EXPECT_EQ(hostage->Cage(), cage);
    hostage->OnActorActivated();
    EXPECT_EQ(TriggersSeen(o, "Help"), 1) << "it calls for help when its section starts";
    Seconds(0.5f);

    cage->OnActorActivated(); // a cage opens only once its section has switched it on
    cage->DestructCage();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], hostage);
    EXPECT_EQ(TriggersSeen(o, "Happy"), 1);
    Seconds(0.4f);
    EXPECT_TRUE(hostage->Running());
    // From 3 units left of the target at 0.5 units a second: six seconds.
    Seconds(5.5f);
    // 5.9 s have passed since the break, so even a run begun at once would have covered 2.95 of
    // the 3 units.
    EXPECT_TRUE(o->ActiveSelf()) << "still on its way";
    // Brings the total to 6.6 s, which leaves 0.6 s for the cheer before the run.
    Seconds(0.7f);
    EXPECT_FALSE(o->ActiveSelf()) << "it disappears at the player's side";
    const Engine::Vector3 end = o->GetTransform().Position();
    EXPECT_NEAR(end.x, -0.5f, 0.05f) << "the point left of the player";
    EXPECT_NEAR(end.z, 0.0f, 0.05f);
    (void)player;
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(HostageContentTest, OnlyHostagesLeftStartsARepeatingCallThatTheCageBreakStops) {
    Engine::SceneObject* o = Spawn("hostage", {0, 0, 0}, cageObject);
    auto* hostage = o->GetComponent<Hostage>();
    hostage->OnActorActivated();
    int calls = 0;
    Engine::Animator* animator = o->GetComponent<HostageAnimationController>()->Controller();
    ASSERT_NE(animator, nullptr);
    const int help = Engine::Animator::StringToHash("Help");
    animator->SetEnabled(false); // keeps the triggers for the count instead of playing them
    auto countCalls = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            // A trigger stays true until it is reset, so clearing it here counts each call once
            // rather than once per frame.
            if (animator->GetBool(help)) {
                ++calls;
                animator->ResetTrigger(help);
            }
            Frames(1);
        }
    };
    // Drops the call made on activation, so the count that follows starts from zero.
    animator->ResetTrigger(help);
    countCalls(3);
    EXPECT_EQ(calls, 0) << "one call when the section starts, no loop yet";
    SectionsManagerEvents::OnlyHostagesLeft().Raise();
    countCalls(4.5f);
    EXPECT_GE(calls, 2);
    EXPECT_LE(calls, 4);
    cage->OnActorActivated();
    cage->DestructCage();
    // The closure adds to the same counter on each use, so it is cleared before the silent five
    // seconds are measured.
    calls = 0;
    countCalls(5);
    EXPECT_EQ(calls, 0) << "a freed hostage stops calling";
    hostage->OnActorDeactivated();
    Engine::Destroy(o);
    Frames(1);
    // The event is static and outlives the hostage. Raising it a frame after the destroy checks
    // that it no longer causes trouble through the dead object, which would show as an exception
    // in the log.
    SectionsManagerEvents::OnlyHostagesLeft().Raise();
    Frames(1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
