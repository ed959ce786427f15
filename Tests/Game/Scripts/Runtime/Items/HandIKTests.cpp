/*
 * Drives a HandIK by stepping the runtime with chosen frame times and compares its target with the
 * point it should follow or hide at. Position blends, rig weight blends and their immediate forms
 * are covered, as is the state of a clone. The frame counts are picked so that the summed time
 * falls just before or just after the end of a blend.
 */
#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Items/Hands/HandIK.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Game::Scripts::Runtime::Items::Hands::HandIK;

// Hands turned and moved in the world, whose IK target hangs below an arm that is turned and moved
// again, so that the hands' space and the target parent's space differ.
class HandIKTest : public ::testing::Test {
protected:
    HandIKTest() {
        // The blends run on tweens, so the engines are set up before any test can start one.
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        hands = Engine::SceneObject::Create("Hands");
        hands->GetTransform().SetPosition({1, 2, 3});
        hands->GetTransform().SetEulerAngles({0, 90, 0});
        rig = hands->AddComponent<Engine::Rig>();
        auto* arm = Engine::SceneObject::Create("Arm", hands);
        arm->GetTransform().SetLocalPosition({0.5f, -0.3f, 0.2f});
        arm->GetTransform().SetLocalEulerAngles({30, 0, 45});
        arm->GetTransform().SetLocalScale({2, 2, 2});
        target = &Engine::SceneObject::Create("IKPoint", arm)->GetTransform();
        target->SetLocalPosition({0.1f, 0.2f, 0.3f});
        target->SetLocalEulerAngles({10, 20, 0});
        hide = &Engine::SceneObject::Create("Hide", hands)->GetTransform();
        hide->SetLocalPosition({0, -1, 0});
        // The followed point is not a child of the hands, so its pose reaches the target through
        // world space only.
        follow = &Engine::SceneObject::Create("Handle")->GetTransform();
        follow->SetPosition({4, 5, 6});
        follow->SetEulerAngles({0, 0, 90});
        ik = hands->AddComponent<HandIK>();
        ik->Setup(rig, target, hide);
    }

    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    // The quaternion overload takes the absolute dot product because q and -q are the same
    // rotation.
    static void ExpectNear(Vector3 a, Vector3 b, float eps) {
        EXPECT_NEAR(glm::distance(a, b), 0.0f, eps) << a.x << "," << a.y << "," << a.z;
    }
    static void ExpectNear(Quaternion a, Quaternion b, float eps) {
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, eps);
    }

    // Members are destroyed in reverse order, so the log still captures whatever the runtime
    // reports while it shuts down.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::SceneObject* hands = nullptr;
    Engine::Rig* rig = nullptr;
    Engine::Transform* target = nullptr;
    Engine::Transform* hide = nullptr;
    Engine::Transform* follow = nullptr;
    HandIK* ik = nullptr;
};

TEST_F(HandIKTest, AFollowStartsWhereTheTargetIsAndEndsOnTheFollowedPoint) {
    Frames(1, 0.02f);
    const Vector3 startPosition = target->Position();
    const Quaternion startRotation = target->Rotation();

    ik->SetFollowPoint(follow, 1.0f, false);
    Frames(1, 0.01f);
    // The tolerance is tight: the path is over 3 units long, so even one percent of it, a linear
    // blend's share after 0.01 s of 1 s, would exceed 5e-3.
    ExpectNear(target->Position(), startPosition, 5e-3f);
    ExpectNear(target->Rotation(), startRotation, 1e-3f);

    // Half way the hands move: the start of the blend moves with them.
    Frames(50, 0.01f);
    EXPECT_GT(ik->Blend(), 0.2f);
    EXPECT_LT(ik->Blend(), 0.8f);

    // Together with the 51 frames before, this makes 1.11 s, past the duration of 1 s.
    Frames(60, 0.01f);
    EXPECT_FLOAT_EQ(ik->Blend(), 1.0f);
    ExpectNear(target->Position(), follow->Position(), 1e-4f);
    ExpectNear(target->Rotation(), follow->Rotation(), 1e-5f);

    // Following goes on after the blend: the target stays on a moving point.
    follow->SetPosition({7, 7, 7});
    Frames(1, 0.01f);
    ExpectNear(target->Position(), {7, 7, 7}, 1e-4f);
}

TEST_F(HandIKTest, AnImmediateFollowOrHideMovesTheTargetAtOnce) {
    ik->SetFollowPoint(follow, std::nullopt, true);
    // No frame is stepped in between, so the move has to happen inside the call.
    ExpectNear(target->Position(), follow->Position(), 1e-4f);
    ik->MarkHideState(true);
    ExpectNear(target->Position(), hide->Position(), 1e-4f);
    ExpectNear(target->Rotation(), hide->Rotation(), 1e-5f);

    // Not immediate: the default half second.
    ik->SetFollowPoint(follow);
    // 24 frames of 0.02 s are 0.48 s, just short of the default duration; two more make 0.52 s and
    // complete it.
    Frames(24, 0.02f);
    EXPECT_LT(ik->Blend(), 1.0f);
    Frames(2, 0.02f);
    ExpectNear(target->Position(), follow->Position(), 1e-4f);
}

TEST_F(HandIKTest, TheRigBlendsFromItsCurrentWeightAndReportsCompletion) {
    int completed = 0;
    ik->SetActiveRig(false, true, [&] { ++completed; });
    EXPECT_EQ(rig->Weight(), 0.0f);
    // The immediate form calls the completion before it returns.
    EXPECT_EQ(completed, 1);

    // Starting half way shows that the blend runs from the present weight: one that restarted at 0
    // would fail the check after the first frame.
    rig->SetWeight(0.5f);
    ik->SetActiveRig(true, false, [&] { ++completed; });
    Frames(1, 0.01f);
    EXPECT_NEAR(rig->Weight(), 0.5f, 0.01f);
    // 0.16 s have passed by now and the blend must still be running; the 20 frames further down
    // bring it to 0.46 s, when it must be over.
    Frames(10, 0.015f);
    EXPECT_GT(rig->Weight(), 0.5f);
    EXPECT_LT(rig->Weight(), 1.0f);
    EXPECT_EQ(completed, 1);
    Frames(20, 0.015f);
    EXPECT_EQ(rig->Weight(), 1.0f);
    EXPECT_EQ(completed, 2);

    // A new blend stops the running one, whose completion never comes.
    ik->SetActiveRig(false, false, [&] { completed += 10; });
    Frames(2, 0.02f);
    ik->SetActiveRig(true, true);
    // 0.6 s are enough for a blend that was not stopped to pull the weight down again or to report
    // completion.
    Frames(30, 0.02f);
    EXPECT_EQ(rig->Weight(), 1.0f);
    EXPECT_EQ(completed, 2);
}

TEST_F(HandIKTest, MadeFromATemplateItHidesAtOnceAndSetsItsRig) {
    // The template gets a weight and a target position that differ from what the clone must show,
    // so copied values cannot pass for ones set at its creation.
    rig->SetWeight(0.3f);
    target->SetPosition({9, 9, 9});
    Engine::SceneObject* clone = runtime.Instantiate(*hands);
    auto* cloneRig = clone->GetComponent<Engine::Rig>();
    auto* cloneIK = clone->GetComponent<HandIK>();
    ASSERT_NE(cloneIK, nullptr);
    EXPECT_EQ(cloneRig->Weight(), 1.0f);
    ExpectNear(cloneIK->IKPoint()->Position(), cloneIK->HidePoint()->Position(), 1e-4f);
    // The clone has to refer to the IK point in its own hierarchy, otherwise it would move the
    // template's hand.
    EXPECT_NE(cloneIK->IKPoint(), target);
}

} // namespace
