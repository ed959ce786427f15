#pragma once

#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace DefaultNamespace {

// A joint drive's strengths as authored. Every value stays finite: a scaled or converted drive never
// hands the physics engine an infinite or NaN number.
struct JointDriveConfig {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = 0;

    static JointDriveConfig Zero() { return {0, 0, 0}; }
    static JointDriveConfig Default();

    friend JointDriveConfig operator*(const JointDriveConfig& c, float factor);
    friend JointDriveConfig operator*(float factor, const JointDriveConfig& c) { return c * factor; }
    friend bool operator==(const JointDriveConfig&, const JointDriveConfig&) = default;

    Engine::JointDrive ToJointDrive() const;
    static JointDriveConfig FromJointDrive(const Engine::JointDrive& drive);
    operator Engine::JointDrive() const { return ToJointDrive(); }

    // NaN becomes 0, infinities the largest finite value of their sign.
    static float Finite(float value);
};

} // namespace DefaultNamespace
