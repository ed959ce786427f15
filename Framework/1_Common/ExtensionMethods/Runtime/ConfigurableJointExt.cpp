/*
 * Turns ordinary start and target rotations into the target rotation of a configurable joint,
 * which is expressed in the joint's own axes. Both setters build the frame with JointFrame, form
 * the difference between start and target, and conjugate it with that frame. They differ in the
 * order of that difference, so the setter has to match the joint's configured space; a mismatch is
 * logged but not stopped.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/ConfigurableJointExt.h"

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Joints/Joint.h"

namespace Tavrin::Core::Runtime {

namespace {
// Returns exactly zero for very short vectors instead of dividing by nearly nothing; JointFrame's
// equality tests rely on that.
Engine::Vector3 SafeNormalize(Engine::Vector3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Engine::Vector3(0);
}
} // namespace

Engine::Quaternion ConfigurableJointExt::JointFrame(const Engine::ConfigurableJoint& joint) {
    const Engine::Vector3 axis = joint.Axis();
    const Engine::Vector3 forward = SafeNormalize(glm::cross(axis, joint.SecondaryAxis()));
    // Up is derived anew, so it is perpendicular to the axis even when the secondary axis is not.
    // Axis (1, 0, 0) with secondary (0, 1, 0) gives forward (0, 0, 1) and up (0, 1, 0).
    const Engine::Vector3 up = SafeNormalize(glm::cross(forward, axis));
    if (forward == Engine::Vector3(0) || up == Engine::Vector3(0)) {
        // Parallel or missing axes have no frame.
        return Engine::IdentityRotation();
    }
    return Engine::LookRotation(forward, up);
}

void ConfigurableJointExt::SetTargetRotation(Engine::ConfigurableJoint& joint,
                                             Engine::Quaternion targetWorldRotation,
                                             Engine::Quaternion startWorldRotation) {
    if (!joint.ConfiguredInWorldSpace()) {
        Engine::Log::Error(
            "SetTargetRotation must be used with joints that are configured in world space. For "
            "local space joints, use SetTargetRotationLocal.");
    }
    const Engine::Quaternion frame = JointFrame(joint);
    // Quaternion products do not commute, so the order matters. A target equal to the start leaves
    // the identity, whatever the frame.
    joint.SetTargetRotation(glm::inverse(frame) * (startWorldRotation * glm::inverse(targetWorldRotation)) *
                            frame);
}

void ConfigurableJointExt::SetTargetRotationLocal(Engine::ConfigurableJoint& joint,
                                                  Engine::Quaternion targetLocalRotation,
                                                  Engine::Quaternion startLocalRotation) {
    if (joint.ConfiguredInWorldSpace()) {
        Engine::Log::Error(
            "SetTargetRotationLocal should not be used with joints that are configured in world "
            "space. For world space joints, use SetTargetRotation.");
    }
    const Engine::Quaternion frame = JointFrame(joint);
    // Here the inverse target stands on the left, the reverse of the world-space order.
    joint.SetTargetRotation(glm::inverse(frame) * (glm::inverse(targetLocalRotation) * startLocalRotation) *
                            frame);
}

void ConfigurableJointExt::SetupAsCharacterJoint(Engine::ConfigurableJoint& joint) {
    joint.SetXMotion(Engine::ConfigurableJointMotion::Locked);
    joint.SetYMotion(Engine::ConfigurableJointMotion::Locked);
    joint.SetZMotion(Engine::ConfigurableJointMotion::Locked);
    joint.SetAngularXMotion(Engine::ConfigurableJointMotion::Limited);
    joint.SetAngularYMotion(Engine::ConfigurableJointMotion::Limited);
    joint.SetAngularZMotion(Engine::ConfigurableJointMotion::Limited);
    joint.SetBreakForce(std::numeric_limits<float>::infinity());
    joint.SetBreakTorque(std::numeric_limits<float>::infinity());
    joint.SetRotationDriveMode(Engine::RotationDriveMode::Slerp);
    // The drive is changed as a copy and set again, so its other settings stay as they were.
    Engine::JointDrive slerp = joint.SlerpDrive();
    slerp.maximumForce = std::numeric_limits<float>::infinity();
    joint.SetSlerpDrive(slerp);
}

} // namespace Tavrin::Core::Runtime
