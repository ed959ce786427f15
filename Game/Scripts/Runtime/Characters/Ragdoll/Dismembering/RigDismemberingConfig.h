#pragma once

#include <functional>

#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/BoneBreakConfig.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigConfig.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace DefaultNamespace {

// Break forces per bone. How a configured value becomes the applied one is a replaceable rule; the
// default multiplies both thresholds by the multiplier (the character's scale).
class RigDismemberingConfig
    : public RigConfig<Game::Scripts::Runtime::Characters::Ragdoll::Dismembering::BoneBreakConfig> {
public:
    using BoneBreakConfig = Game::Scripts::Runtime::Characters::Ragdoll::Dismembering::BoneBreakConfig;
    using ProcessConfigActionCallback = std::function<BoneBreakConfig(
        const RigDismemberingConfig&, const BoneBreakConfig&, Engine::HumanBone)>;

    RigDismemberingConfig();
    RigDismemberingConfig(const BoneBreakConfig& defaultConfig, std::vector<Override> overrides);

    ProcessConfigActionCallback ProcessConfigAction;

    static BoneBreakConfig ProcessConfigActionDefualt(const RigDismemberingConfig& config,
                                                      const BoneBreakConfig& original,
                                                      Engine::HumanBone bone);
    static RigDismemberingConfig Default();
    static RigDismemberingConfig Infinity();

    static void Reflect(Engine::TypeBuilder<RigDismemberingConfig>& type);

protected:
    BoneBreakConfig ProcessConfig(const BoneBreakConfig& original, Engine::HumanBone bone) const override;
};

} // namespace DefaultNamespace
