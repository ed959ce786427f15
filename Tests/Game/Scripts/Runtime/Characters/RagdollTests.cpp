/*
 * Checks how an intact ragdoll stands, walks, scales and finds the ground, and how tearing spreads
 * down the limbs. The walking test compares the animation rig, which plays the clip, with the
 * physics rig, which is driven to copy it. The tearing tests call ForceBreak on a bone component,
 * collect the rig's BoneBreaked events and then ask the same components whom they still lead to.
 * Bone components are fetched before the tear, since the rig forgets torn bones.
 */
#include <cmath>
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/RagdollSupport.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::RagdollTest;
using CharacterTests::VictimProbe;
using Engine::HumanBone;
using Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent;

namespace {

// Gives the angle between two rotations in degrees, from 0 to 180. The dot product is the cosine
// of half the angle, so 0.5 gives 120. Its sign is dropped because q and -q are the same rotation.
float AngleBetween(Engine::Quaternion a, Engine::Quaternion b) {
    // Rounding can push the dot of two equal rotations just above 1, where acos would return NaN.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(d));
}

TEST_F(RagdollTest, AHumanoidFromContentStandsDrivenForTenSecondsAndFollowsItsWalkClip) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_NE(ragdoll->AnimationRig(), nullptr);
    ASSERT_NE(ragdoll->PhysicsRig(), nullptr);
    // Eleven bones carry components: hips, spine, head and two for each arm and leg. Hands and
    // feet are mapped but not counted.
    EXPECT_EQ(ragdoll->PhysicsRig()->ActiveBonesCount(), 11);
    EXPECT_EQ(Engine::TypeOf<ActiveRagdoll>().ExecutionOrder(), -200) << "before ordinary components";
    EXPECT_EQ(humanoid->GetComponent<Character>()->Animations()->Animator(),
              ragdoll->AnimationRig()->Animator())
        << "the animations play on the pooled animation rig";
    // Five hundred steps make ten seconds, 0.02 each. Asserting inside the loop stops at the first
    // bad step and names it.
    for (int step = 0; step < 500; ++step) {
        Frames(1);
        const Engine::Vector3 hips = BonePosition(ragdoll, HumanBone::Hips);
        const Engine::Vector3 head = BonePosition(ragdoll, HumanBone::Head);
        ASSERT_GT(hips.y, 0.8f) << "step " << step;
        // Hips at the right height do not rule out a folded spine, so the head must stay well
        // above them.
        ASSERT_GT(head.y, hips.y + 0.45f) << "step " << step;
    }
    EXPECT_TRUE(ragdoll->Grounded());
    const Engine::Vector3 standing = BonePosition(ragdoll, HumanBone::Hips);
    EXPECT_LT(glm::length(Engine::Vector3(standing.x, 0, standing.z)), 0.3f) << "stands in place";
    const Engine::Bounds bounds = ragdoll->PhysicsRig()->Bounds();
    // The floor's top is at zero, so the bounds run from the soles to the body height of 1.8.
    EXPECT_NEAR(bounds.min().y, 0, 0.05f);
    EXPECT_NEAR(bounds.max().y, 1.8f, 0.1f);

    humanoid->GetComponent<Character>()->Animations()->SetIsMoving(true);
    Engine::Transform* animatedLeg =
        ragdoll->AnimationRig()->FindBone(HumanBone::LeftUpperLeg)->Transform.Get();
    Engine::Transform* physicalLeg =
        ragdoll->PhysicsRig()->FindBone(HumanBone::LeftUpperLeg)->Transform.Get();
    // Adds up the angle in degrees at each step; dividing by the 250 steps below gives the average
    // error.
    float followError = 0;
    float swing = 0;
    // Taken before the first walking step, as the zero from which the swing is measured. Local
    // rotations leave out any turn of the whole body.
    const Engine::Quaternion legStart = physicalLeg->LocalRotation();
    for (int step = 0; step < 250; ++step) {
        Frames(1);
        followError += AngleBetween(animatedLeg->LocalRotation(), physicalLeg->LocalRotation());
        swing = std::max(swing, AngleBetween(legStart, physicalLeg->LocalRotation()));
        const Engine::Vector3 hips = BonePosition(ragdoll, HumanBone::Hips);
        // Walking makes the body bob and lean, so both limits are a little looser than for
        // standing.
        ASSERT_GT(hips.y, 0.75f) << "walking, step " << step;
        ASSERT_GT(BonePosition(ragdoll, HumanBone::Head).y, hips.y + 0.4f) << "walking, step " << step;
    }
    EXPECT_GT(swing, 25) << "the legs swing with the clip";
    EXPECT_LT(followError / 250, 20) << "and follow it closely";
    // The 250 steps last 5 seconds, so 2.5 asks for at least half a unit per second on average.
    EXPECT_GT(BonePosition(ragdoll, HumanBone::Hips).z - standing.z, 2.5f) << "5 s of walking forward";
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(RagdollTest, ACharacterScaledByTwoDoublesMassesDrivesAndBalance) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* normal = SpawnHumanoid({-3, 0, 0});
    Engine::SceneObject* big = SpawnHumanoid({3, 0, 0});
    // The scale is set before the first frame is stepped, and the checks expect the ragdoll to
    // have taken it into account by then.
    big->GetTransform().SetLocalScale(Engine::Vector3(2));
    Frames(1);
    const auto normalBodies = RagdollOf(normal)->PhysicsRig()->Rigidbodies();
    const auto bigBodies = RagdollOf(big)->PhysicsRig()->Rigidbodies();
    ASSERT_EQ(normalBodies.size(), bigBodies.size());
    for (std::size_t i = 0; i < bigBodies.size(); ++i) {
        // Mass grows in step with the scale, so it doubles and does not grow eightfold with the
        // volume.
        EXPECT_FLOAT_EQ(bigBodies[i]->Mass(), 2 * normalBodies[i]->Mass()) << bigBodies[i]->Owner().Name();
    }
    EXPECT_EQ(RagdollOf(big)->RigDriveSettings().multiplier, 2);
    // The authored spring of 1500 times the multiplier of 2.
    EXPECT_EQ(RagdollOf(big)->RigDriveSettings().GetConfigForBone(HumanBone::Spine).positionSpring, 3000);
    EXPECT_EQ(RagdollOf(big)->GroundedBalanceDrive().positionSpring, 3000);
    EXPECT_EQ(RagdollOf(normal)->GroundedBalanceDrive().positionSpring, 1500);
    EXPECT_TRUE(std::isfinite(RagdollOf(big)->GroundedBalanceDrive().maximumForce)) << "never infinite";
    // The drive is read from the joint itself only after another step, since the drives are
    // written while stepping.
    Frames(1);
    auto* spine = RagdollOf(big)->PhysicsRig()->FindBone(HumanBone::Spine)->Joint.Get();
    EXPECT_EQ(spine->SlerpDrive().positionSpring, 3000) << "driven with the multiplier";
    EXPECT_TRUE(std::isfinite(spine->SlerpDrive().maximumForce));
}

// A contact counts as ground when the y of its normal is above 0.5, the cosine of 60 degrees.
TEST_F(RagdollTest, GroundNeedsAContactNormalSteeperThanSixtyDegreesAndAnExitClearsIt) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid({0, 5, 0}); // in the air
    Frames(1);
    RigController* rig = RagdollOf(humanoid)->PhysicsRig();
    // The lower leg stands in for the foot, which has no bone component of its own.
    BoneComponent* foot = BoneOf(RagdollOf(humanoid), HumanBone::LeftLowerLeg);
    ASSERT_NE(foot, nullptr);
    EXPECT_FALSE(rig->HasCollision());
    auto contact = [&](Engine::Vector3 normal) {
        // Contacts are made by hand and passed straight to the handler; five units up, the floor
        // cannot add any of its own.
        Engine::Collision c;
        Engine::ContactPoint p;
        p.normal = normal;
        c.contacts.push_back(p);
        foot->OnCollisionStay(c);
    };
    // A unit vector tilted by exactly 60 degrees, so it sits on the limit and the comparison must
    // be strict.
    contact({0.8660254f, 0.5f, 0});
    EXPECT_FALSE(rig->HasCollision()) << "exactly 0.5 is a wall, not ground";
    // Also of unit length, tilted by about 53 degrees, just inside the limit.
    contact({0.8f, 0.6f, 0});
    EXPECT_TRUE(rig->HasCollision());
    // The exit carries no contacts, so clearing must not depend on its normals.
    foot->OnCollisionExit(Engine::Collision{});
    EXPECT_FALSE(rig->HasCollision());
}

TEST_F(RagdollTest, SwitchingAlignmentOffMakesTheBodyLimpUntilTheNextStepDrivesItAgain) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(2);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    // Sums springs and forces over the joints, so zero means that each of them is slack. Hips are
    // left out, and so are bones without a joint.
    auto drives = [&] {
        float total = 0;
        for (const Bone& bone : ragdoll->PhysicsRig()->Bones()) {
            if (Engine::ConfigurableJoint* j = bone.Joint.Get(); j && bone.BoneType != HumanBone::Hips) {
                total += j->SlerpDrive().positionSpring + j->AngularXDrive().positionSpring +
                         j->AngularYZDrive().positionSpring + j->SlerpDrive().maximumForce;
            }
        }
        return total;
    };
    EXPECT_GT(drives(), 0);
    ragdoll->SetAlignToAnimations(false);
    // The joints must go limp at once, with no step in between.
    EXPECT_EQ(drives(), 0);
    Frames(3);
    EXPECT_EQ(drives(), 0) << "not driven while off";
    ragdoll->SetAlignToAnimations(true);
    // Switching on again writes nothing by itself; the next step does, which the two checks around
    // Frames pin down.
    EXPECT_EQ(drives(), 0) << "until the next physics step";
    Frames(1);
    EXPECT_GT(drives(), 0);
}

TEST_F(RagdollTest, TearingALegOffBreaksTheBonesBelowOnceEachAndTheyStopLeadingToTheCharacter) {
    ASSERT_TRUE(loaded);
    VictimProbe* probe = nullptr;
    Engine::SceneObject* humanoid = SpawnProbed(probe);
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    RigController* rig = ragdoll->PhysicsRig();
    std::vector<std::pair<HumanBone, float>> breaks;
    rig->BoneBreaked.Subscribe(
        this, [&](BoneComponent* c, float force) { breaks.emplace_back(c->Bone().BoneType, force); });
    BoneComponent* upper = BoneOf(ragdoll, HumanBone::LeftUpperLeg);
    BoneComponent* lower = BoneOf(ragdoll, HumanBone::LeftLowerLeg);
    BoneComponent* other = BoneOf(ragdoll, HumanBone::RightUpperLeg);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->GetDamagable(), probe);
    EXPECT_EQ(upper->GetRopeCharacter().Get(), humanoid->GetComponent<Character>());

    upper->ForceBreak(123);
    // A second break of the same bone must be swallowed, so 456 must not appear in the list below.
    upper->ForceBreak(456);
    Frames(1);
    const float inf = std::numeric_limits<float>::infinity();
    // The torn bone reports the force it was given, while the bone below reports infinity because
    // no force was measured on it.
    EXPECT_EQ(breaks, (std::vector<std::pair<HumanBone, float>>{{HumanBone::LeftUpperLeg, 123},
                                                                {HumanBone::LeftLowerLeg, inf}}));
    EXPECT_TRUE(upper->Breaked());
    EXPECT_TRUE(lower->IsChanBroken());
    EXPECT_EQ(upper->Bone().Joint.Get(), nullptr) << "the joint is gone";
    // Eleven less the two leg bones; the foot was not part of the count.
    EXPECT_EQ(rig->ActiveBonesCount(), 9);
    EXPECT_EQ(rig->FindBone(HumanBone::LeftUpperLeg), nullptr);
    EXPECT_EQ(rig->FindBone(HumanBone::LeftLowerLeg), nullptr);
    EXPECT_EQ(rig->FindBone(HumanBone::LeftFoot), nullptr) << "the foot went with its leg";
    EXPECT_NE(rig->FindBone(HumanBone::RightFoot), nullptr);
    BoneComponent* found = nullptr;
    EXPECT_FALSE(rig->TryGetBoneComponent(HumanBone::LeftLowerLeg, found));
    EXPECT_EQ(upper->GetDamagable(), nullptr);
    EXPECT_EQ(lower->GetDamagable(), nullptr);
    EXPECT_EQ(lower->GetRopeCharacter().Get(), nullptr);
    EXPECT_EQ(other->GetDamagable(), probe);
    // Torn parts move out of the character's hierarchy, so they no longer follow its transform.
    EXPECT_EQ(upper->GetTransform().Parent()->Owner().Name(), "BrokenBones");
    EXPECT_FALSE(upper->GetTransform().Owner().IsDescendantOf(humanoid));
    // A break reported again later (the engine's, after a forced one) is ignored by the rig.
    rig->BoneBreaked.Unsubscribe(this);
    EXPECT_EQ(breaks.size(), 2u);
    Frames(20);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(RagdollTest, EveryChainBelowATornBoneGoesWithItNotOnlyTheFirst) {
    ASSERT_TRUE(loaded);
    VictimProbe* probe = nullptr;
    Engine::SceneObject* humanoid = SpawnProbed(probe);
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    std::vector<HumanBone> broken;
    ragdoll->PhysicsRig()->BoneBreaked.Subscribe(
        this, [&](BoneComponent* c, float) { broken.push_back(c->Bone().BoneType); });
    // The lower arm, despite the name. It is fetched now because the rig will not return it once
    // the spine is torn.
    BoneComponent* leftHand = BoneOf(ragdoll, HumanBone::LeftLowerArm);
    BoneOf(ragdoll, HumanBone::Spine)->ForceBreak(0);
    // The order is depth first: the spine, then its children one at a time, each arm finished
    // before the next begins.
    EXPECT_EQ(broken, (std::vector<HumanBone>{HumanBone::Spine, HumanBone::Head, HumanBone::LeftUpperArm,
                                              HumanBone::LeftLowerArm, HumanBone::RightUpperArm,
                                              HumanBone::RightLowerArm}));
    // Eleven less the six torn; hips and four leg bones remain.
    EXPECT_EQ(ragdoll->PhysicsRig()->ActiveBonesCount(), 5);
    for (HumanBone b : {HumanBone::Head, HumanBone::LeftHand, HumanBone::RightUpperArm}) {
        EXPECT_EQ(ragdoll->PhysicsRig()->FindBone(b), nullptr) << Engine::HumanBoneName(b);
    }
    EXPECT_EQ(leftHand->GetDamagable(), nullptr) << "a hit on the torn arm no longer reaches the character";
    // A rope tied to the torn arm does not reach the character either.
    const Connection connection(Weapons::ConnectedPoint(), Weapons::ConnectedPoint(), true);
    leftHand->RegisterRope(nullptr, connection, Weapons::ConnectedPoint(), true);
    // The bone still counts its own ropes after the tear; only the message to the character is
    // dropped.
    EXPECT_EQ(leftHand->ConnectedRopes(), 1);
    EXPECT_TRUE(probe->ropes.empty());
    // The tying was not announced, so the untying must not be either, or the character would get a
    // minus without its plus.
    leftHand->UnregisterRope(nullptr, connection, Weapons::ConnectedPoint());
    EXPECT_TRUE(probe->ropes.empty());
    // The legs stay with the body, still driven.
    Frames(10);
    EXPECT_EQ(BoneOf(ragdoll, HumanBone::LeftUpperLeg)->GetDamagable(), probe);
}

} // namespace
