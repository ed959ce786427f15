/*
 * Takes the shipped glider enemy through its whole course: mounted flight, a grenade throw, the
 * knock-off by a rope or a hit, the fall as a ragdoll and the fight on foot. The fixture loads the
 * content, readies the pools and places the player first, because the rider looks for its target
 * when it starts. Tests then spawn the glider and, where it should act, activate it. State is
 * checked both right after a trigger and after counted frames, since the knock-off is immediate
 * but the recovery is timed. Setups that cannot work are expected to leave an exception in the
 * log.
 */
#include "Engine/Animation/Animator.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/EquipmentTestSupport.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/Glider.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/GliderCharacterController.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/GrenadeThrower.h"

namespace EquipmentTests {
namespace {

using Game::Scripts::Runtime::Damage;
using Game::Scripts::Runtime::Characters::AnimationsController;
using Game::Scripts::Runtime::Characters::CharacterCombat;
using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::ExtendedCharacters::Glider::Glider;
using Game::Scripts::Runtime::ExtendedCharacters::Glider::GliderCharacterController;

// The shipped player comes with its hands and gun (its sound and its skins).
constexpr const char* kFiles[] = {"ExtendedCharacters/Grenades.json",
                                  "Audio/Mixer.json",
                                  "Items/WeaponSounds.json",
                                  "Rope/MagnetRopeSkin.json",
                                  "Items/Hands.json",
                                  "Items/Weapons.json",
                                  "Items/Catalogue.json",
                                  "Characters/Player.json",
                                  "Characters/GliderEnemy.json"};

// The shipped glider enemy on its path 3.5 m above the floor, 8 m in front of the shipped player.
class GliderEnemyTest : public EquipmentTest {
protected:
    // The base takes an initializer list, which cannot be made from an array, so the files are
    // spelled out one by one. An entry added to the array has to be added here too.
    explicit GliderEnemyTest(bool withPlayer = true)
        : EquipmentTest({kFiles[0], kFiles[1], kFiles[2], kFiles[3], kFiles[4], kFiles[5], kFiles[6],
                         kFiles[7], kFiles[8]}) {
        // The pools are initialised by hand before anything is spawned that might draw from them.
        // A pool that was not found is skipped, leaving the tests to report the failed load.
        for (const char* guid : {"grenade-pool", "rope-pool"}) {
            if (auto* pool = runtime.Assets().Find<Tavrin::Pooling::Runtime::UniversalPoolObject>(guid)) {
                pool->Init();
            }
        }
        // After a failed load the player prefab may be absent and the lookup would be dereferenced
        // as null, so the check on loading comes first and each test can fail with its own
        // message.
        if (withPlayer && loaded) {
            Engine::SceneObject* p = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("player"));
            player = p->GetComponent<Player>();
            player->GetTransform().SetPosition({0, 0, -8});
            // The target matches the position, so the player has no other place to head for and
            // stays a fixed aim.
            player->TargetPosition = {0, 0, -8};
        }
    }

    // Needs the player to be there already unless the test is about its absence. The components
    // are looked up after the first frame, when the rider is mounted; if the template is missing,
    // the pointers stay null.
    void SpawnGlider() {
        root = Spawn("glider-enemy");
        if (!root) {
            return;
        }
        controller = root->GetComponentInChildren<GliderCharacterController>();
        glider = root->GetComponentInChildren<Glider>();
        // Mounting moved the rider below the glider.
        rider = controller ? &controller->Engine::Component::Owner() : nullptr;
    }
    // The section switches its actors on.
    void Activate() {
        glider->OnActorActivated();
        controller->OnActorActivated();
    }
    // Gives the name of the clip that the override controller currently puts in place of a base
    // clip, not the one being played at this moment. The base walk clip, for example, resolves to
    // "GliderRide" in flight and to "HumanoidWalk" on foot.
    std::string Playing(const char* clipGuid) {
        auto* clip = runtime.Assets().Find<Engine::AnimationClip>(clipGuid);
        return rider->GetComponent<AnimationsController>()->OverrideController()->Resolve(clip)->Name();
    }
    Engine::Vector3 HipsPosition() { return BonePosition(RagdollOf(rider), Engine::HumanBone::Hips); }
    // Ties a rope hanging from a post to the glider, then the post's end to a wall: the gun's two shots.
    Rope* RopeTheGlider() {
        // The first tie is not finite and leaves the rider mounted. The second keeps the glider's
        // end where it was and replaces the post's end, which makes the connection finite and
        // knocks the rider off before this method returns.
        Rope* rope = Tie(glider->Rigidbody(), {0, 6, -2}, false);
        rope->MakeConnection(ConnectionPoint::Static(Post({6, 0.5f, 0}), {6, 0.5f, 0}, {-1, 0, 0}),
                             rope->CurrentConnection()->B().OriginalPoint, true);
        rope->SetAttractionEnabled(true);
        return rope;
    }

    Player* player = nullptr;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* rider = nullptr;
    GliderCharacterController* controller = nullptr;
    Glider* glider = nullptr;
};

TEST_F(GliderEnemyTest, TheRiderIsMountedOnItsGliderArmedWithGrenadesAimedAtThePlayer) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    SpawnGlider();
    ASSERT_NE(controller, nullptr);
    // An empty text matches any message, so this rules out every exception logged so far.
    EXPECT_FALSE(log.Contains(Engine::LogType::Exception, ""));
    EXPECT_TRUE(controller->Gliding());
    EXPECT_EQ(rider->GetTransform().Parent(), glider->CharacterMountPoint());
    EXPECT_NEAR(glm::distance(rider->GetTransform().Position(), glider->CharacterMountPoint()->Position()), 0,
                1e-4f);
    // The body is kinematic but does not move itself in that mode: the glider carries it through
    // the parent transform.
    EXPECT_TRUE(KinematicOf(rider)->Rigidbody()->IsKinematic());
    EXPECT_FALSE(KinematicOf(rider)->MoveInKinematicMode());
    EXPECT_FALSE(rider->GetComponent<CharacterCombat>()->AttackCloseToTarget()) << "no melee while gliding";
    ASSERT_NE(controller->GrenadeThrower(), nullptr);
    EXPECT_EQ(controller->GrenadeThrower()->Target(), player->ShootSpot());
    // Walk and idle resolve to the same ride clip, so the rider looks mounted whichever of the two
    // is chosen.
    EXPECT_EQ(Playing("humanoid-clip-walk"), "GliderRide");
    EXPECT_EQ(Playing("humanoid-clip-idle"), "GliderRide");
    EXPECT_EQ(Playing("humanoid-clip-attack"), "GliderThrow");
    EXPECT_FALSE(controller->AttackRoutineRunning()) << "it attacks once its section switches it on";
}

TEST_F(GliderEnemyTest, SwitchedOnItSwingsStopsToThrowAGrenadeAtTheImpactEventAndSwingsOn) {
    ASSERT_TRUE(loaded);
    SpawnGlider();
    Activate();
    EXPECT_TRUE(controller->AttackRoutineRunning());
    auto* thrower = controller->GrenadeThrower();
    // The pause is over again by the time the grenade is out, so it has to be caught frame by
    // frame inside the loop.
    bool pausedToThrow = false;
    int frames = 0;
    // The first attack comes 1 to 2 s after activation; its throw 0.45 s into the clip.
    for (; frames < 200 && thrower->ThrownGrenades().empty(); ++frames) {
        Frames(1);
        pausedToThrow = pausedToThrow || glider->Paused();
    }
    ASSERT_FALSE(thrower->ThrownGrenades().empty()) << "no grenade after " << frames << " frames";
    // The lower bound shows that the attack waits after activation instead of coming straight
    // away.
    EXPECT_GE(frames, 50);
    EXPECT_TRUE(pausedToThrow);
    EXPECT_FALSE(glider->Paused()) << "the throw lets the glider go again";
    auto* grenade = thrower->ThrownGrenades().front().Get();
    ASSERT_NE(grenade, nullptr);
    // The player stands at z = -8 and the glider near z = 0, so a throw toward the player has a
    // negative z velocity.
    EXPECT_LT(grenade->Velocity().z, -1) << "thrown toward the player";
    EXPECT_TRUE(controller->Gliding());
}

TEST_F(GliderEnemyTest, ARopeTiedToTheGliderKnocksTheRiderOffAndAfterItsFallItFightsOnFoot) {
    ASSERT_TRUE(loaded);
    SpawnGlider();
    Activate();
    Frames(10);
    Rope* hanging = Tie(glider->Rigidbody(), {0, 6, -2}, false);
    Frames(1);
    EXPECT_TRUE(controller->Gliding()) << "a rope that only hangs from the gun does not knock it off";
    // The hanging rope is removed so that the next one alone accounts for the knock-off.
    hanging->DestroyConnection();

    const float startHeight = HipsPosition().y;
    // Sound counter and start height are both set up before the rope, because the detach sound
    // plays during the tie itself.
    int& sounds = CountPlays(controller, "_gliderDetachSound");
    RopeTheGlider();
    EXPECT_EQ(sounds, 1);
    // No frame runs between the tie and these checks, so the rider must have left the glider,
    // stopped its attack routine and become a ragdoll within the call.
    EXPECT_FALSE(controller->Gliding());
    EXPECT_FALSE(controller->AttackRoutineRunning());
    EXPECT_EQ(rider->Parent(), nullptr);
    EXPECT_FALSE(glider->Rigidbody()->IsKinematic());
    EXPECT_FALSE(KinematicOf(rider)->Rigidbody()->IsKinematic());
    EXPECT_FALSE(KinematicOf(rider)->KinematicEnabled()) << "it falls as a ragdoll";
    EXPECT_FALSE(RagdollOf(rider)->BalanceEnabled());
    EXPECT_TRUE(rider->GetComponent<CharacterCombat>()->AttackCloseToTarget());
    // The two clips change at different times: walking shows the fall until the rider recovers,
    // while the attack is the ordinary one at once.
    EXPECT_EQ(Playing("humanoid-clip-walk"), "GliderFall");
    EXPECT_EQ(Playing("humanoid-clip-attack"), "HumanoidAttack");

    // 40 frames stay within the fall time of 1 s, so balance must still be off; the 20 after them
    // carry it past the end.
    Frames(40);
    EXPECT_LT(HipsPosition().y, startHeight - 0.5f) << "the rider falls";
    EXPECT_FALSE(RagdollOf(rider)->BalanceEnabled());
    Frames(20); // the fall time of 1 s is over
    EXPECT_TRUE(RagdollOf(rider)->BalanceEnabled());
    // Recovery turns kinematic movement back on as a setting, but the rider stays in its physical
    // mode, as the next check shows.
    EXPECT_TRUE(KinematicOf(rider)->MoveInKinematicMode());
    EXPECT_FALSE(KinematicOf(rider)->KinematicEnabled());
    EXPECT_EQ(Playing("humanoid-clip-walk"), "HumanoidWalk") << "its own physical walk again";
    EXPECT_FALSE(DamagableOf(rider)->Dead());

    // The glider reports this rope as well, so the rider has to ignore it: handling it again would
    // bring back the fall clip and play the sound a second time.
    RopeTheGlider();
    EXPECT_EQ(Playing("humanoid-clip-walk"), "HumanoidWalk") << "knocked off once only";
    EXPECT_EQ(sounds, 1);
}

TEST_F(GliderEnemyTest, AHitThatMakesItARagdollKnocksItOffAndDyingInTheFallLeavesItLimp) {
    ASSERT_TRUE(loaded);
    SpawnGlider();
    Activate();
    // This hit has to leave the rider alive, so that the deadly one below lands during the fall.
    DamagableOf(rider)->TakeDamage(Damage(10, true, {}, nullptr, false));
    EXPECT_FALSE(controller->Gliding());
    EXPECT_FALSE(glider->Rigidbody()->IsKinematic());
    Frames(10);
    DamagableOf(rider)->TakeDamage(Damage::Infinity());
    // These frames run past the end of the fall time. A recovery that ignored the death would
    // switch balance back on here, as it does for a living rider.
    Frames(60);
    EXPECT_TRUE(DamagableOf(rider)->Dead());
    EXPECT_FALSE(RagdollOf(rider)->BalanceEnabled());
    EXPECT_FALSE(KinematicOf(rider)->MoveInKinematicMode());
    EXPECT_FALSE(KinematicOf(rider)->KinematicEnabled());
}

TEST_F(GliderEnemyTest, ADestroyedRiderStopsListeningToItsGliderReceiverAndBody) {
    ASSERT_TRUE(loaded);
    SpawnGlider();
    // The receiver sits on the animator's object and not on the rider, so it is reached through
    // the character.
    auto* receiver =
        rider->GetComponent<Character>()->Animations()->Animator()->GetComponent<CharacterCombat::Reciever>();
    const std::size_t onRope = glider->RopeConntected.Count();
    const std::size_t onAttack = receiver->Attack.Count();
    const std::size_t onHurt = KinematicOf(rider)->RagdollActivatedFromDamage.Count();
    // Only the controller component is destroyed. The rider, its receiver and the glider remain,
    // so their listener counts can still be read and their events raised.
    Engine::DestroyImmediate(controller);
    EXPECT_EQ(glider->RopeConntected.Count(), onRope - 1);
    EXPECT_EQ(receiver->Attack.Count(), onAttack - 1);
    EXPECT_EQ(KinematicOf(rider)->RagdollActivatedFromDamage.Count(), onHurt - 1);
    // Raises the rope and attack events once more; a callback left behind would run on the
    // destroyed controller.
    RopeTheGlider();
    receiver->OnAttack();
    Frames(2);
}

class GliderEnemyWithoutPlayerTest : public GliderEnemyTest {
protected:
    GliderEnemyWithoutPlayerTest() : GliderEnemyTest(false) {}
};

TEST_F(GliderEnemyWithoutPlayerTest, WithoutAPlayerToAimAtTheRiderRefusesToStart) {
    ASSERT_TRUE(loaded);
    // The exception from the failed start does not reach the test; it is caught on the way and
    // ends up in the log, where the text tells this cause from a missing weapon.
    SpawnGlider();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "A glider enemy needs the player's shoot spot to aim at"));
}

TEST_F(GliderEnemyTest, WithoutAGrenadeThrowerTheRiderRefusesToStart) {
    ASSERT_TRUE(loaded);
    // A variant of the shipped enemy under its own guid that changes one setting: the rider's
    // right hand spawns no weapon, and so no grenade thrower comes with it. The player is present,
    // which leaves the thrower as the only thing lacking.
    const char* unarmed = R"({"$type": "Engine.Prefab", "guid": "unarmed-glider-enemy", "root": {
        "prefab": "glider-enemy", "overrides": [{"$type": "Game.Scripts.Runtime.Characters.CharacterCombat",
            "$path": "Rider", "_rightHandConfig": {"spawnWeapon": false}}]}})";
    ASSERT_TRUE(runtime.Assets().LoadJson({{"unarmed.json", nlohmann::json::parse(unarmed)}}));
    Spawn("unarmed-glider-enemy");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "A glider enemy needs a weapon with a grenade thrower"));
}

} // namespace
} // namespace EquipmentTests
