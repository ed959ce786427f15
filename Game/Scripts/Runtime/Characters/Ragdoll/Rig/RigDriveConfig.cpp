/*
 * Registers the drive config and its override entry with reflection and builds two ready-made
 * configs. Each one pairs a default JointDriveConfig with a list of overrides, and the header's
 * ProcessConfig multiplies a config by the multiplier.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigDriveConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace DefaultNamespace {

ENGINE_REFLECT(RigConfig<JointDriveConfig>::Override) {
    using O = RigConfig<JointDriveConfig>::Override;
    type.Name("DefaultNamespace.RigDriveConfig.Override")
        .Module("Game.Scripts.Runtime")
        .Field("_forBones", &O::_forBones)
        .Field("_config", &O::_config);
}

void RigDriveConfig::Reflect(Engine::TypeBuilder<RigDriveConfig>& type) {
    type.Name("DefaultNamespace.RigDriveConfig")
        .Module("Game.Scripts.Runtime")
        .Field("_defaultConfig", &RigDriveConfig::_defaultConfig)
        .Field("_overrides", &RigDriveConfig::_overrides)
        .Field("multiplier", &RigDriveConfig::multiplier);
}
ENGINE_REFLECT_MEMBER(RigDriveConfig);

RigDriveConfig RigDriveConfig::Default() {
    return RigDriveConfig(JointDriveConfig::Default(), {Override::Default(JointDriveConfig::Default())});
}

RigDriveConfig RigDriveConfig::Zero() {
    // The override list is empty, so the zero drive is the only drive this config carries, whereas
    // Default also holds one override entry.
    return RigDriveConfig(JointDriveConfig::Zero(), {});
}

} // namespace DefaultNamespace
