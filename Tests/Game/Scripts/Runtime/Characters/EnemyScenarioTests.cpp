/*
 * Plays longer fights on enemies from content: ropes add hits or pull on joints until the enemy
 * dies, loses an arm or loses its head, and the last test deals damage directly in a player's
 * name. The gun is a prefab written in code over the rope pool and skin from content. ShootAt
 * joins aiming, sphere cast and connection, so one shot fixes the first end of a rope and the next
 * shot ties the second. Results are read from the damagable character, the joints and the deaths
 * that the base fixture records.
 */
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemyTest;
using Engine::HumanBone;
using Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent;
using Game::Scripts::Runtime::Items::Weapons::GunComponent;

namespace {

// A rope gun as a level holds one: the shipped rope pool and skin, the muzzle ahead.
nlohmann::json GunTemplate() {
    // The connection point refers to the child by its id, "muzzle", and the guid is the key under
    // which NewGun finds the prefab. The child sits 0.3 ahead on z, so the point a rope leaves
    // from moves when the gun turns.
    return {{"$type", "Engine.Prefab"},
            {"guid", "scenario-gun"},
            {"name", "Gun"},
            {"root",
             {{"name", "Gun"},
              {"components",
               {{{"$type", "Game.Scripts.Runtime.Items.Weapons.GunComponent"},
                 {"_ropes", {{"_pool", "rope-pool"}}},
                 {"_connectionPoint", "muzzle"},
                 {"_skin", {{"$asset", "rope-skin-default"}}}}}},
              {"children", {{{"name", "Muzzle"}, {"id", "muzzle"}, {"position", {0, 0, 0.3}}}}}}}};
}

class EnemyScenarioTest : public EnemyTest {
protected:
    EnemyScenarioTest() {
        std::vector<std::pair<std::string, nlohmann::json>> files{
            {"scenario", {{"assets", {GunTemplate()}}}}};
        // Runs after the base constructor has loaded the rope pool and skin that the gun names. If
        // that load failed, this one is skipped and loaded stays false.
        loaded = loaded && runtime.Assets().LoadJson(files);
    }
    GunComponent* NewGun(Engine::Vector3 at) {
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("scenario-gun"));
        o->GetTransform().SetPosition(at);
        return o->GetComponent<GunComponent>();
    }
    // Aims from the muzzle at a point and shoots whatever the sphere cast hits first.
    Rope* ShootAt(GunComponent* gun, Engine::Vector3 target) {
        // The gun turns first because the muzzle turns with it. Only then is the muzzle's world
        // point read, and the cast direction is worked out again from there.
        gun->GetTransform().SetRotation(
            Engine::LookRotation(glm::normalize(target - gun->GetTransform().Position())));
        const Engine::Vector3 from = gun->GetOwnConnectionPoint().WorldPoint();
        Engine::RaycastHit hit;
        // The cast may meet something nearer than the target, so the tests check lastHit where it
        // matters which collider was struck. After a miss lastHit keeps its earlier value.
        if (!Engine::PhysicsWorld::Current().SphereCast(from, 0.05f, glm::normalize(target - from), &hit)) {
            ADD_FAILURE() << "the shot hit nothing";
            return nullptr;
        }
        lastHit = hit.collider;
        return gun->MakeConnection(hit);
    }
    Engine::SceneObject* Wall(Engine::Vector3 at, Engine::Vector3 size) {
        auto* wall = Engine::SceneObject::Create("wall");
        wall->GetTransform().SetPosition(at);
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }
    Engine::Collider* lastHit = nullptr;
};

TEST_F(EnemyScenarioTest, AWalkingEnemyRopedToAWallByTheGunTurnsPhysicalAndDiesOfRopeHitsOnce) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    CharacterKinematicRagdoll* kinematic = KinematicOf(enemy);
    DamagableCharacter* d = DamagableOf(enemy);
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    int died = 0;
    d->Died.Subscribe(this, [&](const DamageResult&) { ++died; });
    kinematic->OnActorActivated();
    Frames(50);
    ASSERT_TRUE(kinematic->KinematicEnabled());
    // Read once after the walk; the wall and the gun are placed relative to this depth, so the
    // test doesn't depend on the exact walking speed.
    const float walked = enemy->GetTransform().Position().z;
    EXPECT_GT(walked, 1.5f) << "it walks as one body";
    // The near face is at x = 3 - 0.25 = 2.75. The shots at x = 2.8 therefore aim 0.05 inside the
    // wall and are stopped by its face.
    Wall({3, 1.5f, walked}, {0.5f, 3, 3});
    GunComponent* gun = NewGun({-3, 1.4f, walked + 4});

    // This shot fixes the rope's first end to the spine. It counts as the first hit and already
    // ends the kinematic walk, before any frame is stepped.
    ShootAt(gun, BonePosition(ragdoll, HumanBone::Spine));
    auto* bone = lastHit ? lastHit->GetComponentInParent<BoneComponent>() : nullptr;
    ASSERT_NE(bone, nullptr) << "the first shot reaches a bone, not the walking capsule";
    EXPECT_FALSE(kinematic->KinematicEnabled()) << "roped: a ragdoll now";
    EXPECT_TRUE(ragdoll->PhysicsEnabled());
    Rope* tied = ShootAt(gun, {2.8f, 1.5f, walked});
    ASSERT_NE(tied, nullptr);
    EXPECT_TRUE(tied->IsFiniteConnection());
    EXPECT_EQ(d->HitsCount(), 1) << "tying the second end to the wall is no new hit";
    Frames(25);
    EXPECT_FALSE(d->Dead());
    // Each pass ropes the hips and ties the other end to the wall, adding one hit: 1 + 2 = 3. The
    // bone position is read afresh because the ragdoll moves between shots. The wall reaches from
    // y = 0 to 3 and 1.5 to either side of walked, so both tying points lie on it.
    for (int i = 0; i < 2; ++i) {
        ShootAt(gun, BonePosition(ragdoll, HumanBone::Hips));
        ShootAt(gun, {2.8f, 1 + 0.3f * static_cast<float>(i), walked + 0.5f});
        Frames(10);
    }
    EXPECT_EQ(d->HitsCount(), 3);
    EXPECT_TRUE(d->Dead()) << "three rope hits kill";
    EXPECT_EQ(died, 1);
    EXPECT_EQ(deaths, (std::vector<DamagableCharacter*>{d})) << "one sDied";
    // More frames on the corpse, which is still roped, to see that its death isn't reported a
    // second time.
    Frames(50);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_FALSE(kinematic->KinematicEnabled());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

TEST_F(EnemyScenarioTest, ALimbHeldByTwoRopesTearsOffAtTheConfiguredForceAndSetsItsAnimatorFlag) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    DamagableCharacter* d = DamagableOf(enemy);
    d->SetKillHitsCount(0);
    // From two ropes on, the right shoulder gives way at 250 N; nothing else ever does.
    DefaultNamespace::RigDismemberingConfig::Override shoulder;
    shoulder._forBones = {HumanBone::RightUpperArm};
    shoulder._config = {250, 1e9f};
    const DefaultNamespace::RigDismemberingConfig weak(
        Game::Scripts::Runtime::Characters::Ragdoll::Dismembering::BoneBreakConfig::Infinity(), {shoulder});
    // The list is indexed by the number of ropes on the character: entries 0 and 1 never break and
    // entry 2 is the weak one. So the shoulder's break force is infinite with one rope and 250
    // with two.
    enemy->GetComponent<CharacterDismembering>()->SetRopesCountToConfig(
        {DefaultNamespace::RigDismemberingConfig::Infinity(),
         DefaultNamespace::RigDismemberingConfig::Infinity(), weak});
    std::vector<std::pair<HumanBone, float>> breaks;
    ragdoll->PhysicsRig()->BoneBreaked.Subscribe(
        this, [&](BoneComponent* c, float force) { breaks.emplace_back(c->Bone().BoneType, force); });
    const Engine::Vector3 hand = BonePosition(ragdoll, HumanBone::RightLowerArm);
    // The posts stand 2 above the forearm and 0.3 to either side of it, so the two ropes pull the
    // same limb upwards together.
    Rope* up = TieBone(ragdoll, HumanBone::RightLowerArm, hand + Engine::Vector3(0.3f, 2, 0));
    up->SetAttractionEnabled(true);
    Frames(2);
    EXPECT_EQ(ragdoll->PhysicsRig()->FindBone(HumanBone::RightUpperArm)->Joint->BreakForce(),
              std::numeric_limits<float>::infinity())
        << "one rope holds";
    Rope* side = TieBone(ragdoll, HumanBone::RightLowerArm, hand + Engine::Vector3(-0.3f, 2, 0));
    side->SetAttractionEnabled(true);
    Frames(2);
    EXPECT_EQ(ragdoll->PhysicsRig()->FindBone(HumanBone::RightUpperArm)->Joint->BreakForce(), 250);
    // With the floor gone the body hangs by the roped arm, and its weight loads the shoulder. The
    // loop stops at the first break; 400 frames are the limit, so a joint that holds fails the
    // assertion below instead of looping for ever.
    Engine::Destroy(floor);
    for (int i = 0; i < 400 && breaks.empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(breaks.empty()) << "the ropes never tore the arm off";
    EXPECT_EQ(breaks[0].first, HumanBone::RightUpperArm);
    EXPECT_GE(breaks[0].second, 250);
    Engine::Animator* animator = enemy->GetComponent<Character>()->Animations()->Animator();
    EXPECT_TRUE(animator->GetBool("LeftArm"));
    // Health starts at 100 and the forearm goes with the upper arm: 100 - 2 × 20 = 60. The two
    // rope ties themselves took nothing.
    EXPECT_EQ(d->Health().GetValue(), 60) << "the arm and its forearm, 20 each";
    EXPECT_EQ(d->ConnectedRopesCount(), 0) << "both ropes went with the arm";
    EXPECT_FALSE(d->Dead());
}

TEST_F(EnemyScenarioTest, AnEnemyShotInTheHeadWithHeadShotsOnDiesOfTheHeadBreak) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    DamagableCharacter* d = DamagableOf(enemy);
    ASSERT_TRUE(d->HeadShotEnabled());
    // This wall serves as a ceiling. Its centre at 6 and thickness of 0.5 put the underside at
    // 5.75, so the later shot aimed at 5.7 carries on and strikes it from below.
    Wall({0, 6, 0}, {4, 0.5f, 4});
    GunComponent* gun = NewGun({0, 1.62f, 3});
    ShootAt(gun, BonePosition(ragdoll, HumanBone::Head));
    auto* bone = lastHit ? lastHit->GetComponentInParent<BoneComponent>() : nullptr;
    ASSERT_NE(bone, nullptr);
    ASSERT_EQ(bone->Bone().BoneType, HumanBone::Head);
    Rope* rope = ShootAt(gun, {0, 5.7f, 0});
    ASSERT_NE(rope, nullptr);
    Frames(1);
    EXPECT_EQ(ragdoll->PhysicsRig()->FindBone(HumanBone::Head)->Joint->BreakForce(),
              d->HeadBoneBreakConfig().breakForce)
        << "the roped head takes the character's head config";
    DamageResult death;
    d->Died.Subscribe(this, [&](const DamageResult& r) { death = r; });
    // The rope from the ceiling holds the head while the body drops, so the weight falls on the
    // head's joint.
    Engine::Destroy(floor);
    for (int i = 0; i < 400 && !d->Dead(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(d->Dead()) << "the head never tore off";
    EXPECT_TRUE(death.Damage.IsCritical);
    // The walking enemy above needed three rope hits to die. A count of 1 together with critical
    // damage shows that the head break killed this one.
    EXPECT_EQ(d->HitsCount(), 1) << "not killed by rope hits";
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(EnemyScenarioTest, ThePlayersHitsOnAnEnemyTakeThePlayersTeamMultiplierAndItsKillIsAnEnemyDeath) {
    ASSERT_TRUE(loaded);
    Team* enemies = runtime.Assets().Find<Team>("enemy-team");
    Team* players = runtime.Assets().Create<Team>("Players");
    // The multiplier is chosen by the victim's team: a hit of 40 deals 40 × 0.5 = 20 and leaves 80
    // of 100 health.
    players->SetMultipliers({{enemies, 0.5f}});
    // This team is created in code and not read from content, so the step that follows
    // deserializing is called by hand once the multipliers are set.
    players->OnAfterDeserialize();
    auto* root = Engine::SceneObject::Create("Player");
    // Inactive until the team is set, so the player doesn't wake without one.
    root->SetActive(false);
    root->AddComponent<Character>();
    auto* player = root->AddComponent<Player>();
    player->SetTeam(players);
    root->SetActive(true);
    int playerDeaths = 0;
    Player::sDied.Subscribe(this, [&] { ++playerDeaths; });
    Engine::SceneObject* enemy = SpawnEnemy({0, 0, 4});
    DamagableCharacter* d = DamagableOf(enemy);
    const DamageResult hit =
        d->TakeDamage(Damage(40, true, player->GetTransform().Position(), player, false));
    EXPECT_EQ(hit.DealtDamageAmount, 20) << "the player's team halves its hits on enemies";
    EXPECT_EQ(d->Health().GetValue(), 80);
    EXPECT_FALSE(KinematicOf(enemy)->KinematicEnabled()) << "hurt by the player, it falls";
    const DamageResult kill = d->TakeDamage(Damage::Infinity(player));
    EXPECT_TRUE(kill.CauseOfDeath);
    EXPECT_EQ(deaths, (std::vector<DamagableCharacter*>{d}));
    EXPECT_EQ(playerDeaths, 0) << "an enemy's death is not the player's";
    EXPECT_FALSE(player->Dead());
    // The event is static and the handler refers to a local counter, so it must go before the test
    // returns; the base fixture removes only its own handlers.
    Player::sDied.Unsubscribe(this);
}

} // namespace
