/*
 * Spawns the humanoid prefab in a real runtime, steps it in fixed frames of 0.02 s and checks what
 * its rig and animations did. One test inspects the physics rig's bodies, joints and colliders;
 * the rest go through the character's AnimationsController, and from it reach the animator, the
 * events receiver and the override controller. Animation results appear after stepping, so states
 * and bone poses are read after a call to Frames, while flags, parameters and overrides are read
 * straight after the call that sets them. GoogleTest builds a new fixture for each test, so no
 * character or clip override carries over from one test to the next.
 */
#include <cmath>
#include <set>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Physics.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/Animations/ClipOverride.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/HumanoidSupport.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::HumanoidTest;

namespace {

// Gives the angle in degrees between two unit rotations. A quaternion and its negation are the
// same rotation, hence the absolute value, and the cap at 1 keeps rounding from handing acos a
// value that yields NaN. A dot product of 0.5 gives acos 60 degrees, so an angle of 120.
float AngleBetween(Engine::Quaternion a, Engine::Quaternion b) {
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(d));
}

// The fifteen bones the animator must map. The physics rig has fewer bodies, because the two hands
// and two feet are colliders on the lower limbs: 15 - 4 = 11.
const Engine::HumanBone kRigBones[] = {
    Engine::HumanBone::Hips,          Engine::HumanBone::Spine,         Engine::HumanBone::Head,
    Engine::HumanBone::LeftUpperLeg,  Engine::HumanBone::LeftLowerLeg,  Engine::HumanBone::LeftFoot,
    Engine::HumanBone::RightUpperLeg, Engine::HumanBone::RightLowerLeg, Engine::HumanBone::RightFoot,
    Engine::HumanBone::LeftUpperArm,  Engine::HumanBone::LeftLowerArm,  Engine::HumanBone::LeftHand,
    Engine::HumanBone::RightUpperArm, Engine::HumanBone::RightLowerArm, Engine::HumanBone::RightHand,
};

TEST_F(HumanoidTest, TheShippedHumanoidHasAPhysicallySaneRigOfCapsulesAndDrivenJoints) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    Engine::SceneObject* humanoid = SpawnHumanoid();
    ASSERT_NE(humanoid, nullptr);
    // One step runs before the character's animations are read, so its components have had a frame
    // to set themselves up.
    Frames(1);
    auto* character = humanoid->GetComponent<Character>();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->Animations(), nullptr);
    Engine::Animator* animator = character->Animations()->Animator();
    ASSERT_NE(animator, nullptr);
    for (Engine::HumanBone bone : kRigBones) {
        EXPECT_NE(animator->GetBoneTransform(bone), nullptr) << Engine::HumanBoneName(bone);
    }

    Engine::Transform* rig = humanoid->GetTransform().Find("PhysicsRig");
    ASSERT_NE(rig, nullptr);
    const auto bodies = rig->Owner().GetComponentsInChildren<Engine::Rigidbody>();
    EXPECT_EQ(bodies.size(), 11u) << "pelvis, spine, head, and the upper and lower arms and legs";
    float mass = 0;
    for (Engine::Rigidbody* body : bodies) {
        const std::string& name = body->Owner().Name();
        mass += body->Mass();
        EXPECT_GT(body->Mass(), 1) << name;
        EXPECT_NE(body->Owner().GetComponent<Engine::CapsuleCollider>(), nullptr) << name;
        auto* joint = body->Owner().GetComponent<Engine::ConfigurableJoint>();
        ASSERT_NE(joint, nullptr) << name;
        EXPECT_EQ(joint->GetRotationDriveMode(), Engine::RotationDriveMode::Slerp) << name;
        // The hips are the root of the joint chain: they have no parent body to connect to, so
        // they leave the loop before the parent and limit checks that apply to the other ten
        // bodies.
        if (name == "Hips") {
            EXPECT_EQ(joint->ConnectedBody(), nullptr) << "the balance joint holds the hips to the world";
            EXPECT_TRUE(joint->ConfiguredInWorldSpace()) << "toward a world heading";
            continue;
        }
        EXPECT_GT(joint->SlerpDrive().positionSpring, 0) << name;
        // The joint must connect to the body on the direct parent transform, so the chain of
        // joints follows the transform hierarchy. A body inserted or moved in the prefab has to be
        // reconnected as well.
        Engine::Rigidbody* parent =
            body->Owner().GetTransform().Parent()->Owner().GetComponent<Engine::Rigidbody>();
        EXPECT_EQ(joint->ConnectedBody(), parent) << name;
        EXPECT_EQ(joint->XMotion(), Engine::ConfigurableJointMotion::Locked) << name;
        EXPECT_EQ(joint->AngularXMotion(), Engine::ConfigurableJointMotion::Limited) << name;
        // The low limit must lie strictly below the high one, otherwise the limited axis would
        // have no range to turn in.
        EXPECT_LT(joint->LowAngularXLimit().limit, joint->HighAngularXLimit().limit) << name;
        EXPECT_LT(joint->AngularYLimit().limit, 90) << name;
    }
    // The sum over all eleven bodies, so changing one body's mass in the prefab can break this
    // range even though that body still passes its own check.
    EXPECT_GT(mass, 55);
    EXPECT_LT(mass, 90);
    // Hands and feet are colliders of the lower limbs' bodies.
    for (const char* limb :
         {"Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot", "Hips/Spine/RightUpperArm/RightLowerArm/RightHand"}) {
        // The path is resolved from the rig's root, so renaming or reparenting a bone in the
        // prefab fails here first.
        Engine::Transform* t = rig->Find(limb);
        ASSERT_NE(t, nullptr) << limb;
        auto* collider = t->Owner().GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr) << limb;
        EXPECT_EQ(collider->AttachedRigidbody(), t->Parent()->Owner().GetComponent<Engine::Rigidbody>())
            << limb;
    }
    // Feet stand on the ground, the head near 1.8 m.
    const Engine::Bounds foot = rig->Find("Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot")
                                    ->Owner()
                                    .GetComponent<Engine::Collider>()
                                    ->GetBounds();
    // The humanoid was spawned at the origin, so world bounds double as heights above its root:
    // the sole within 1 cm of 0 and the top of the head between 1.7 and 1.9.
    EXPECT_NEAR(foot.min().y, 0, 0.01f);
    const Engine::Bounds head =
        rig->Find("Hips/Spine/Head")->Owner().GetComponent<Engine::Collider>()->GetBounds();
    EXPECT_NEAR(head.max().y, 1.8f, 0.1f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(HumanoidTest, IdleAndWalkMoveTheBonesAndTheirEventsReachTheReceiverOnEveryLoop) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(1);
    AnimationsController* animations = humanoid->GetComponent<Character>()->Animations();
    auto* receiver = animations->CreateOrGetEventsReceiver<CharacterCombat::Reciever>();
    ASSERT_NE(receiver, nullptr);
    // A second request must return the same receiver; a new one would leave the subscriptions made
    // below on an object that is no longer the one in use.
    EXPECT_EQ(animations->CreateOrGetEventsReceiver<CharacterCombat::Reciever>(), receiver);
    // The receiver has to sit on the animator's own object, since that is where clip events are
    // delivered.
    EXPECT_EQ(&receiver->Owner(), &animations->Animator()->Owner());
    int starts = 0, stops = 0, attacks = 0;
    // One event carries both directions: true counts as a start, false as a stop.
    receiver->MovingStateChanged.Subscribe(this, [&](bool moving) { ++(moving ? starts : stops); });
    receiver->Attack.Subscribe(this, [&] { ++attacks; });

    Engine::Animator* animator = animations->Animator();
    Engine::Transform* spine = animator->GetBoneTransform(Engine::HumanBone::Spine);
    Engine::Transform* leftLeg = animator->GetBoneTransform(Engine::HumanBone::LeftUpperLeg);
    const Engine::Quaternion spineAt0 = spine->LocalRotation();
    // 25 frames are half a second, long enough for the idle clip to turn the spine by more than
    // 1.5 degrees from its first pose.
    Frames(25);
    EXPECT_GT(AngleBetween(spineAt0, spine->LocalRotation()), 1.5f) << "idle breathes";
    EXPECT_FALSE(animations->IsMoving());

    animations->SetIsMoving(true);
    EXPECT_TRUE(animations->IsMoving());
    // Idle has already been raising stop events, so the count is cleared before walking. The start
    // count is left alone, which means the 4 expected below also proves that idle raised no start.
    stops = 0;
    // Read before the next step, so this is still the pose idle left the leg in.
    const Engine::Quaternion legBefore = leftLeg->LocalRotation();
    Frames(155); // 3.1 s of walking: the loop starts at 0, 1, 2 and 3 s
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Engine::AnimatorHash("Walk"));
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(stops, 0);
    const Engine::Quaternion legAt = leftLeg->LocalRotation();
    Frames(25); // half a step later
    EXPECT_GT(AngleBetween(legAt, leftLeg->LocalRotation()), 15) << "the legs swing";
    EXPECT_GT(AngleBetween(legBefore, legAt), 5) << "idle held the leg still";

    animations->SetIsMoving(false);
    // 0.4 s is enough to blend back and receive one stop event from idle. A much longer wait could
    // take in another loop and raise the count.
    Frames(20);
    EXPECT_EQ(stops, 1) << "back in idle";
    animations->Attack(false);
    // The attack is counted from an event in the clip, not from the call, so a full second is
    // stepped to let the swing reach its impact.
    Frames(50);
    EXPECT_EQ(attacks, 1) << "the swing's impact";
    animations->Attack(true);
    // The argument picks the arm through an animator parameter, set at once and without a step.
    // The impact must then be reported just as for the other arm, bringing the count to 2.
    EXPECT_TRUE(animator->GetBool("LeftArm"));
    Frames(50);
    EXPECT_EQ(attacks, 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(HumanoidTest, EachCharacterOverridesItsOwnClipsAndResetKeepsTheLastSpeed) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* a = SpawnHumanoid();
    Engine::SceneObject* b = SpawnHumanoid({2, 0, 0});
    Frames(1);
    AnimationsController* first = a->GetComponent<Character>()->Animations();
    AnimationsController* second = b->GetComponent<Character>()->Animations();
    // Both characters come from one prefab, so sharing an override controller would make a clip
    // swapped on one show up on the other.
    ASSERT_NE(first->OverrideController(), second->OverrideController());
    EXPECT_EQ(first->OverrideController()->Name(), AnimationsController::kOverrideControllerName);
    EXPECT_EQ(first->Animator()->Controller(), first->OverrideController());

    auto* idle = runtime.Assets().Find<Engine::AnimationClip>("humanoid-clip-idle");
    auto* walk = runtime.Assets().Find<Engine::AnimationClip>("humanoid-clip-walk");
    ImplicitClipOverride swap;
    // This kind of override is told its original clip and speed parameter from code, by hash,
    // whereas the explicit kind below carries its own original clip and a parameter name.
    swap.Init(idle, first->SpeedFloatHash());
    swap.SetOverrideClip(walk);
    swap.SetOverrideSpeed(true);
    swap.SetSpeed(2);
    first->SetClipOverride(swap);
    EXPECT_EQ(first->OverrideController()->Resolve(idle), walk);
    EXPECT_EQ(second->OverrideController()->Resolve(idle), idle) << "the other character is untouched";
    // The second character still reads 1, the parameter's starting value, so the new speed went to
    // one animator and not to shared data.
    EXPECT_EQ(first->Animator()->GetFloat("Speed"), 2);
    EXPECT_EQ(second->Animator()->GetFloat("Speed"), 1);

    // Reset undoes the clip swap alone. A caller that wants the old speed back has to set it: here
    // 2 remains although idle plays its own clip again.
    first->ResetClipOverride(swap);
    EXPECT_EQ(first->OverrideController()->Resolve(idle), idle);
    EXPECT_EQ(first->Animator()->GetFloat("Speed"), 2) << "the speed stays as last set";

    // An override authored with its speed parameter's name.
    ExplicitClipOverride authored;
    authored.SetOriginalClip(walk);
    authored.SetOverrideClip(idle);
    authored.SetSpeedParamName("Speed");
    authored.SetOverrideSpeed(true);
    authored.SetSpeed(0.5f);
    // Init turns the parameter name into the hash, so the name is set first. The result must equal
    // the hash the controller uses itself, or the speed would be written to a different parameter.
    authored.Init();
    EXPECT_EQ(authored.SpeedHash(), first->SpeedFloatHash());
    // Applied to the second character, whose speed is still 1, so the 0.5 read back can come from
    // this override alone.
    second->SetClipOverride(authored);
    EXPECT_EQ(second->OverrideController()->Resolve(walk), idle);
    EXPECT_EQ(second->Animator()->GetFloat("Speed"), 0.5f);
}

TEST_F(HumanoidTest, AnOverrideOfAClipTheControllerLacksThrowsAndChangesNothing) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* a = SpawnHumanoid();
    Frames(1);
    AnimationsController* animations = a->GetComponent<Character>()->Animations();
    auto* stranger = runtime.Assets().Create<Engine::AnimationClip>("Stranger");
    auto* idle = runtime.Assets().Find<Engine::AnimationClip>("humanoid-clip-idle");
    ExplicitClipOverride bad;
    bad.SetOriginalClip(stranger);
    bad.SetOverrideClip(idle);
    bad.SetOverrideSpeed(true);
    bad.SetSpeed(5);
    // A copy of the whole override table, compared after both failed calls to show that neither
    // left a partial change.
    const auto before = animations->OverrideController()->GetOverrides();
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too: it has to
    // name both the clip and the controller for a content author to find the mismatch.
    try {
        animations->SetClipOverride(bad);
        FAIL() << "expected a throw";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("Stranger"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("HumanoidController"), std::string::npos) << e.what();
    }
    EXPECT_THROW(animations->ResetClipOverride(bad), Engine::InvalidOperationError);
    EXPECT_EQ(animations->OverrideController()->GetOverrides(), before);
    // The override asked for speed 5, yet the parameter is still 1, so the clip lookup must fail
    // before any speed is written.
    EXPECT_EQ(animations->Animator()->GetFloat("Speed"), 1);
}

TEST_F(HumanoidTest, OnlyAHitThatDealtDamagePlaysTheHitAnimation) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* a = SpawnHumanoid();
    Frames(1);
    AnimationsController* animations = a->GetComponent<Character>()->Animations();
    const int hit = Engine::AnimatorHash("Hit");
    struct Case {
        bool hitOnDamage;
        float dealt;
        bool plays;
    };
    // The rows cover a zero, a negative and a positive amount with the setting on, then a positive
    // amount with it off. The hit plays when the setting is on and the amount is above zero.
    for (const Case c :
         {Case{true, 0, false}, Case{true, -5, false}, Case{true, 10, true}, Case{false, 10, false}}) {
        // No frame runs between rows, so nothing consumes the trigger. Without this reset the
        // third row's hit would still be set in the fourth, which expects none.
        animations->Animator()->ResetTrigger(hit);
        animations->SetHitOnDamage(c.hitOnDamage);
        DamageResult result =
            DamageResult::Success(Damage(c.dealt, false, {}, nullptr, false), false, nullptr);
        animations->OnDamaged(result);
        EXPECT_EQ(animations->Animator()->IsTriggerSet(hit), c.plays) << c.hitOnDamage << " " << c.dealt;
    }
}

TEST_F(HumanoidTest, DeathSticksAndTheOverrideLeavesAPooledAnimatorWhenTheCharacterGoes) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* a = SpawnHumanoid();
    Frames(1);
    AnimationsController* animations = a->GetComponent<Character>()->Animations();
    animations->SetIsDead(true);
    EXPECT_TRUE(animations->IsDead());
    // 1.6 s gives the animator time to reach the death state before it is tested against further
    // requests.
    Frames(80);
    EXPECT_EQ(animations->Animator()->GetCurrentStateInfo(0).shortNameHash, Engine::AnimatorHash("Death"));
    // Both requests are made while dead and then given 0.6 s to act, so a transition leading out
    // of death would show.
    animations->PlayHitAnimation();
    animations->Attack(false);
    Frames(30);
    EXPECT_EQ(animations->Animator()->GetCurrentStateInfo(0).shortNameHash, Engine::AnimatorHash("Death"))
        << "the dead neither flinch nor swing";

    // An animator kept elsewhere (a rig back in its pool) must not play a destroyed override.
    Engine::Animator* animator = animations->Animator();
    Engine::Transform* rig = animator->GetTransform().Parent() ? &animator->GetTransform() : nullptr;
    ASSERT_NE(rig, nullptr);
    // Detached from the character first, so that destroying the character leaves this animator
    // alive, as with a rig that outlives its owner.
    rig->SetParent(nullptr);
    Engine::Destroy(a);
    // The step lets the destruction take effect. The animator must then hold the shared controller
    // asset again, since the override belonged to the character that is gone.
    Frames(1);
    EXPECT_EQ(animator->Controller(),
              runtime.Assets().Find<Engine::RuntimeAnimatorController>("humanoid-controller"));
}

} // namespace
