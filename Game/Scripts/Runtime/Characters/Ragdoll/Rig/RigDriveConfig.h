#pragma once

#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/JointDriveConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigConfig.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace DefaultNamespace {

// Joint drive strengths per bone, scaled by the multiplier (the character's scale).
class RigDriveConfig : public RigConfig<JointDriveConfig> {
public:
    using RigConfig::RigConfig;
    static RigDriveConfig Default();
    static RigDriveConfig Zero();

    static void Reflect(Engine::TypeBuilder<RigDriveConfig>& type);

protected:
    JointDriveConfig ProcessConfig(const JointDriveConfig& original, Engine::HumanBone) const override {
        return original * multiplier;
    }
};

} // namespace DefaultNamespace
