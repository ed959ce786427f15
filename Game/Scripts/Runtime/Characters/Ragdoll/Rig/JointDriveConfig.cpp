/*
 * Scales joint drive strengths and converts them to and from the engine's type. Scaling and both
 * conversions pass each number through Finite, so an overflow saturates instead of spreading.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/JointDriveConfig.h"

#include <cmath>
#include <limits>

#include "Engine/Reflection/TypeBuilder.h"

namespace DefaultNamespace {

ENGINE_REFLECT(JointDriveConfig) {
    type.Name("DefaultNamespace.JointDriveConfig")
        .Module("Game.Scripts.Runtime")
        .Field("positionSpring", &JointDriveConfig::positionSpring)
        .Field("positionDamper", &JointDriveConfig::positionDamper)
        .Field("maximumForce", &JointDriveConfig::maximumForce);
}

float JointDriveConfig::Finite(float value) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // Must come first: NaN fails both comparisons below and would be returned unchanged.
    if (std::isnan(value)) {
        return 0;
    }
    return value > kMax ? kMax : (value < -kMax ? -kMax : value);
}

JointDriveConfig JointDriveConfig::Default() {
    return {1500, 10, std::numeric_limits<float>::max()};
}

// Doubling Default() gives 3000 and 20, while the force overflows to infinity and is clamped back
// to the largest float. Zero() times infinity is NaN in each field, which becomes 0.
JointDriveConfig operator*(const JointDriveConfig& c, float factor) {
    return {JointDriveConfig::Finite(c.positionSpring * factor),
            JointDriveConfig::Finite(c.positionDamper * factor),
            JointDriveConfig::Finite(c.maximumForce * factor)};
}

Engine::JointDrive JointDriveConfig::ToJointDrive() const {
    Engine::JointDrive drive;
    drive.positionSpring = Finite(positionSpring);
    drive.positionDamper = Finite(positionDamper);
    drive.maximumForce = Finite(maximumForce);
    return drive;
}

JointDriveConfig JointDriveConfig::FromJointDrive(const Engine::JointDrive& drive) {
    return {Finite(drive.positionSpring), Finite(drive.positionDamper), Finite(drive.maximumForce)};
}

} // namespace DefaultNamespace
