/*
 * Ties the physics enums, joint parameter structs and the physic material to the reflection
 * system, each under an "Engine." name in the "Engine" module. Each block pairs text names with
 * enumerators or member pointers, so the C++ declarations stay the source of the numbers and
 * types. The blocks share no state and do not call one another. Renaming a C++ member leaves its
 * text name as it was, because the two are written separately.
 */
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Physics/PhysicMaterial.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

// The numbers come from the enum and not from the order here: Acceleration is listed second but
// has the value 5, while Impulse is 1 and VelocityChange is 2.
ENGINE_REFLECT(ForceMode) {
    type.Name("Engine.ForceMode")
        .Module("Engine")
        .Value("Force", ForceMode::Force)
        .Value("Acceleration", ForceMode::Acceleration)
        .Value("Impulse", ForceMode::Impulse)
        .Value("VelocityChange", ForceMode::VelocityChange);
}

// The last three names are unions of the single flags: FreezePosition is 2 + 4 + 8 = 14,
// FreezeRotation is 16 + 32 + 64 = 112, and FreezeAll is 14 + 112 = 126. A new flag would have to
// be added to these sums and to the 126 mask in operator~.
ENGINE_REFLECT(RigidbodyConstraints) {
    type.Name("Engine.RigidbodyConstraints")
        .Module("Engine")
        .Value("None", RigidbodyConstraints::None)
        .Value("FreezePositionX", RigidbodyConstraints::FreezePositionX)
        .Value("FreezePositionY", RigidbodyConstraints::FreezePositionY)
        .Value("FreezePositionZ", RigidbodyConstraints::FreezePositionZ)
        .Value("FreezeRotationX", RigidbodyConstraints::FreezeRotationX)
        .Value("FreezeRotationY", RigidbodyConstraints::FreezeRotationY)
        .Value("FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ)
        .Value("FreezePosition", RigidbodyConstraints::FreezePosition)
        .Value("FreezeRotation", RigidbodyConstraints::FreezeRotation)
        .Value("FreezeAll", RigidbodyConstraints::FreezeAll);
}

ENGINE_REFLECT(QueryTriggerInteraction) {
    type.Name("Engine.QueryTriggerInteraction")
        .Module("Engine")
        .Value("UseGlobal", QueryTriggerInteraction::UseGlobal)
        .Value("Ignore", QueryTriggerInteraction::Ignore)
        .Value("Collide", QueryTriggerInteraction::Collide);
}

// Minimum is listed before Multiply although its value is 2 against 1, so a value must not be
// worked out from its place in this list.
ENGINE_REFLECT(PhysicMaterialCombine) {
    type.Name("Engine.PhysicMaterialCombine")
        .Module("Engine")
        .Value("Average", PhysicMaterialCombine::Average)
        .Value("Minimum", PhysicMaterialCombine::Minimum)
        .Value("Multiply", PhysicMaterialCombine::Multiply)
        .Value("Maximum", PhysicMaterialCombine::Maximum);
}

ENGINE_REFLECT(ConfigurableJointMotion) {
    type.Name("Engine.ConfigurableJointMotion")
        .Module("Engine")
        .Value("Locked", ConfigurableJointMotion::Locked)
        .Value("Limited", ConfigurableJointMotion::Limited)
        .Value("Free", ConfigurableJointMotion::Free);
}

ENGINE_REFLECT(RotationDriveMode) {
    type.Name("Engine.RotationDriveMode")
        .Module("Engine")
        .Value("XYAndZ", RotationDriveMode::XYAndZ)
        .Value("Slerp", RotationDriveMode::Slerp);
}

ENGINE_REFLECT(JointProjectionMode) {
    type.Name("Engine.JointProjectionMode")
        .Module("Engine")
        .Value("None", JointProjectionMode::None)
        .Value("PositionAndRotation", JointProjectionMode::PositionAndRotation);
}

// A drive whose maximumForce is never set keeps the largest finite float, which in practice means
// no cap.
ENGINE_REFLECT(JointDrive) {
    type.Name("Engine.JointDrive")
        .Module("Engine")
        .Field("positionSpring", &JointDrive::positionSpring)
        .Field("positionDamper", &JointDrive::positionDamper)
        .Field("maximumForce", &JointDrive::maximumForce);
}

ENGINE_REFLECT(SoftJointLimit) {
    type.Name("Engine.SoftJointLimit")
        .Module("Engine")
        .Field("limit", &SoftJointLimit::limit)
        .Field("bounciness", &SoftJointLimit::bounciness)
        .Field("contactDistance", &SoftJointLimit::contactDistance);
}

ENGINE_REFLECT(SoftJointLimitSpring) {
    type.Name("Engine.SoftJointLimitSpring")
        .Module("Engine")
        .Field("spring", &SoftJointLimitSpring::spring)
        .Field("damper", &SoftJointLimitSpring::damper);
}

// The only type here registered with a base, Asset; just the material's own five fields are
// listed.
ENGINE_REFLECT(PhysicMaterial) {
    type.Name("Engine.PhysicMaterial")
        .Module("Engine")
        .Base<Asset>()
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

} // namespace Engine
