/*
 * Tests the plain settings behind a rig: joint drives, break thresholds and solver values, and how
 * a rig builds its bone map from an avatar. A table answers for a bone by taking the first
 * override that lists it, or the base config, and then applying its processing rule, which scales
 * by the multiplier. The other theme is bad numbers: infinities, NaN and negatives may occur in a
 * config but must be cleaned up by the time they are written to a joint.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/RigDismemberingConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigDriveConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/SolverSettings.h"

using namespace DefaultNamespace;
using Engine::HumanBone;
using Game::Scripts::Runtime::Characters::RigController;
using Game::Scripts::Runtime::Characters::SolverSettings;
using Game::Scripts::Runtime::Characters::Ragdoll::Dismembering::BoneBreakConfig;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

// Covers the three numbers of a drive; one infinite or NaN value is enough to fail it.
bool Finite(const Engine::JointDrive& d) {
    return std::isfinite(d.positionSpring) && std::isfinite(d.positionDamper) &&
           std::isfinite(d.maximumForce);
}

TEST(RigConfigTest, TheFirstOverrideListingABoneWinsAndEveryAnswerIsProcessed) {
    RigDriveConfig::Override arms;
    arms._forBones = {HumanBone::LeftUpperArm, HumanBone::LeftHand};
    arms._config = {100, 1, 1000};
    RigDriveConfig::Override hands;
    hands._forBones = {HumanBone::LeftHand, HumanBone::RightHand};
    hands._config = {200, 2, 2000};
    // LeftHand is in both overrides, and arms comes first, so its spring is 100 x 2 = 200.
    // RightHand is only in hands and gets 400. Spine is in neither and gets the base, 1500 x 2 =
    // 3000.
    RigDriveConfig config({1500, 10, kMax}, {arms, hands});
    config.multiplier = 2;
    struct Case {
        HumanBone bone;
        float spring;
    };
    for (const Case c : {Case{HumanBone::LeftHand, 200}, Case{HumanBone::RightHand, 400},
                         Case{HumanBone::LeftUpperArm, 200}, Case{HumanBone::Spine, 3000}}) {
        EXPECT_EQ(config.GetConfigForBone(c.bone).positionSpring, c.spring) << Engine::HumanBoneName(c.bone);
    }
    // Doubling the largest float overflows to infinity, so the result has to be brought back to
    // the maximum.
    EXPECT_EQ(config.GetConfigForBone(HumanBone::Spine).maximumForce, kMax)
        << "twice the largest is the largest";

    // An override whose bone set was not built yet (before deserialisation) matches nothing.
    RigDriveConfig::Override raw;
    raw._forBones = {HumanBone::Spine};
    raw._config = {1, 1, 1};
    // Filling the bone list is not enough by itself: the lookup uses a set that is built from it
    // in OnAfterDeserialize.
    EXPECT_FALSE(raw.Holds(HumanBone::Spine));
    raw.OnAfterDeserialize();
    EXPECT_TRUE(raw.Holds(HumanBone::Spine));

    EXPECT_EQ(RigDriveConfig::Zero().GetConfigForBone(HumanBone::Head), JointDriveConfig::Zero());
    EXPECT_EQ(RigDriveConfig::Default().GetConfigForBone(HumanBone::Head), JointDriveConfig::Default());
    EXPECT_EQ(RigDriveConfig::Default().Overrides().size(), 1u);
    // The default table does hold one override, but it lists no bones, so it cannot win over the
    // base config.
    EXPECT_TRUE(RigDriveConfig::Default().Overrides()[0]._forBones.empty());
}

TEST(RigConfigTest, NoScaledOrAuthoredDriveHandsTheEngineAnInfiniteOrNaNValue) {
    // Ordinary scaling, overflow to infinity, a mix of bad fields and NaN throughout. Each must
    // come out finite in all three fields.
    const JointDriveConfig cases[] = {
        JointDriveConfig::Default() * 2,
        JointDriveConfig::Default() * kInf,
        JointDriveConfig{kInf, std::nanf(""), -kInf},
        JointDriveConfig::Default() * std::nanf(""),
    };
    for (const JointDriveConfig& c : cases) {
        EXPECT_TRUE(Finite(c.ToJointDrive()))
            << c.positionSpring << " " << c.positionDamper << " " << c.maximumForce;
    }
    EXPECT_EQ((JointDriveConfig{1, 2, 3} * 2), (JointDriveConfig{2, 4, 6}));
    // Relies on the implicit conversion to the engine's drive; the way back must return the same
    // numbers.
    const Engine::JointDrive d = JointDriveConfig{5, 6, 7};
    EXPECT_EQ(JointDriveConfig::FromJointDrive(d), (JointDriveConfig{5, 6, 7}));
}

TEST(RigConfigTest, BreakConfigsScaleLerpAndNeverWriteANaNThreshold) {
    EXPECT_EQ(BoneBreakConfig::Default(), (BoneBreakConfig{500, 250}));
    // Halfway, each field is blended separately: 0 to 100 gives 50 and 10 to 20 gives 15.
    EXPECT_EQ(BoneBreakConfig::Lerp({0, 10}, {100, 20}, 0.5f), (BoneBreakConfig{50, 15}));
    EXPECT_EQ(BoneBreakConfig::Lerp({0, 10}, {100, 20}, 7), (BoneBreakConfig{100, 20})) << "t is clamped";
    EXPECT_EQ(BoneBreakConfig::Lerp({0, 10}, {100, 20}, -1), (BoneBreakConfig{0, 10}));
    // Blending as a + (b - a) * t would compute infinity minus infinity, which is NaN, so
    // unbreakable ends need care to stay unbreakable.
    EXPECT_EQ(BoneBreakConfig::Lerp(BoneBreakConfig::Infinity(), BoneBreakConfig::Infinity(), 0.3f),
              BoneBreakConfig::Infinity());

    RigDismemberingConfig table = RigDismemberingConfig::Default();
    table.multiplier = 3;
    // The default of 500 and 250, each times 3.
    EXPECT_EQ(table.GetConfigForBone(HumanBone::Head), (BoneBreakConfig{1500, 750}));
    EXPECT_EQ(RigDismemberingConfig::Infinity().GetConfigForBone(HumanBone::Head),
              BoneBreakConfig::Infinity());
    // The rule is replaceable.
    table.ProcessConfigAction = [](const RigDismemberingConfig&, const BoneBreakConfig& original,
                                   HumanBone bone) {
        return bone == HumanBone::Head ? BoneBreakConfig{1, 2} : original;
    };
    EXPECT_EQ(table.GetConfigForBone(HumanBone::Head), (BoneBreakConfig{1, 2}));
    // The multiplier is still 3, yet the spine gets the plain default: scaling belongs to the
    // replaced rule and is not applied on top of it.
    EXPECT_EQ(table.GetConfigForBone(HumanBone::Spine), BoneBreakConfig::Default());

    Engine::LogCapture log;
    // Scene objects and joints need a running engine, which the pure arithmetic above did without.
    Engine::Runtime runtime;
    auto* a = Engine::SceneObject::Create("a");
    a->AddComponent<Engine::Rigidbody>();
    auto* joint = a->AddComponent<Engine::ConfigurableJoint>();
    RigDismemberingConfig zeroScale = RigDismemberingConfig::Infinity();
    zeroScale.multiplier = 0; // infinity x 0
    // The product is NaN in both fields, and it is Apply that turns it into a usable threshold.
    zeroScale.GetConfigForBone(HumanBone::Head).Apply(*joint);
    EXPECT_EQ(joint->BreakForce(), kInf) << "NaN is written as unbreakable";
    EXPECT_EQ(joint->BreakTorque(), kInf);
    // A negative force is raised to 0 without touching the torque beside it.
    BoneBreakConfig{-5, 20}.Apply(*joint);
    EXPECT_EQ(joint->BreakForce(), 0);
    EXPECT_EQ(joint->BreakTorque(), 20);
}

TEST(RigConfigTest, SolverSettingsFallBackToTheEnginesDefaults) {
    // Zero iterations and a tiny angular speed count as not set, so each is replaced by the
    // engine's default.
    SolverSettings s{0, 0, 0.0001f};
    s.Validate();
    EXPECT_EQ(s.solverIterations, Engine::PhysicsSettings().solverIterations);
    EXPECT_EQ(s.velocitySolverIterations, Engine::PhysicsSettings().solverVelocityIterations);
    EXPECT_EQ(s.maxAngularSpeed, Engine::Rigidbody().MaxAngularVelocity());
    SolverSettings d = SolverSettings::Default();
    // Validation must leave sensible values alone, so the defaults come through unchanged.
    d.Validate();
    EXPECT_EQ(d.solverIterations, 12);
    EXPECT_EQ(d.maxAngularSpeed, 30);
}

TEST(RigConfigTest, ARigWhoseAvatarMapsNoHeadSimplyHasNone) {
    Engine::LogCapture log;
    Engine::Runtime runtime;
    auto* root = Engine::SceneObject::Create("rig");
    auto* hips = Engine::SceneObject::Create("Hips", root);
    Engine::SceneObject::Create("Spine", hips);
    auto* animator = root->AddComponent<Engine::Animator>();
    auto* avatar = runtime.Assets().Create<Engine::Avatar>("Headless");
    // Paths start below the object that holds the animator, so the rig's own name is left out.
    avatar->SetBone(HumanBone::Hips, "Hips");
    avatar->SetBone(HumanBone::Spine, "Hips/Spine");
    animator->SetAvatar(avatar);
    RigController* rig = RigController::CreateOrGet(root, {});
    EXPECT_EQ(rig->Bones().size(), 2u);
    EXPECT_EQ(rig->FindBone(HumanBone::Head), nullptr);
    Game::Scripts::Runtime::Characters::Bone bone;
    // Asking for an unmapped bone is an ordinary miss that returns false, not an error.
    EXPECT_FALSE(rig->TryGetBone(HumanBone::Head, bone));
    ASSERT_TRUE(rig->TryGetBone(HumanBone::Spine, bone));
    EXPECT_EQ(bone.Transform->Owner().Name(), "Spine");
    EXPECT_EQ(rig->Hips().Transform.Get(), &hips->GetTransform());
    EXPECT_EQ(rig->ActiveBonesCount(), 0) << "no bodies, no bone components";
    // Calling it twice on one object must not build a second rig, so callers can ask without
    // checking first.
    EXPECT_EQ(RigController::CreateOrGet(root, {}), rig) << "the one already there";
}

} // namespace
