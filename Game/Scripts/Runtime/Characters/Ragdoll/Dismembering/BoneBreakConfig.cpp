/*
 * Blends joint break thresholds and writes them to a joint, keeping infinity as the value for
 * unbreakable.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/BoneBreakConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters::Ragdoll::Dismembering {

ENGINE_REFLECT(BoneBreakConfig) {
    type.Name("Game.Scripts.Runtime.Characters.Ragdoll.Dismembering.BoneBreakConfig")
        .Module("Game.Scripts.Runtime")
        .Field("breakForce", &BoneBreakConfig::breakForce)
        .Field("breakTorque", &BoneBreakConfig::breakTorque);
}

namespace {
// NaN needs its own test, since std::max(NaN, 0) would return NaN. Otherwise -5 becomes 0, while
// 500 and infinity pass unchanged.
float Threshold(float value) {
    if (std::isnan(value)) {
        return std::numeric_limits<float>::infinity();
    }
    return std::max(value, 0.0f);
}
} // namespace

BoneBreakConfig BoneBreakConfig::Infinity() {
    return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
}

BoneBreakConfig BoneBreakConfig::Lerp(const BoneBreakConfig& a, const BoneBreakConfig& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Force and torque are blended separately: from 100 to 300 at t = 0.25 gives 150. Values of t
    // outside the range give the nearer end.
    auto mix = [t](float x, float y) {
        if (x == y) {
            return x; // keeps infinity at both ends instead of inf - inf
        }
        return x + (y - x) * t;
    };
    return {mix(a.breakForce, b.breakForce), mix(a.breakTorque, b.breakTorque)};
}

void BoneBreakConfig::Apply(Engine::Joint& joint) const {
    joint.SetBreakForce(Threshold(breakForce));
    joint.SetBreakTorque(Threshold(breakTorque));
}

} // namespace Game::Scripts::Runtime::Characters::Ragdoll::Dismembering
