/*
 * Runs humanoid ragdolls through the rough parts of their life: pooled reuse, tearing by a rope,
 * objects destroyed beneath them, a missing hips joint and NaN rotations. Each test spawns a
 * humanoid and steps at least one frame before it looks at the ragdoll, then works through two
 * rigs: the animation rig that plays the clips and the physics rig that carries bodies and joints.
 * Simulation moves on when Frames is called, so the place of each Frames call between an action
 * and its check is part of the test. Most tests end by reading the captured log, because an
 * exception inside a frame shows up there.
 */
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Physics/PhysicMaterial.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/RigDismemberingConfig.h"
#include "Game/Scripts/Runtime/Characters/RagdollSupport.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::RagdollTest;
using CharacterTests::VictimProbe;
using Engine::HumanBone;
using Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent;

namespace {

// Everything the first character leaves behind must be gone before the second one uses the rig:
// parameters, animator state, bone map and subscriptions. The first character is therefore left as
// dirty as possible, dead and moving with three listeners attached.
TEST_F(RagdollTest, APooledRigReusedForASecondCharacterBehavesAsAFreshOne) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* first = SpawnHumanoid();
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(first);
    // This pointer is used again after the character is destroyed. That works because the rig goes
    // back to its pool switched off instead of being destroyed with its owner.
    RigController* rig = ragdoll->AnimationRig();
    AnimationsController* animations = first->GetComponent<Character>()->Animations();
    int oldEvents = 0, oldBreaks = 0;
    auto* receiver = animations->CreateOrGetEventsReceiver<CharacterCombat::Reciever>();
    receiver->MovingStateChanged.Subscribe(this, [&](bool) { ++oldEvents; });
    receiver->Attack.Subscribe(this, [&] { ++oldEvents; });
    rig->BoneBreaked.Subscribe(this, [&](BoneComponent*, float) { ++oldBreaks; });
    // Both parameters are set so that both have something to reset. Sixty frames give the animator
    // time to settle in Death despite the moving flag.
    animations->SetIsDead(true);
    animations->SetIsMoving(true);
    Frames(60);
    // Without this guard the later check for Idle would prove nothing, since the animator might
    // never have left it.
    ASSERT_EQ(rig->Animator()->GetCurrentStateInfo(0).shortNameHash, Engine::AnimatorHash("Death"));
    Engine::Destroy(first);
    Frames(1);
    EXPECT_FALSE(rig->Owner().ActiveSelf()) << "back in its pool";

    // The second body stands four units along x, so the position checks at the end can tell a rig
    // that follows it from one left elsewhere.
    Engine::SceneObject* second = SpawnHumanoid({4, 0, 0});
    Frames(1);
    ActiveRagdoll* secondRagdoll = RagdollOf(second);
    ASSERT_EQ(secondRagdoll->AnimationRig(), rig) << "the same rig, reused";
    Engine::Animator* animator = rig->Animator();
    EXPECT_FALSE(animator->GetBool("Death")) << "animator parameters start afresh";
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Engine::AnimatorHash("Idle"));
    // All 15 bones are mapped, yet none counts as active: the count follows bone components, and
    // the animation rig has none.
    EXPECT_EQ(rig->Bones().size(), 15u) << "the bone map is rebuilt";
    EXPECT_EQ(rig->ActiveBonesCount(), 0);
    EXPECT_EQ(rig->BoneBreaked.Count(), 0u) << "the old character's break listener is gone";
    EXPECT_EQ(receiver->MovingStateChanged.Count(), 0u) << "so are its receiver subscriptions";
    // The second character walks, attacks and is the only one to hear it.
    AnimationsController* secondAnimations = second->GetComponent<Character>()->Animations();
    EXPECT_EQ(secondAnimations->Animator(), animator);
    EXPECT_EQ(secondAnimations->CreateOrGetEventsReceiver<CharacterCombat::Reciever>(), receiver);
    int newEvents = 0;
    // The subscriber key is the same fixture as before, but the lambda feeds another counter, so a
    // surviving old listener would show up in oldEvents.
    receiver->MovingStateChanged.Subscribe(this, [&](bool) { ++newEvents; });
    secondAnimations->SetIsMoving(true);
    Frames(60);
    EXPECT_GT(newEvents, 0);
    // This counter has run since before the first character died, so it also shows that asking a
    // dead character to move raised no moving event.
    EXPECT_EQ(oldEvents, 0) << "nothing reaches the destroyed character";
    EXPECT_EQ(oldBreaks, 0);
    // The rig follows its new body.
    const Engine::Vector3 hips = BonePosition(secondRagdoll, HumanBone::Hips);
    EXPECT_NEAR(rig->GetTransform().Position().x, secondRagdoll->PhysicsRig()->GetTransform().Position().x,
                0.01f);
    EXPECT_GT(hips.x, 3);
    EXPECT_EQ(log.Count(Engine::LogType::Exception) + log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

// Follows a real joint break from the physics step to the bone component, the rig's event and the
// character's rope listener, where other tests call ForceBreak directly.
TEST_F(RagdollTest, ALimbPulledByARopePastItsBreakForceTearsOffWithItsChainOnce) {
    ASSERT_TRUE(loaded);
    std::vector<std::pair<std::string, nlohmann::json>> rope;
    for (const char* file : {"/Rope/RopeTemplates.json", "/Rope/RopeSkins.json"}) {
        const std::string path = std::string(TV_CONTENT_DIR) + file;
        rope.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
    }
    ASSERT_TRUE(runtime.Assets().LoadJson(rope));
    VictimProbe* probe = nullptr;
    Engine::SceneObject* humanoid = SpawnProbed(probe);
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    RigController* rig = ragdoll->PhysicsRig();
    // Only the right upper arm gives way, and easily.
    DefaultNamespace::RigDismemberingConfig::Override arm;
    arm._forBones = {HumanBone::RightUpperArm};
    // The first number is the break force and the second the torque. With a torque limit of 1e9 it
    // is the pull that tears the arm, not a twist.
    arm._config = {250, 1e9f};
    // Bones outside the override get the infinite base config, so the rest of the body holds
    // however hard the rope pulls.
    DefaultNamespace::RigDismemberingConfig config(
        Game::Scripts::Runtime::Characters::Ragdoll::Dismembering::BoneBreakConfig::Infinity(), {arm});
    rig->SetDismemberingConfig(config);
    // No frame has passed since the config was set, so the thresholds must already be on the
    // joints.
    EXPECT_EQ(rig->FindBone(HumanBone::RightUpperArm)->Joint->BreakForce(), 250);
    EXPECT_EQ(rig->FindBone(HumanBone::Spine)->Joint->BreakForce(), std::numeric_limits<float>::infinity());

    std::vector<std::pair<HumanBone, BoneComponent*>> breaks;
    rig->BoneBreaked.Subscribe(this, [&](BoneComponent* c, float force) {
        breaks.emplace_back(c->Bone().BoneType, c);
        // A NaN force would slip through ordinary comparisons unnoticed, so it is looked for by
        // name.
        EXPECT_FALSE(std::isnan(force));
    });
    // The body hangs from a rope tied to its forearm once the floor is gone.
    auto* post = Engine::SceneObject::Create("post");
    post->GetTransform().SetPosition({0.25f, 3, 0});
    post->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f));
    Engine::SceneObject* lineObject =
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
    lineObject->GetTransform().SetPositionAndRotation(post->GetTransform().Position(),
                                                      Engine::LookRotation(Engine::Vectors::Up));
    Rope* line = lineObject->GetComponent<Rope>();
    Engine::Rigidbody* forearm = rig->FindBone(HumanBone::RightLowerArm)->Rigidbody.Get();
    // The rope grips the forearm 0.15 below its body's position, while the joint that gives way is
    // one bone higher, at the upper arm.
    const Engine::Vector3 grip = forearm->Position() + Engine::Vector3(0, -0.15f, 0);
    line->MakeConnection(
        Weapons::ConnectionPoint::Static(&post->GetTransform(), post->GetTransform().Position(), {0, -1, 0}),
        Weapons::ConnectionPoint::Dynamic(forearm, grip, {1, 0, 0}), true);
    EXPECT_EQ(probe->ropes, (std::vector<std::string>{"+RightLowerArm"})) << "the rope reaches the character";
    line->SetAttractionEnabled(true);
    // The floor goes only after the rope is tied. Until then it carries the weight; afterwards the
    // body hangs by the arm and loads the joint.
    Engine::Destroy(floor);
    // Stops at the first break, or after 400 frames, so the assertion below reports a rope that is
    // too weak instead of looping forever.
    for (int i = 0; i < 400 && breaks.empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(breaks.empty()) << "the rope never tore the arm off";
    // The extra frames give a second report of the same break time to arrive, which the exact
    // count below would catch.
    Frames(50);
    // The torn bone is reported first and the bone below it after. The hand goes along unreported
    // because it has no bone component.
    ASSERT_EQ(breaks.size(), 2u) << "the arm and its forearm, once each";
    EXPECT_EQ(breaks[0].first, HumanBone::RightUpperArm);
    EXPECT_TRUE(breaks[0].second->Breaked()) << "the engine's break reached the bone component";
    EXPECT_EQ(breaks[1].first, HumanBone::RightLowerArm);
    EXPECT_EQ(breaks[1].second->GetDamagable(), nullptr);
    // Eleven active bones less the upper and lower arm.
    EXPECT_EQ(rig->ActiveBonesCount(), 9);
    EXPECT_NE(BoneOf(ragdoll, HumanBone::LeftUpperArm), nullptr) << "the rest holds";
    // The forearm no longer leads to the character for damage, yet the untying must still be
    // heard. A rope announced with a plus entry needs its minus entry, or the character would go
    // on counting it.
    line->DestroyConnection();
    EXPECT_EQ(probe->ropes, (std::vector<std::string>{"+RightLowerArm", "-RightLowerArm"}))
        << "a rope the character heard of is untied with it, even from a torn limb";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

// Bones can lose parts without any break being reported, so each operation that follows must cope
// with gaps in the rig.
TEST_F(RagdollTest, JointsAndBonesDestroyedUnderTheRagdollAreNeverUsedAfterwards) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    RigController* rig = ragdoll->PhysicsRig();
    // Two kinds of loss are covered: here only the joint goes and the bone stays, while the next
    // line removes the bone's whole object with everything on it.
    Engine::Destroy(rig->FindBone(HumanBone::LeftLowerArm)->Joint.Get());
    Engine::Destroy(&rig->FindBone(HumanBone::RightLowerLeg)->Transform->Owner());
    Frames(30);
    // Alignment and physics are switched off and on again with frames between, so both directions
    // run over the damaged rig.
    ragdoll->SetAlignToAnimations(false);
    ragdoll->SetPhysicsEnabled(false);
    Frames(5);
    ragdoll->SetPhysicsEnabled(true);
    ragdoll->SetAlignToAnimations(true);
    // Detaching, new drives and a new heading each reach for bones or joints, some of which no
    // longer exist.
    rig->DetachRandomBone_Button();
    rig->SetJointDrives(DefaultNamespace::RigDriveConfig::Default());
    ragdoll->SetTargetRotation(glm::angleAxis(glm::radians(-90.0f), Engine::Vectors::Up));
    Frames(30);
    const Engine::Vector3 hips = BonePosition(ragdoll, HumanBone::Hips);
    // A single NaN in a body's pose would spread to its position, so finite hips show that the
    // simulation survived.
    EXPECT_TRUE(std::isfinite(hips.x) && std::isfinite(hips.y) && std::isfinite(hips.z));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

TEST_F(RagdollTest, TheTargetHeadingKeepsOnlyTheTurnAboutTheVerticalMadePositive) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    // Of these angles the 20 and the 10 are dropped and the turn of -60 is kept, stored as 300.
    ragdoll->SetTargetRotation(Engine::EulerDegrees({20, -60, 10}));
    const Engine::Vector3 e = Engine::ToEulerDegrees(ragdoll->TargetRotation());
    EXPECT_NEAR(std::abs(e.x), 0, 0.01f);
    EXPECT_NEAR(std::abs(e.z), 0, 0.01f);
    // Turns of 300 and -60 degrees face the same way but differ in quaternion sign: w is cos 150 =
    // -0.87 for the first and cos 30 = 0.87 for the second. glm::angle reads them as 300 and 60,
    // so it can tell which one was stored.
    EXPECT_NEAR(glm::angle(ragdoll->TargetRotation()), glm::radians(300.0f), 0.01f) << "-60 made positive";
    // The hips turn toward it on the floor.
    Frames(150);
    const Engine::Vector3 forward = ragdoll->PhysicsRig()->Hips().Transform->Forward();
    const Engine::Vector3 wanted = ragdoll->TargetRotation() * Engine::Vectors::Forward;
    // The forward vector is flattened but not scaled back to length one, so leaning hips lower the
    // result too. For level hips 0.8 allows an error of about 37 degrees.
    EXPECT_GT(glm::dot(Engine::Vector3(forward.x, 0, forward.z), wanted), 0.8f);
}

TEST_F(RagdollTest, APhysicsRigWithoutAHipsJointStopsTheRagdollsInitialisation) {
    ASSERT_TRUE(loaded);
    auto* holder = Engine::SceneObject::Create("holder");
    // An inactive parent keeps the humanoid from waking, which leaves time to remove the joint
    // before the ragdoll initialises.
    holder->SetActive(false);
    Engine::SceneObject* humanoid =
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("humanoid"), holder);
    Engine::Transform* hips = humanoid->GetTransform().Find("PhysicsRig/Hips");
    // The joint has to be gone by the time the holder is switched on two lines below. No frame
    // runs in between to carry out a delayed destroy.
    Engine::DestroyImmediate(hips->Owner().GetComponent<Engine::ConfigurableJoint>());
    holder->SetActive(true);
    Frames(1);
    const auto exceptions = log.Texts(Engine::LogType::Exception);
    // Exactly one exception is expected: initialisation stops there and the frame that follows
    // adds no further errors.
    ASSERT_EQ(exceptions.size(), 1u) << ::testing::PrintToString(exceptions);
    EXPECT_NE(exceptions[0].find("hips"), std::string::npos) << exceptions[0];
}

TEST_F(RagdollTest, TheWalkCyclePlantsOneFootAtATimeAndATornFootIsLeftAlone) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(1);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    auto* planted = runtime.Assets().Find<Engine::PhysicMaterial>("humanoid-foot-planted");
    auto* swinging = runtime.Assets().Find<Engine::PhysicMaterial>("humanoid-foot-swinging");
    // If the asset were missing, a foot without a material would compare equal to null and the
    // checks below would pass for nothing.
    ASSERT_NE(planted, nullptr);
    // Reads the material through the bone map, so it can only be asked about a foot that is still
    // attached: FindBone gives null for a torn one.
    auto material = [&](HumanBone foot) {
        return ragdoll->PhysicsRig()
            ->FindBone(foot)
            ->Transform->Owner()
            .GetComponent<Engine::Collider>()
            ->SharedMaterial();
    };
    humanoid->GetComponent<Character>()->Animations()->SetIsMoving(true);
    Frames(20); // the left heel strikes at a quarter of the cycle
    EXPECT_EQ(material(HumanBone::LeftFoot), planted);
    EXPECT_EQ(material(HumanBone::RightFoot), swinging);
    // Another 25 frames bring the walk to the point where the feet have swapped roles.
    Frames(25);
    EXPECT_EQ(material(HumanBone::LeftFoot), swinging);
    EXPECT_EQ(material(HumanBone::RightFoot), planted);

    // The collider is fetched before the leg is torn off, because afterwards the foot can no
    // longer be found through the rig.
    Engine::Collider* leftFoot = ragdoll->PhysicsRig()
                                     ->FindBone(HumanBone::LeftFoot)
                                     ->Transform->Owner()
                                     .GetComponent<Engine::Collider>();
    BoneOf(ragdoll, HumanBone::LeftLowerLeg)->ForceBreak(0);
    Engine::PhysicMaterial* before = leftFoot->SharedMaterial();
    // Both feet changed material within 25 frames earlier, so 50 frames would reveal a torn foot
    // that is still being switched.
    Frames(50);
    EXPECT_EQ(leftFoot->SharedMaterial(), before) << "the torn foot keeps what it had";
    EXPECT_NE(material(HumanBone::RightFoot), nullptr);
}

// NaN is fed in on both paths towards the joints, the animated bone and the target heading, and
// must stop before the physics.
TEST_F(RagdollTest, ABrokenAnimatedPoseNeverReachesTheJoints) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* humanoid = SpawnHumanoid();
    Frames(2);
    ActiveRagdoll* ragdoll = RagdollOf(humanoid);
    Engine::Transform* animated = ragdoll->AnimationRig()->FindBone(HumanBone::LeftLowerArm)->Transform.Get();
    Engine::ConfigurableJoint* joint = ragdoll->PhysicsRig()->FindBone(HumanBone::LeftLowerArm)->Joint.Get();
    const float nan = std::nanf("");
    animated->SetLocalRotation(Engine::Quaternion(nan, nan, nan, nan));
    // Only x is NaN here, unlike the pose above, so a check that looks at w alone would miss it.
    ragdoll->SetTargetRotation(Engine::Quaternion(nan, 0, 0, 1));
    Frames(1);
    const Engine::Quaternion target = joint->TargetRotation();
    EXPECT_TRUE(std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z) &&
                std::isfinite(target.w));
    EXPECT_TRUE(std::isfinite(ragdoll->TargetRotation().w));
    Frames(20);
    const Engine::Vector3 hips = BonePosition(ragdoll, HumanBone::Hips);
    EXPECT_TRUE(std::isfinite(hips.y));
    // Finite is not enough: the body must still be standing after the bad frame, not lying on the
    // floor.
    EXPECT_GT(hips.y, 0.7f);
}

} // namespace
