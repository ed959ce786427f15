#pragma once

namespace Engine {
class Joint;
}

namespace Game::Scripts::Runtime::Characters::Ragdoll::Dismembering {

// How hard a joint must be pulled or twisted to break (unit: newtons and newton-metres).
// +infinity never breaks.
struct BoneBreakConfig {
    float breakForce = 0;
    float breakTorque = 0;

    static BoneBreakConfig Default() { return {500, 250}; }
    static BoneBreakConfig Infinity();
    // t clamped to 0..1.
    static BoneBreakConfig Lerp(const BoneBreakConfig& a, const BoneBreakConfig& b, float t);

    // A NaN threshold (say infinity times a zero scale) is written as unbreakable, a negative one as 0.
    void Apply(Engine::Joint& joint) const;

    friend bool operator==(const BoneBreakConfig&, const BoneBreakConfig&) = default;
};

} // namespace Game::Scripts::Runtime::Characters::Ragdoll::Dismembering
