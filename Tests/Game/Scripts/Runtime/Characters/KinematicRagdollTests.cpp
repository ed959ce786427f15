/*
 * Exercises an enemy's switch between a walking kinematic body and a physics-driven ragdoll, along
 * with collider ignoring, foot planting and ground detection. Accepted damage, a rope or death
 * turns the kinematic mode off, and the tests then look at both sides: the walking body's gravity
 * and constraints, and the ragdoll's physics flag and rig bodies. Some tests step the whole
 * runtime, while others call a component's own callback, such as OnPhysicsStep or OnLateUpdate, to
 * see that one calculation without the simulation changing its result. Helpers such as SpawnEnemy,
 * KinematicOf and RagdollOf come from the EnemyTest fixture.
 */
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Runtime/Characters/AnimationRiggingFootPlanter.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CollidersIgnorer.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemyTest;
using Engine::HumanBone;

namespace {

class KinematicTest : public EnemyTest {
protected:
    // Stops at the first body that is not kinematic. A false result therefore means that at least
    // one body is free, not that all of them are, and a rig without bodies gives true.
    static bool AllRigBodiesKinematic(ActiveRagdoll* ragdoll) {
        for (Engine::Rigidbody* body : ragdoll->PhysicsRig()->Rigidbodies()) {
            if (!body->IsKinematic()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(KinematicTest, AnEnemyWalksKinematicallyUntilAnAcceptedHitMakesItARagdoll) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    CharacterKinematicRagdoll* kinematic = KinematicOf(enemy);
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    AnimationsController* animations = enemy->GetComponent<Character>()->Animations();
    ASSERT_NE(kinematic, nullptr);
    EXPECT_TRUE(kinematic->KinematicEnabled());
    EXPECT_FALSE(ragdoll->PhysicsEnabled());
    EXPECT_TRUE(AllRigBodiesKinematic(ragdoll));
    EXPECT_FALSE(animations->IsMoving()) << "standing until its section is activated";
    Engine::Rigidbody* body = kinematic->Rigidbody();
    ASSERT_NE(body, nullptr);
    // While walking, this one body carries the enemy: gravity keeps it on the floor and the frozen
    // rotation keeps it from tipping over.
    EXPECT_TRUE(body->UseGravity());
    EXPECT_TRUE(HasFlag(body->Constraints(), Engine::RigidbodyConstraints::FreezeRotationX));

    // Called directly in place of a section's activation; the enemy stands still until this
    // happens.
    kinematic->OnActorActivated();
    EXPECT_TRUE(animations->IsMoving());
    Frames(100); // 2 s
    const Engine::Vector3 walked = enemy->GetTransform().Position();
    EXPECT_GT(walked.z, 3) << "walks forward";
    // The later speed test shows the limit to be 5; the extra half leaves room for the vertical
    // part, which is not limited.
    EXPECT_LT(glm::length(body->Velocity()), 5.5f);
    EXPECT_NEAR(walked.y, 0, 0.1f) << "on its walking capsule, on the floor";
    const Engine::Vector3 hips = BonePosition(ragdoll, HumanBone::Hips);
    // The rig's bodies are kinematic but must still be carried along. If they stayed behind, the
    // ragdoll would start away from where the enemy was seen walking.
    EXPECT_NEAR(hips.z, walked.z, 0.3f) << "the physics rig follows the animation on the walking body";
    EXPECT_GT(hips.y, 0.7f);

    int activated = 0;
    std::vector<bool> modes;
    // Subscribed after the walk, so the counts and the list hold what the hit alone caused: one
    // activation and a single change to false.
    kinematic->RagdollActivatedFromDamage.Subscribe(this, [&] { ++activated; });
    kinematic->KinematicModeChanged.Subscribe(this, [&](bool on) { modes.push_back(on); });
    DamagableCharacter* d = DamagableOf(enemy);
    ASSERT_TRUE(d->TakeDamage(Damage(5, true, Engine::Vector3(0), nullptr, false)));
    EXPECT_FALSE(kinematic->KinematicEnabled());
    EXPECT_TRUE(ragdoll->PhysicsEnabled());
    EXPECT_FALSE(AllRigBodiesKinematic(ragdoll));
    // The walking body gives up gravity and its frozen rotation in the same call as the ragdoll
    // takes over, so the two never both hold the character up.
    EXPECT_FALSE(body->UseGravity());
    EXPECT_FALSE(HasFlag(body->Constraints(), Engine::RigidbodyConstraints::FreezeRotationX));
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(modes, (std::vector<bool>{false}));
    bool hitPlayed = false;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Looked at after each frame and remembered, because the hit state may begin and end
        // within these 20 frames and a single look at the end could miss it.
        hitPlayed = hitPlayed || animations->Animator()->GetCurrentStateInfo(0).shortNameHash ==
                                     Engine::AnimatorHash("Hit");
    }
    EXPECT_TRUE(hitPlayed) << "the animations hear the character's damage";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

TEST_F(KinematicTest, RefusedHitsKeepItKinematicRopesAlwaysFreeItAndACorpseNeverStaysKinematic) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    CharacterKinematicRagdoll* kinematic = KinematicOf(enemy);
    DamagableCharacter* d = DamagableOf(enemy);
    // A hit that deals 0 is still accepted here.
    ASSERT_TRUE(d->TakeDamage(Damage(0, true, Engine::Vector3(0), nullptr, false)));
    // Puts the enemy in kinematic mode whatever the first hit did, so the refused hit that follows
    // is tested from a known state.
    kinematic->SetKinematicEnabled(true);
    EXPECT_FALSE(d->TakeDamage(Damage(5, false, Engine::Vector3(0), nullptr, false)));
    EXPECT_TRUE(kinematic->KinematicEnabled()) << "a refused hit raises no damage event";
    TieBone(RagdollOf(enemy), HumanBone::Spine, {0, 3, 0}, false);
    EXPECT_FALSE(kinematic->KinematicEnabled()) << "a rope tied to a bone frees it";

    Engine::SceneObject* stubborn = SpawnEnemy({3, 0, 0});
    CharacterKinematicRagdoll* stays = KinematicOf(stubborn);
    // With this setting off, 30 damage leaves the enemy kinematic and raises no activation event.
    // Death takes a separate path that ignores the setting.
    stays->SetActivateOnDamage(false);
    int activated = 0;
    stays->RagdollActivatedFromDamage.Subscribe(this, [&] { ++activated; });
    DamagableOf(stubborn)->TakeDamage(Damage(30, true, Engine::Vector3(0), nullptr, false));
    EXPECT_TRUE(stays->KinematicEnabled());
    EXPECT_EQ(activated, 0);
    DamagableOf(stubborn)->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(stays->KinematicEnabled()) << "dead, it falls whatever its settings";
    // Enabling the mode on a dead character is ignored without an error, so callers must read the
    // state back instead of assuming it changed.
    stays->SetKinematicEnabled(true);
    EXPECT_FALSE(stays->KinematicEnabled()) << "and nothing stands it up again";
}

TEST_F(KinematicTest, AFastKinematicBodyIsSlowedToTheLimitKeepingItsVerticalSpeed) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    CharacterKinematicRagdoll* kinematic = KinematicOf(enemy);
    kinematic->OnActorActivated();
    Engine::Rigidbody* body = kinematic->Rigidbody();
    // The velocity is set and the callback run with no frame between, so gravity and contacts
    // cannot alter the numbers.
    body->SetVelocity({8, -3, 6});
    kinematic->OnPhysicsStep();
    const Engine::Vector3 v = body->Velocity();
    // The speed is sqrt(64 + 9 + 36) = 10.44, so the scale is 5 / 10.44 = 0.479. The horizontal 10
    // becomes 4.79, which is 50 / sqrt(109), and the vertical -1.44 is replaced by the original
    // -3. The final speed is about 5.65, so the limit is not a strict cap on the total.
    EXPECT_NEAR(glm::length(v * Engine::Vector3(1, 0, 1)), 50 / std::sqrt(109.0f), 1e-3f)
        << "the whole speed comes down to 5, then the vertical part is put back";
    EXPECT_FLOAT_EQ(v.y, -3);
    kinematic->SetMoveInKinematicMode(false);
    body->SetVelocity({8, 0, 6});
    kinematic->OnPhysicsStep();
    EXPECT_FLOAT_EQ(glm::length(body->Velocity()), 10) << "not moved: not limited";
}

TEST_F(KinematicTest, IgnoredColliderPairsAddUpSurviveTogglingAndReset) {
    ASSERT_TRUE(loaded);
    auto* weapon = Engine::SceneObject::Create("weapon");
    auto* blade = weapon->AddComponent<Engine::BoxCollider>();
    auto* handle = Engine::SceneObject::Create("handle", weapon)->AddComponent<Engine::SphereCollider>();
    auto* ignorer = weapon->AddComponent<CollidersIgnorer>();
    auto* a = Engine::SceneObject::Create("a")->AddComponent<Engine::BoxCollider>();
    auto* b = Engine::SceneObject::Create("b")->AddComponent<Engine::BoxCollider>();
    // The ignorer gathers colliders from its own object and from children, here the blade and the
    // handle.
    ASSERT_EQ(ignorer->OwnColliders().size(), 2u);
    auto& world = Engine::PhysicsWorld::Current();
    Engine::Collider* first[] = {a};
    ignorer->SetCollidersIgnoreMatrix(first, true);
    // The null entry must be skipped; the count of 2 checked further down shows that it was not
    // stored.
    Engine::Collider* second[] = {b, nullptr};
    // Passing false adds these colliders to the ones already kept, so the pairs with the first
    // collider stay ignored.
    ignorer->SetCollidersIgnoreMatrix(second, false);
    for (Engine::Collider* own :
         {static_cast<Engine::Collider*>(blade), static_cast<Engine::Collider*>(handle)}) {
        EXPECT_TRUE(world.GetIgnoreCollision(own, a)) << "kept from before";
        EXPECT_TRUE(world.GetIgnoreCollision(own, b));
    }
    // One collider from each side of the pair is switched off, with a step after each change so
    // the physics world takes it in.
    a->SetEnabled(false);
    blade->SetEnabled(false);
    Frames(1);
    a->SetEnabled(true);
    blade->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(world.GetIgnoreCollision(blade, a)) << "switching colliders off and on keeps the pair";
    // Without a list, the call switches the stored pairs and keeps the list itself, which is why
    // they can be turned on again just below.
    ignorer->SetCollidersIgnoreMatrix(false);
    EXPECT_FALSE(world.GetIgnoreCollision(handle, b));
    EXPECT_EQ(ignorer->IgnoredColliders().size(), 2u);
    ignorer->SetCollidersIgnoreMatrix(true);
    // Reset has to undo the pairs before it forgets the colliders; with the list emptied first,
    // nothing would say which pairs to restore.
    ignorer->ResetIgnoreMatrixAndClearColliders();
    EXPECT_FALSE(world.GetIgnoreCollision(blade, a));
    EXPECT_TRUE(ignorer->IgnoredColliders().empty());
    ignorer->SetColliderIgnore(a, true);
    EXPECT_TRUE(world.GetIgnoreCollision(handle, a));
    EXPECT_TRUE(ignorer->IgnoredColliders().empty()) << "one collider is not kept";
}

TEST_F(KinematicTest, AFootIsPlantedOnlyWhereTheRayFindsGroundAboveIt) {
    ASSERT_TRUE(loaded);
    auto* rig = Engine::SceneObject::Create("rig");
    auto* animatedFoot = Engine::SceneObject::Create("animated", rig);
    auto* foot = Engine::SceneObject::Create("foot", rig);
    auto* target = Engine::SceneObject::Create("target", rig);
    // The reference constraint ties the foot to the animated foot, and the IK constraint pulls it
    // to the target. The planter chooses between them through the IK weight.
    auto* reference = rig->AddComponent<Engine::MultiParentConstraint>();
    reference->SetConstrained(&foot->GetTransform());
    reference->Sources().push_back({Engine::Ref<Engine::Transform>(&animatedFoot->GetTransform()), 1});
    auto* ik = rig->AddComponent<Engine::TwoBoneIKConstraint>();
    ik->SetTarget(&target->GetTransform());
    auto* planterObject = Engine::SceneObject::Create("planter", rig);
    auto* planter = planterObject->AddComponent<AnimationRiggingFootPlanter>();
    planter->SetConstraints(reference, ik);
    planter->SetRaycastPoint(&foot->GetTransform());
    struct Row {
        const char* what;
        Engine::Vector3 foot;
        float ik;
    };
    // The floor's top is at y = 0.
    const Row rows[] = {
        {"foot in the ground: planted", {0, 0.05f, 0}, 1},
        {"foot in the air: animated", {0, 0.5f, 0}, 0},
        {"nothing below: animated", {100, 0.05f, 0}, 0},
    };
    for (const Row& row : rows) {
        foot->GetTransform().SetPosition(row.foot);
        // Neither of the expected values, so a weight of 0 or 1 afterwards must have been written
        // by the planter in this row.
        ik->SetWeight(0.5f);
        planter->OnLateUpdate();
        EXPECT_EQ(ik->Weight(), row.ik) << row.what;
        EXPECT_EQ(reference->Weight(), 1) << row.what;
        EXPECT_EQ(planterObject->GetTransform().Position(), row.foot) << row.what;
        if (row.ik == 1) {
            // The target sits 0.11 above the floor. That is higher than the foot at 0.05, which
            // gets planted, and lower than the foot at 0.5, which keeps its animated pose.
            EXPECT_NEAR(target->GetTransform().Position().y, 0.11f, 1e-4f) << row.what;
        }
    }
}

} // namespace

namespace {

// The engine reports a step's stays before its exits, so an exit anywhere on the body wins for that
// step whatever the bones' order, and the next step's stays ground it again.
TEST_F(KinematicTest, GroundedFollowsTheStepsStaysThenExitsWhateverTheBonesOrder) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    Engine::Collision ground;
    ground.contacts.push_back({});
    ground.contacts.back().normal = Engine::Vectors::Up;
    // A copy, so turning its normal sideways leaves the ground collision pointing up.
    Engine::Collision wall = ground;
    wall.contacts.back().normal = {1, 0, 0};
    using Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent;
    BoneComponent* left = BoneOf(ragdoll, HumanBone::LeftLowerLeg);
    BoneComponent* right = BoneOf(ragdoll, HumanBone::RightLowerLeg);
    struct Row {
        const char* what;
        std::vector<std::pair<BoneComponent*, const Engine::Collision*>> stays;
        BoneComponent* exit;
        bool grounded;
    };
    const Row rows[] = {
        {"a foot on the ground", {{left, &ground}}, nullptr, true},
        {"one foot stays, the other lifts", {{left, &ground}}, right, false},
        {"the same, bones the other way round", {{right, &ground}}, left, false},
        {"a wall is no ground", {{left, &wall}}, nullptr, false},
        {"the first contact decides", {{left, &wall}, {right, &ground}}, nullptr, true},
    };
    for (const Row& row : rows) {
        // Clears what the row before left behind; otherwise the wall row could inherit a grounded
        // state instead of showing that a sideways normal gives none.
        left->OnCollisionExit(ground);
        for (const auto& [bone, collision] : row.stays) {
            bone->OnCollisionStay(*collision);
        }
        if (row.exit) {
            row.exit->OnCollisionExit(ground);
        }
        // The collisions are reported first and the step run after them, since the result is read
        // once the ragdoll's own step has taken them in.
        ragdoll->OnPhysicsStep();
        EXPECT_EQ(ragdoll->Grounded(), row.grounded) << row.what;
    }
}

} // namespace
