#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class ConfigurableJoint;
}

namespace Tavrin::Core::Runtime {

// Target rotations for configurable joints from ordinary world or local rotations, and the joint
// set-up the ragdolls use.
struct ConfigurableJointExt {
    // The joint frame: forward = axis × secondary axis, up = forward × axis.
    static Engine::Quaternion JointFrame(const Engine::ConfigurableJoint& joint);
    // For joints configured in world space (others get an error logged and the rotation all the same).
    static void SetTargetRotation(Engine::ConfigurableJoint& joint, Engine::Quaternion targetWorldRotation,
                                  Engine::Quaternion startWorldRotation);
    // For joints configured in local space (world-space ones get an error logged and the rotation).
    static void SetTargetRotationLocal(Engine::ConfigurableJoint& joint,
                                       Engine::Quaternion targetLocalRotation,
                                       Engine::Quaternion startLocalRotation);
    // Linear motion locked, angular motion limited, unbreakable, slerp drive with no force limit.
    static void SetupAsCharacterJoint(Engine::ConfigurableJoint& joint);
};

} // namespace Tavrin::Core::Runtime
