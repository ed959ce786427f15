/*
 * Checks when a character's joints may tear and what follows once a limb is gone. Ropes tied to
 * the ragdoll decide the joints' break forces, which are read back after a frame has run. Bones
 * torn with ForceBreak drive the animator flags, and hits carrying a configured damage agent tear
 * limbs by themselves. The two saw components serve as such agents and are registered for
 * reflection because agents are matched by type.
 */
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/HumanBonesCollection.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemyTest;
using Engine::HumanBone;
using Game::Scripts::Runtime::Characters::Ragdoll::Dismembering::BoneBreakConfig;

namespace DismemberingTests {

// Damage agents.
class Saw : public Engine::Component {};
// Derives from Saw so that a test can tell a match on the exact type from a match on any kind of
// saw.
class RoundSaw : public Saw {};

} // namespace DismemberingTests

ENGINE_REFLECT(DismemberingTests::Saw) {
    type.Name("Tests.Saw").Module("Tests").Base<Engine::Component>();
}
// Naming Saw as the base makes the inheritance visible to reflection; without it, a failed match
// would say nothing about how subclasses are treated.
ENGINE_REFLECT(DismemberingTests::RoundSaw) {
    type.Name("Tests.RoundSaw").Module("Tests").Base<DismemberingTests::Saw>();
}

namespace DismemberingTests {
namespace {

// An infinite break force is what a joint holds while the character is being kept whole.
constexpr float kInf = std::numeric_limits<float>::infinity();

class DismemberingTest : public EnemyTest {
protected:
    // The bone must still be attached: FindBone gives null for a torn one, and the result is used
    // unchecked.
    static float BreakForce(ActiveRagdoll* ragdoll, HumanBone bone) {
        return ragdoll->PhysicsRig()->FindBone(bone)->Joint->BreakForce();
    }
    static CharacterDismembering* DismemberingOf(Engine::SceneObject* o) {
        return o->GetComponent<CharacterDismembering>();
    }
};

// Forces turn finite from the second finite rope on. Ropes with a loose end are left out, so after
// the first two ties the count is 1 and every joint read is still infinite; the third tie makes it
// 2.
TEST_F(DismemberingTest, OneRopeTiedAtBothEndsKeepsTheCharacterWholeTwoLetItTearAtTheDefaultForces) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    Engine::SceneObject* big = SpawnEnemy({4, 0, 0}, Engine::Vector3(2));
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    Frames(1);
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Spine), kInf) << "no rope";
    TieBone(ragdoll, HumanBone::LeftLowerArm, {-1, 3, 0});
    TieBone(ragdoll, HumanBone::RightLowerArm, {1, 3, 0}, false);
    Frames(1);
    EXPECT_EQ(DismemberingOf(enemy)->FiniteRopesCount(), 1)
        << "a rope still hanging from the gun does not count";
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Spine), kInf) << "one rope holds it whole";
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::LeftUpperArm), kInf);
    TieBone(ragdoll, HumanBone::LeftUpperLeg, {-1, -1, 3});
    Frames(1);
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Spine), 500);
    EXPECT_EQ(ragdoll->PhysicsRig()->FindBone(HumanBone::Spine)->Joint->BreakTorque(), 250);
    // With no rope on it, the head gets the same force as the other joints although head shots are
    // on.
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Head), 500);

    ActiveRagdoll* bigRagdoll = RagdollOf(big);
    // Both ropes hold the same bone, so it is the number of ropes that counts and not the number
    // of bones held. At scale 2 the force is 500 * 2 and the torque 250 * 2.
    TieBone(bigRagdoll, HumanBone::Spine, {4, 3, 0});
    TieBone(bigRagdoll, HumanBone::Spine, {5, 3, 0});
    Frames(1);
    EXPECT_EQ(BreakForce(bigRagdoll, HumanBone::Spine), 1000) << "times the character's scale";
    EXPECT_EQ(bigRagdoll->PhysicsRig()->FindBone(HumanBone::Spine)->Joint->BreakTorque(), 500);
}

TEST_F(DismemberingTest, ARopeOnTheHeadGivesTheHeadTheCharactersHeadConfigWhenHeadShotsAreOn) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    DamagableCharacter* d = DamagableOf(enemy);
    // Values found nowhere else in these tests, so that reading them back proves where the head's
    // forces came from.
    d->SetHeadBoneBreakConfig({123, 45});
    TieBone(ragdoll, HumanBone::Head, {0, 4, 0}, false);
    Frames(1);
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Head), 123) << "even with no finite rope";
    EXPECT_EQ(ragdoll->PhysicsRig()->FindBone(HumanBone::Head)->Joint->BreakTorque(), 45);
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Spine), kInf);
    // The rope stays on the head. With head shots off it gets no special treatment, and with no
    // finite rope the general rule makes the joint infinite again.
    d->SetHeadShotEnabled(false);
    Frames(1);
    EXPECT_EQ(BreakForce(ragdoll, HumanBone::Head), kInf);
}

TEST_F(DismemberingTest, OnlyTheFirstAnimatorModifierWhoseChainHoldsTheTornBoneSetsItsFlag) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    Engine::Animator* animator = enemy->GetComponent<Character>()->Animations()->Animator();
    // The flag has to start out false, or the check after the break would prove nothing.
    ASSERT_FALSE(animator->GetBool("LeftArm"));
    BoneOf(RagdollOf(enemy), HumanBone::RightLowerArm)->ForceBreak(0);
    EXPECT_TRUE(animator->GetBool("LeftArm")) << "without its right arm it strikes with the left";

    auto* leftArm = runtime.Assets().Find<HumanBonesCollection>("enemy-left-arm-bones");
    ASSERT_NE(leftArm, nullptr);
    // Both modifiers share one chain, so both would match the torn bone. The second would set
    // LeftArm to false, and since the first break left it true, a change would show that the
    // search went on past the first match.
    std::vector<CharacterDismembering::AnimatorModifier> modifiers(2);
    modifiers[0].AnimatorBool = "IsMoving";
    modifiers[0].BoolState = true;
    modifiers[0].Chain.SetReference(leftArm);
    modifiers[1].AnimatorBool = "LeftArm";
    modifiers[1].BoolState = false;
    modifiers[1].Chain.SetReference(leftArm);
    DismemberingOf(enemy)->SetAnimatorDetachModifiers(std::move(modifiers));
    BoneOf(RagdollOf(enemy), HumanBone::LeftLowerArm)->ForceBreak(0);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    EXPECT_TRUE(animator->GetBool("LeftArm")) << "the second modifier is not looked at";
}

TEST_F(DismemberingTest,
       ConfiguredAgentsTearOffAWhitelistedLimbByTheirExactTypeAndLeaveTheKinematicStateAsItWas) {
    ASSERT_TRUE(loaded);
    // A config pairs agent types with the bones they may tear; here a Saw may take either lower
    // arm and nothing else.
    std::vector<CharacterDismembering::AdditionalDismemberingConfig> configs{
        {{Tavrin::Core::Runtime::SerializableType(Engine::TypeOf<Saw>())},
         {HumanBone::LeftLowerArm, HumanBone::RightLowerArm}}};
    auto* sawObject = Engine::SceneObject::Create("saw");
    Saw* saw = sawObject->AddComponent<Saw>();
    RoundSaw* roundSaw = sawObject->AddComponent<RoundSaw>();
    auto hitBy = [](Engine::Component* agent) {
        // The hits follow one another without a frame between them, so they must bypass the
        // invulnerability window. Each takes 1 health on its own.
        Damage damage(1, true, Engine::Vector3(0), nullptr, false);
        damage.Agent.Reset(agent);
        return damage;
    };
    auto tornArms = [](ActiveRagdoll* ragdoll) {
        int n = 0;
        for (HumanBone bone : {HumanBone::LeftLowerArm, HumanBone::RightLowerArm}) {
            // A torn bone is recognised by the rig no longer finding it.
            n += ragdoll->PhysicsRig()->FindBone(bone) == nullptr ? 1 : 0;
        }
        return n;
    };
    // Runs once with hits that switch the kinematic mode off and once with hits that leave it on,
    // to show that tearing a limb does not decide the final state in either case.
    for (bool activateOnDamage : {true, false}) {
        Engine::SceneObject* enemy = SpawnEnemy();
        DismemberingOf(enemy)->SetDismemberingOnDamageConfigs(configs);
        CharacterKinematicRagdoll* kinematic = KinematicOf(enemy);
        kinematic->SetActivateOnDamage(activateOnDamage);
        DamagableCharacter* d = DamagableOf(enemy);
        ActiveRagdoll* ragdoll = RagdollOf(enemy);
        d->TakeDamage(hitBy(roundSaw));
        EXPECT_EQ(tornArms(ragdoll), 0) << "a subclass of a configured type does not match";
        // One matching hit tears one bone even though two are whitelisted.
        d->TakeDamage(hitBy(saw));
        EXPECT_EQ(tornArms(ragdoll), 1);
        EXPECT_EQ(d->Health().GetValue(), 100 - 1 - 1 - 20) << "two hits and a torn bone";
        // With activateOnDamage the hit itself turns the mode off, and the tear must not bring it
        // back. Without it, the mode has to be on again after the tear.
        EXPECT_EQ(kinematic->KinematicEnabled(), !activateOnDamage)
            << "back on only when it was on and nothing else switched it off";
        d->TakeDamage(hitBy(saw));
        EXPECT_EQ(tornArms(ragdoll), 2);
        d->TakeDamage(hitBy(saw));
        EXPECT_EQ(tornArms(ragdoll), 2) << "no whitelisted bone left";
        // Up to here health is 100 - 4 - 2 * 20 = 56, so the character is still alive. Death ends
        // the kinematic mode even when damage alone does not.
        d->TakeDamage(Damage::Infinity());
        EXPECT_FALSE(kinematic->KinematicEnabled());
        Engine::Destroy(enemy);
        Frames(1);
    }
}

} // namespace
} // namespace DismemberingTests
