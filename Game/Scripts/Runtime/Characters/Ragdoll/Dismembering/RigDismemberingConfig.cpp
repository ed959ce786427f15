/*
 * Turns the configured break thresholds of a bone into the ones to apply. Both constructors
 * install the default rule, which scales force and torque by the multiplier, and ProcessConfig
 * runs whichever rule is currently set. The rule receives the config as an argument, so a copied
 * config is scaled by its own multiplier.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/RigDismemberingConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace DefaultNamespace {

ENGINE_REFLECT(RigConfig<RigDismemberingConfig::BoneBreakConfig>::Override) {
    using O = RigConfig<RigDismemberingConfig::BoneBreakConfig>::Override;
    type.Name("DefaultNamespace.RigDismemberingConfig.Override")
        .Module("Game.Scripts.Runtime")
        .Field("_forBones", &O::_forBones)
        .Field("_config", &O::_config);
}

void RigDismemberingConfig::Reflect(Engine::TypeBuilder<RigDismemberingConfig>& type) {
    type.Name("DefaultNamespace.RigDismemberingConfig")
        .Module("Game.Scripts.Runtime")
        .Field("_defaultConfig", &RigDismemberingConfig::_defaultConfig)
        .Field("_overrides", &RigDismemberingConfig::_overrides)
        .Field("multiplier", &RigDismemberingConfig::multiplier);
}
ENGINE_REFLECT_MEMBER(RigDismemberingConfig);

// The rule is not among the reflected fields, so it has to be installed here for a config filled
// in through reflection.
RigDismemberingConfig::RigDismemberingConfig() : ProcessConfigAction(&ProcessConfigActionDefualt) {}

RigDismemberingConfig::RigDismemberingConfig(const BoneBreakConfig& defaultConfig,
                                             std::vector<Override> overrides)
    : RigConfig(defaultConfig, std::move(overrides)), ProcessConfigAction(&ProcessConfigActionDefualt) {}

// With multiplier 2, the default 500 and 250 become 1000 and 500. Infinity stays infinite for any
// positive multiplier.
RigDismemberingConfig::BoneBreakConfig
RigDismemberingConfig::ProcessConfigActionDefualt(const RigDismemberingConfig& config,
                                                  const BoneBreakConfig& original, Engine::HumanBone) {
    return {original.breakForce * config.multiplier, original.breakTorque * config.multiplier};
}

RigDismemberingConfig::BoneBreakConfig RigDismemberingConfig::ProcessConfig(const BoneBreakConfig& original,
                                                                            Engine::HumanBone bone) const {
    // An empty rule is allowed and leaves the values unscaled; calling an empty std::function
    // would throw.
    return ProcessConfigAction ? ProcessConfigAction(*this, original, bone) : original;
}

RigDismemberingConfig RigDismemberingConfig::Default() {
    // The one override starts with the same numbers as the default config.
    return RigDismemberingConfig(BoneBreakConfig::Default(), {Override::Default(BoneBreakConfig::Default())});
}

RigDismemberingConfig RigDismemberingConfig::Infinity() {
    return RigDismemberingConfig(BoneBreakConfig::Infinity(), {});
}

} // namespace DefaultNamespace
