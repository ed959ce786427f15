/*
 * Checks the enemies' revive sweep and the boss: its health bar, its taunt and stun, and the ropes
 * that hold it. The boss tests share a fixture that puts a bar and a boss into the scene and keeps
 * pointers to the components they read. OnActorActivated links the bar and starts the taunt, so
 * tests that skip it get a boss that may move at once. Delays are checked by running frames and
 * looking at the state before and after the expected moment.
 */
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/Enemies/EnemiesSupport.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/UI/BossHealthBar.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemiesContentTest;
using Engine::HumanBone;
using Game::Scripts::Runtime::UI::BossHealthBar;

namespace {

// Every link from the character to the hips is followed unchecked, so the object needs a complete
// ragdoll.
Engine::Rigidbody* HipsOf(Engine::SceneObject* o) {
    return o->GetComponent<Character>()->Ragdoll()->PhysicsRig()->Hips().Rigidbody.Get();
}

TEST_F(EnemiesContentTest, TheReviveSweepKillsEveryEnemyByThePlayersHandAndBlowsItAway) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* a = Spawn("enemy", {0, 0, 4});
    Engine::SceneObject* b = Spawn("enemy", {3, 0, 4});
    Player* player = SpawnPlayer({0, 0, 0});
    std::vector<Enemy*> enemies{a->GetComponent<Enemy>(), b->GetComponent<Enemy>()};
    ASSERT_NE(enemies[0], nullptr) << "the enemy template is an enemy";

    Enemy::KillAllOnPlayerRevive({}, *player);
    EXPECT_TRUE(deaths.empty()) << "an empty sweep does nothing";

    Enemy::KillAllOnPlayerRevive(enemies, *player);
    ASSERT_EQ(deaths.size(), 2u);
    // The push shows up in the bodies' velocities after a physics step, so a frame has to run
    // before they are read.
    Frames(1);
    for (Engine::SceneObject* o : {a, b}) {
        EXPECT_TRUE(DamagableOf(o)->Dead());
        Engine::Rigidbody* hips = HipsOf(o);
        // The zero vector is the player's position. A positive dot product then means the hips are
        // moving away from it, whatever direction the enemy stood in.
        const Engine::Vector3 away = hips->Position() - Engine::Vector3(0);
        EXPECT_GT(glm::dot(hips->Velocity(), away), 0.0f) << o->Name() << " is pushed away from the player";
        EXPECT_GT(hips->Velocity().y, 0.0f) << "and lifted";
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

// Shared scene for the boss tests, with a bar and a boss that is not activated yet.
class BossTest : public EnemiesContentTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so the tests below need not check loaded
        // again.
        ASSERT_TRUE(loaded);
        auto* canvas = Engine::SceneObject::Create("canvas");
        canvas->AddComponent<Engine::Canvas>();
        barObject = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("boss-health-bar"), canvas);
        bar = barObject->GetComponent<BossHealthBar>();
        bossObject = Spawn("boss", {0, 0, 0});
        boss = bossObject->GetComponent<Boss>();
        damagable = DamagableOf(bossObject);
        kinematic = KinematicOf(bossObject);
        animations = bossObject->GetComponent<AnimationsController>();
    }
    float BarAlpha() const { return barObject->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    float BarProgress() const {
        return barObject->GetComponent<Tavrin::MVVM::Runtime::ProgressBarApplicator>()->Progress();
    }
    // Reads the animator's flag, as opposed to Boss::Taunting, so that a test can check that the
    // two agree.
    bool Taunts() const { return animations->Animator()->GetBool(Engine::Animator::StringToHash("Taunt")); }
    // Bypasses the invulnerability window, so hits in quick succession all land.
    void Hit(float amount) {
        (void)damagable->TakeDamage(Damage(amount, true, Engine::Vector3(0, 1, 0), nullptr, false));
    }
    // A frame is 0.02 s. Adding 0.5 rounds to the nearest frame, so 1.1 s gives 55 frames even if
    // the float division comes out just below 55.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    Engine::SceneObject* barObject = nullptr;
    BossHealthBar* bar = nullptr;
    Engine::SceneObject* bossObject = nullptr;
    Boss* boss = nullptr;
    DamagableCharacter* damagable = nullptr;
    CharacterKinematicRagdoll* kinematic = nullptr;
    AnimationsController* animations = nullptr;
};

// The boss has 300 health. Hits of 60 and 150 leave 240 and then 90, so the bar should settle at
// 0.8 and 0.3. It moves gradually, which is why each reading waits a second.
TEST_F(BossTest, TheBossBarFollowsTheBossHealthWhileItsSectionRuns) {
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(BarAlpha(), 0.0f) << "hidden while no boss is linked";
    boss->OnActorActivated();
    EXPECT_TRUE(bar->Linked());
    Frames(1);
    EXPECT_LT(BarProgress(), 0.5f) << "the bar fills from empty";
    Seconds(1);
    EXPECT_FLOAT_EQ(BarAlpha(), 1.0f);
    EXPECT_NEAR(BarProgress(), 1.0f, 1e-4f);

    Hit(60);
    Seconds(1);
    EXPECT_NEAR(BarProgress(), 240.0f / 300.0f, 1e-3f);
    Hit(150);
    Seconds(1);
    EXPECT_NEAR(BarProgress(), 90.0f / 300.0f, 1e-3f);

    boss->OnActorDeactivated();
    EXPECT_FALSE(bar->Linked());
    Seconds(1);
    EXPECT_FLOAT_EQ(BarAlpha(), 0.0f);
    // This brings health to 60, which a linked bar would show as 0.2.
    Hit(30);
    Seconds(1);
    EXPECT_NEAR(BarProgress(), 90.0f / 300.0f, 1e-3f) << "an unlinked bar no longer follows";
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

// The section is never deactivated here, so the destruction alone must undo the link. The
// fixture's other boss pointers are not used after it.
TEST_F(BossTest, ABossDestroyedWhileLinkedLeavesTheBarUnlinked) {
    boss->OnActorActivated();
    Seconds(0.5f);
    ASSERT_TRUE(bar->Linked());
    Engine::Destroy(bossObject);
    Seconds(1);
    EXPECT_FALSE(bar->Linked());
    EXPECT_FLOAT_EQ(BarAlpha(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(BossTest, TheBossTauntsThenWalksAndHitsStunWithoutMakingItARagdoll) {
    boss->OnActorActivated();
    EXPECT_TRUE(boss->Taunting());
    EXPECT_TRUE(Taunts());
    EXPECT_FALSE(kinematic->MoveInKinematicMode());
    Seconds(1.1f);
    EXPECT_FALSE(boss->Taunting());
    EXPECT_FALSE(Taunts());
    EXPECT_TRUE(kinematic->MoveInKinematicMode());

    // Turned on by hand so that the stun has something to switch off and, once it is over, to
    // restore.
    animations->SetIsMoving(true);
    Hit(10);
    EXPECT_TRUE(kinematic->KinematicEnabled()) << "a hit does not make the boss a ragdoll";
    EXPECT_FALSE(animations->IsMoving());
    Engine::Rigidbody* body = kinematic->Rigidbody();
    // Forward is taken from the body's own rotation, so a negative dot product means backwards
    // whichever way the boss faces.
    const Engine::Vector3 forward = body->Rotation() * Engine::Vectors::Forward;
    EXPECT_LT(glm::dot(body->Velocity(), forward), 0.0f) << "knocked back";
    Seconds(1.5f);
    Hit(10);
    // That is 3 s after the first hit and 1.5 s after the second. Another 0.6 s ends the stun, so
    // it lasts between 1.5 s and 2.1 s from the latest hit.
    Seconds(1.5f);
    EXPECT_FALSE(animations->IsMoving()) << "the second hit restarted the stun";
    Seconds(0.6f);
    EXPECT_TRUE(animations->IsMoving());

    // Starts a new stun right before the fatal hit. The 2.5 s wait below is longer than a stun, so
    // a leftover timer would have set the boss walking by then.
    Hit(10);
    Hit(1000);
    ASSERT_TRUE(damagable->Dead());
    EXPECT_FALSE(kinematic->KinematicEnabled()) << "a dead boss is a ragdoll";
    Seconds(2.5f);
    EXPECT_FALSE(animations->IsMoving()) << "a boss that died stunned does not walk again";
}

// Taunt and rope both stop the boss, and ending one must not lift the other. The rope is still
// tied when the taunt is over at 1.1 s and is gone by 2.1 s, which is when movement comes back.
TEST_F(BossTest, AFiniteRopeStopsTheBossUntilItTearsItOffEvenWhenTiedDuringTheTaunt) {
    boss->OnActorActivated();
    Rope* rope = TieBone(RagdollOf(bossObject), HumanBone::RightLowerArm, {2, 1, 0});
    EXPECT_EQ(boss->HeldByRopesCount(), 1u);
    EXPECT_TRUE(boss->DestroyPending(rope));
    Seconds(1.1f);
    EXPECT_FALSE(boss->Taunting());
    EXPECT_FALSE(kinematic->MoveInKinematicMode()) << "the taunt's end leaves a held boss standing";
    EXPECT_TRUE(rope->IsFiniteConnection());
    Seconds(1.0f);
    EXPECT_FALSE(rope->IsFiniteConnection()) << "torn off after the delay";
    EXPECT_EQ(boss->HeldByRopesCount(), 0u);
    EXPECT_TRUE(kinematic->MoveInKinematicMode());
    EXPECT_TRUE(kinematic->KinematicEnabled()) << "ropes do not make the boss a ragdoll";
}

// Holding and tearing off are decided separately: a rope that ties the boss to itself does not
// anchor it to anything, yet is still due for removal.
TEST_F(BossTest, ARopeBetweenTwoOfItsOwnBonesDoesNotHoldItYetIsTornOff) {
    Seconds(0.1f);
    ActiveRagdoll* ragdoll = RagdollOf(bossObject);
    Engine::Rigidbody* hand = ragdoll->PhysicsRig()->FindBone(HumanBone::RightLowerArm)->Rigidbody.Get();
    Engine::Rigidbody* leg = ragdoll->PhysicsRig()->FindBone(HumanBone::LeftLowerLeg)->Rigidbody.Get();
    Engine::SceneObject* lineObject =
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
    auto* rope = lineObject->GetComponent<Rope>();
    // TieBone ties a bone to a point in the scene, so this rope is connected directly, with a
    // moving body at either end.
    rope->MakeConnection(Weapons::ConnectionPoint::Dynamic(hand, hand->Position(), {1, 0, 0}),
                         Weapons::ConnectionPoint::Dynamic(leg, leg->Position(), {1, 0, 0}), true);
    EXPECT_EQ(boss->HeldByRopesCount(), 0u);
    EXPECT_TRUE(kinematic->MoveInKinematicMode());
    EXPECT_TRUE(boss->DestroyPending(rope));
    Seconds(2.1f);
    EXPECT_FALSE(rope->IsFiniteConnection());
}

TEST_F(BossTest, ARopeUntiedBeforeTheDelayIsLeftAlone) {
    Rope* rope = TieBone(RagdollOf(bossObject), HumanBone::Spine, {0, 1, 2});
    EXPECT_FALSE(kinematic->MoveInKinematicMode());
    // Untying takes the rope off the pending list and frees the boss at once, with no frame in
    // between.
    rope->DestroyConnection();
    EXPECT_FALSE(boss->DestroyPending(rope));
    EXPECT_TRUE(kinematic->MoveInKinematicMode());
    Rope* again = TieBone(RagdollOf(bossObject), HumanBone::Spine, {0, 1, 2}, false);
    EXPECT_TRUE(kinematic->MoveInKinematicMode()) << "a rope hanging loose does not hold the boss";
    EXPECT_FALSE(boss->DestroyPending(again));
    // Waits past the tear-off delay, so that anything still scheduled for the untied rope would
    // have run and any exception from it been logged.
    Seconds(2.5f);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
