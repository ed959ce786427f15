/*
 * Checks the rotation maths and set-up helpers for configurable joints. The fixture gives each
 * test a joint whose axes make its frame differ from the identity, so a formula that left out the
 * change of frame would fail. Expected rotations are worked out here from start and target poses
 * and compared with what the helper stored on the joint, and the captured log shows whether the
 * wrong helper was used for the joint's space.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/ConfigurableJointExt.h"

using namespace Tavrin::Core::Runtime;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Compared in full with the logged error, so a change to the helper's wording must be repeated
// here.
const char* kWorldMessage =
    "SetTargetRotation must be used with joints that are configured in world space. For "
    "local space joints, use SetTargetRotationLocal.";
const char* kLocalMessage =
    "SetTargetRotationLocal should not be used with joints that are configured in world "
    "space. For world space joints, use SetTargetRotation.";

// The dot product of two unit quaternions is 1 or -1 when they mean the same rotation, hence the
// absolute value.
void ExpectRotation(Quaternion actual, Quaternion expected) {
    // q and −q are one rotation.
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

class ConfigurableJointExtTest : public ::testing::Test {
protected:
    ConfigurableJointExtTest() : runtime(Engine::RuntimeSettings{}) {
        joint = Engine::SceneObject::Create("Bone")->AddComponent<Engine::ConfigurableJoint>();
        joint->SetAxis(Vector3(0, 1, 0));
        joint->SetSecondaryAxis(Vector3(0, 0, 1));
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::ConfigurableJoint* joint = nullptr;
};

TEST_F(ConfigurableJointExtTest, FrameLooksAlongAxisCrossSecondary) {
    // Forward is axis × secondary and up is forward × axis. With y and z as the axes, that makes
    // forward x and up z.
    const Quaternion frame = ConfigurableJointExt::JointFrame(*joint);
    const Vector3 forward = frame * Vector3(0, 0, 1);
    const Vector3 up = frame * Vector3(0, 1, 0);
    EXPECT_NEAR(glm::distance(forward, Vector3(1, 0, 0)), 0, 1e-5f); // y × z
    EXPECT_NEAR(glm::distance(up, Vector3(0, 0, 1)), 0, 1e-5f);      // x × y
    // Now parallel to the axis, so the cross product is zero and gives no direction; the frame
    // must fall back to the identity.
    joint->SetSecondaryAxis(Vector3(0, 2, 0));
    ExpectRotation(ConfigurableJointExt::JointFrame(*joint), Engine::IdentityRotation());
}

TEST_F(ConfigurableJointExtTest, TargetRotationsInTheJointFrame) {
    const Quaternion frame = ConfigurableJointExt::JointFrame(*joint);
    const Quaternion start = Engine::EulerDegrees(Vector3(10, 20, 30));
    const Quaternion target = Engine::EulerDegrees(Vector3(-40, 5, 70));
    // World space uses start * inverse(target), local space inverse(target) * start, and both are
    // then carried into the joint frame. The order matters because rotations do not commute. The
    // rows where helper and joint space disagree expect an error but also the computed rotation:
    // the mismatch is reported, not refused.
    const struct {
        bool worldSpace;
        bool local;
        Quaternion expected;
        const char* error;
    } cases[] = {
        {true, false, glm::inverse(frame) * (start * glm::inverse(target)) * frame, nullptr},
        {false, false, glm::inverse(frame) * (start * glm::inverse(target)) * frame, kWorldMessage},
        {false, true, glm::inverse(frame) * (glm::inverse(target) * start) * frame, nullptr},
        {true, true, glm::inverse(frame) * (glm::inverse(target) * start) * frame, kLocalMessage},
    };
    for (const auto& c : cases) {
        // Each row counts its own errors, so those of the row before must go first.
        log.Clear();
        joint->SetConfiguredInWorldSpace(c.worldSpace);
        // Reset so that a helper that wrote nothing cannot pass on the previous row's result.
        joint->SetTargetRotation(Engine::IdentityRotation());
        if (c.local) {
            ConfigurableJointExt::SetTargetRotationLocal(*joint, target, start);
        } else {
            ConfigurableJointExt::SetTargetRotation(*joint, target, start);
        }
        ExpectRotation(joint->TargetRotation(), c.expected);
        const auto errors = log.Texts(Engine::LogType::Error);
        if (c.error) {
            // Stops the test here when the count is wrong, since the next line reads the first
            // element.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.error);
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    // Reaching the start pose needs no rotation.
    ConfigurableJointExt::SetTargetRotationLocal(*joint, start, start);
    ExpectRotation(joint->TargetRotation(), Engine::IdentityRotation());
}

TEST_F(ConfigurableJointExtTest, CharacterJointSetUp) {
    Engine::JointDrive drive = joint->SlerpDrive();
    // Spring and damper get recognisable values, and the force limit and break force finite ones,
    // so the checks can tell what the set-up changed from what it kept.
    drive.positionSpring = 300;
    drive.positionDamper = 7;
    drive.maximumForce = 10;
    joint->SetSlerpDrive(drive);
    joint->SetBreakForce(5);
    ConfigurableJointExt::SetupAsCharacterJoint(*joint);
    using M = Engine::ConfigurableJointMotion;
    EXPECT_EQ(joint->XMotion(), M::Locked);
    EXPECT_EQ(joint->YMotion(), M::Locked);
    EXPECT_EQ(joint->ZMotion(), M::Locked);
    EXPECT_EQ(joint->AngularXMotion(), M::Limited);
    EXPECT_EQ(joint->AngularYMotion(), M::Limited);
    EXPECT_EQ(joint->AngularZMotion(), M::Limited);
    EXPECT_TRUE(std::isinf(joint->BreakForce()));
    EXPECT_TRUE(std::isinf(joint->BreakTorque()));
    EXPECT_EQ(joint->GetRotationDriveMode(), Engine::RotationDriveMode::Slerp);
    // Only the force limit of the drive is lifted; the spring and damper set above must survive.
    EXPECT_TRUE(std::isinf(joint->SlerpDrive().maximumForce));
    EXPECT_EQ(joint->SlerpDrive().positionSpring, 300);
    EXPECT_EQ(joint->SlerpDrive().positionDamper, 7);
}

} // namespace
