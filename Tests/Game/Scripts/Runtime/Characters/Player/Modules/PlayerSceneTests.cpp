/*
 * Plays shooting, ropes, changes of equipment, transitions and hand animation through the full
 * player scene. A rope takes two taps: the first leaves it hanging from the gun as the current
 * rope, the second ties it to another box and clears the gun's current rope. The tests therefore
 * depend on the order of taps, and they read the result from the gun, the weapon controller's rope
 * count and the number of shoot requests. The transition tests follow a path whose events start
 * and end the jump, with shooting off until the routine gives it back.
 */
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"
#include "Game/Scripts/Runtime/Level/Transitions/PlayerTransitionDriver.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"
#include "PlayerTestScene.h"

namespace PlayerTests {
namespace {

using Game::Scripts::Runtime::Level::Transitions::PlayerTransitionDriver;
using Game::Scripts::Runtime::Level::Transitions::TimeEventDefinition;
using Game::Scripts::Runtime::Level::Transitions::TransitionEventType;
using Game::Scripts::Runtime::Level::Transitions::TransitionMotion;
using Game::Scripts::Runtime::Level::Transitions::TransitionPath;

// The rope must have a current connection, as it is dereferenced here. The cast yields null when
// the agent at that end is not an engine object.
Engine::Object* AgentOf(const Rope* rope, bool endA) {
    const auto& c = *rope->CurrentConnection();
    return dynamic_cast<Engine::Object*>((endA ? c.A() : c.B()).OriginalPoint.Agent.Get());
}

TEST_F(PlayerScene, TwoTapsHangARopeFromTheMuzzleThenTieTheBoxesWhichArePulledTogether) {
    ASSERT_NE(Gun(), nullptr);
    const float before = BoxDistance();

    TapAt(boxA);
    Rope* rope = Gun()->CurrentRope();
    ASSERT_NE(rope, nullptr);
    EXPECT_FALSE(rope->IsFiniteConnection());
    EXPECT_EQ(AgentOf(rope, true), Gun()) << "the first end hangs at the muzzle";
    EXPECT_EQ(weapons->LastHit().rigidbody, boxA);
    EXPECT_EQ(weapons->RopeCount(), 1);
    EXPECT_EQ(shootRequests, 1);
    EXPECT_EQ(Sdk::Haptics::Haptics::Played(),
              std::vector<Sdk::Haptics::HapticPreset>{Sdk::Haptics::HapticPreset::LightImpact});

    TapAt(boxB);
    EXPECT_EQ(Gun()->CurrentRope(), nullptr);
    EXPECT_TRUE(rope->IsFiniteConnection());
    EXPECT_TRUE(rope->AttractionEnabled());
    // The second hit takes over end A, where the muzzle was, and the box hit first is at end B.
    EXPECT_EQ(rope->CurrentConnection()->A().OriginalPoint.Rigidbody.Get(), boxB);
    EXPECT_EQ(rope->CurrentConnection()->B().OriginalPoint.Rigidbody.Get(), boxA);
    EXPECT_EQ(weapons->RopeCount(), 1) << "the second shot keeps the count";
    EXPECT_EQ(shootRequests, 2);

    // 150 frames of 0.02 s give the attraction 3 s. The boxes start 3 m apart, so they must end
    // less than 2 m apart.
    Frames(150);
    EXPECT_LT(BoxDistance(), before - 1.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

// The same scene with a limit of two live ropes instead of five, so the third rope goes over it.
class LimitedRopesScene : public PlayerScene {
protected:
    LimitedRopesScene() : PlayerScene(2) {}
};

TEST_F(LimitedRopesScene, PastTheLiveRopeLimitTheOldestRopeIsDestroyed) {
    TapAt(boxA);
    Rope* first = Gun()->CurrentRope();
    TapAt(boxB);
    // The first rope is finished, so a tap on the same box starts a new rope.
    TapAt(boxB);
    Rope* second = Gun()->CurrentRope();
    TapAt(boxA);
    ASSERT_NE(first, second);
    EXPECT_EQ(weapons->RopeCount(), 2);
    // Two ropes are exactly at the limit, and the first one is still tied.
    EXPECT_TRUE(first->IsFiniteConnection());

    // The third rope's first shot counts against the limit: the oldest goes back to its pool.
    TapAt(boxA);
    Rope* third = Gun()->CurrentRope();
    ASSERT_NE(third, nullptr);
    // The pooled rope can still be asked through the old pointer; the lost connection shows that
    // it was taken down.
    EXPECT_EQ(first->CurrentConnection(), nullptr);
    EXPECT_FALSE(weapons->HoldsRope(first));
    EXPECT_TRUE(weapons->HoldsRope(second));
    EXPECT_TRUE(weapons->HoldsRope(third));
    EXPECT_EQ(weapons->RopeCount(), 2);
}

TEST_F(PlayerScene, NothingHappensWithoutAHitOrWhileShootingIsOff) {
    struct Case {
        const char* what;
        bool canShoot;
        bool lockShoot;
        Engine::Vector3 at;
    };
    // The first point lies 5 m above the boxes, so the ray misses both. The other two points are
    // the centre of the first box, so there the flags alone stop the shot.
    for (const Case& c :
         {Case{"no hit", true, false, {0, 5, 8}}, Case{"can't shoot", false, false, {-1.5f, 0, 8}},
          Case{"locked", true, true, {-1.5f, 0, 8}}}) {
        SCOPED_TRACE(c.what);
        weapons->CanShoot = c.canShoot;
        weapons->LockShoot = c.lockShoot;
        TapAt(c.at);
        EXPECT_EQ(Gun()->CurrentRope(), nullptr);
        // The counter is not reset between the cases, so a request in one of them would also fail
        // the later ones.
        EXPECT_EQ(shootRequests, 0);
        EXPECT_TRUE(Sdk::Haptics::Haptics::Played().empty());
    }
    // Beyond the cast's 20 m a box is out of reach.
    weapons->CanShoot = true;
    weapons->LockShoot = false;
    // Placed straight ahead, so the ray also passes the second box, which covers x from 1.25 to
    // 1.75.
    boxA->GetTransform().SetPosition({0, 0, 25});
    Frames(1);
    TapAt(boxA);
    EXPECT_EQ(shootRequests, 0);
}

TEST_F(PlayerScene, ChangingHandsOrWeaponDropsTheHalfMadeRopeFirst) {
    auto* catalogue = inventory->Catalogue();
    ASSERT_NE(catalogue, nullptr);
    TapAt(boxA);
    Rope* hanging = Gun()->CurrentRope();
    ASSERT_NE(hanging, nullptr);
    GunComponent* oldGun = Gun();

    // Other hands: the old gun leaves with them, its rope must not hang on.
    auto* robot = runtime.Assets().Find<Game::Scripts::Runtime::Items::Hands::HandItem>("item-hands-robot");
    Game::Scripts::Runtime::Items::SavingExtentions::Equip(*robot, *inventory);
    // Checked before a frame is stepped: the rope is dropped within the Equip call, while the old
    // gun can still be asked for its current rope.
    EXPECT_EQ(hanging->CurrentConnection(), nullptr);
    EXPECT_EQ(weapons->RopeCount(), 0);
    EXPECT_EQ(oldGun->CurrentRope(), nullptr);
    // The new hands and their gun are looked up after two frames, not directly after Equip.
    Frames(2);
    ASSERT_NE(Gun(), nullptr);
    EXPECT_NE(Gun(), oldGun);

    // Another weapon while a rope hangs: the same.
    TapAt(boxB);
    hanging = Gun()->CurrentRope();
    ASSERT_NE(hanging, nullptr);
    auto* heavy =
        runtime.Assets().Find<Game::Scripts::Runtime::Items::WeaponItem>("item-weapon-heavy-rope-gun");
    Game::Scripts::Runtime::Items::SavingExtentions::Equip(*heavy, *inventory);
    EXPECT_EQ(hanging->CurrentConnection(), nullptr);
    EXPECT_EQ(weapons->RopeCount(), 0);
    Frames(2);
    // This tap starts a rope on the new gun, which shows that dropping the old one left the
    // controller ready to shoot.
    TapAt(boxA);
    EXPECT_NE(Gun()->CurrentRope(), nullptr) << "the new gun shoots";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

TEST_F(PlayerScene, AlongATransitionPathThePlayerJumpsInOrderAndEndsAtTheEndPose) {
    TapAt(boxA);
    TapAt(boxB);
    TapAt(boxA); // a finished rope and a half-made one
    ASSERT_EQ(weapons->RopeCount(), 2);

    const Engine::Quaternion endRotation = glm::angleAxis(glm::radians(90.0f), Engine::Vectors::Up);
    // The path needs both JumpStarted and JumpEnding, or the player refuses it.
    auto path = std::make_shared<TransitionPath>(
        Engine::VertexPath({{0, 0, 0}, {0, 1, 2}, {0, 1, 4}, {0, 0, 6}}),
        std::vector<TimeEventDefinition>{{0.1f, TransitionEventType::JumpStarted},
                                         {0.7f, TransitionEventType::JumpEnding},
                                         {0.9f, TransitionEventType::JumpEnded}});
    TransitionMotion motion;
    motion.speed = 6;
    motion.endRotation = endRotation;
    // The routine runs its first part within this call, so shooting is already off and the
    // half-made rope gone before a frame is stepped.
    root->GetComponent<Character>()->StartRoutine(
        PlayerTransitionDriver::Run(Engine::Ref<Player>(player), path, motion, false));
    // Listening after the player, to see what each event did to it.
    Engine::Animator* hands = weapons->CurrentHand()->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(hands, nullptr);
    std::vector<std::string> seen;
    path->EventInvoked.Subscribe(&seen, [&](const TimeEventDefinition& e) {
        const std::string jump = hands->GetBool("Jump") ? " jumping" : " landed";
        switch (e.Type) {
        case TransitionEventType::JumpStarted:
            // The finished rope outlives the start of the transition and goes with this event, so
            // the count recorded here is 0.
            seen.push_back("started ropes=" + std::to_string(weapons->RopeCount()) + jump);
            break;
        case TransitionEventType::JumpEnding:
            // The Jump flag is already cleared at this event, before the jump has ended, so the
            // entry reads "ending landed".
            seen.push_back("ending" + jump);
            break;
        default:
            seen.push_back("ended" + jump);
            break;
        }
    });
    EXPECT_FALSE(weapons->CanShoot);
    EXPECT_EQ(weapons->RopeCount(), 1) << "the half-made rope went at the start";

    float highest = 0;
    // The straight legs of the path add up to about 6.47, which at speed 6 takes about 1.08 s or
    // 54 frames. The bound of 60 leaves a little room and stops the loop if shooting never comes
    // back.
    for (int i = 0; i < 60 && !weapons->CanShoot; ++i) {
        // The height follows the target at once: each frame the player stands at the last target's.
        const float targetHeight = player->TargetPosition.y;
        Frames(1);
        EXPECT_FLOAT_EQ(player->GetTransform().Position().y, targetHeight);
        highest = std::max(highest, targetHeight);
    }
    EXPECT_TRUE(weapons->CanShoot);
    EXPECT_EQ(seen, (std::vector<std::string>{"started ropes=0 jumping", "ending landed", "ended landed"}));
    EXPECT_GT(highest, 0.5f);
    // Shooting returns before the player has settled: x and z follow the target smoothly, so they
    // get 2 s more to arrive.
    Frames(100);
    EXPECT_LT(glm::length(player->GetTransform().Position() - Engine::Vector3(0, 0, 6)), 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(player->GetTransform().Rotation(), endRotation)), 1.0f, 1e-4f);
}

TEST_F(PlayerScene, AnImmediateTransitionSnapsToTheEndAndGivesShootingBackAfterAStep) {
    const Engine::Quaternion endRotation = glm::angleAxis(glm::radians(-90.0f), Engine::Vectors::Up);
    auto path = std::make_shared<TransitionPath>(
        Engine::VertexPath({{0, 0, 0}, {0, 2, 3}, {4, 0, 6}}),
        std::vector<TimeEventDefinition>{{0.1f, TransitionEventType::JumpStarted},
                                         {0.8f, TransitionEventType::JumpEnding},
                                         {1.0f, TransitionEventType::JumpEnded}});
    TransitionMotion motion;
    motion.endRotation = endRotation;
    root->GetComponent<Character>()->StartRoutine(
        PlayerTransitionDriver::Run(Engine::Ref<Player>(player), path, motion, true));
    // No frame has been stepped yet, so the snap happens inside StartRoutine.
    EXPECT_LT(glm::length(player->GetTransform().Position() - Engine::Vector3(4, 0, 6)), 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(player->GetTransform().Rotation(), endRotation)), 1.0f, 1e-5f);
    EXPECT_TRUE(path->Events().empty()) << "every event was raised";
    Engine::Animator* hands = weapons->CurrentHand()->GetComponentInChildren<Engine::Animator>();
    // JumpStarted was raised as well, but the events that end the jump came after it, so the hands
    // are left landed.
    EXPECT_FALSE(hands->GetBool("Jump"));
    EXPECT_FALSE(weapons->CanShoot);
    // The end pose is reached at once, but shooting is given back by a later step of the routine.
    Frames(3);
    EXPECT_TRUE(weapons->CanShoot);
}

TEST_F(PlayerScene, APathWithoutBothJumpEventsIsRefusedAfterShootingWasSwitchedOff) {
    for (TransitionEventType kept : {TransitionEventType::JumpStarted, TransitionEventType::JumpEnding}) {
        // The previous pass leaves shooting off, so it is switched on again to make the check
        // below mean something.
        weapons->CanShoot = true;
        TransitionPath path(Engine::VertexPath({{0, 0, 0}, {0, 0, 6}}), {{0.5f, kept}});
        // Shooting is switched off before the events are checked, so it stays off when the call
        // throws.
        EXPECT_THROW(player->OnTransitionStarted(path), Engine::InvalidOperationError);
        EXPECT_FALSE(weapons->CanShoot);
    }
}

TEST_F(PlayerScene, EveryCastThatHitIsReportedEvenWithoutAGunInHand) {
    Engine::Destroy(&Gun()->Owner());
    // The destroyed gun is gone for the controller after a frame.
    Frames(1);
    ASSERT_EQ(Gun(), nullptr);
    TapAt(boxA);
    // The request stands for the hit itself and is raised even though no rope could be made.
    EXPECT_EQ(shootRequests, 1);
    EXPECT_EQ(weapons->RopeCount(), 0);
    EXPECT_TRUE(Sdk::Haptics::Haptics::Played().empty()) << "no shot, no haptic";
}

TEST_F(PlayerScene, TheHandsWalkWhileThePlayerMovesAndStandWhenItStops) {
    Engine::Animator* hands = weapons->CurrentHand()->GetComponentInChildren<Engine::Animator>();
    for (int i = 1; i <= 3; ++i) {
        // A step of 0.1 m per 0.02 s frame is 5 m/s, yet the animator is given 1, so the value is
        // not the speed in metres per second.
        player->TargetPosition = {0, 0, 0.1f * static_cast<float>(i)};
        player->UpdateTranslation();
        Frames(1);
    }
    EXPECT_FLOAT_EQ(hands->GetFloat("Speed"), 1);
    // One frame without movement is enough to bring the value back to 0.
    Frames(1);
    EXPECT_FLOAT_EQ(hands->GetFloat("Speed"), 0);
}

} // namespace
} // namespace PlayerTests
