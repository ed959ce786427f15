/*
 * Writes a set of spring, mass and drag values to one segment's body and joint, and blends two
 * such sets. Lerp returns a new set and touches no physics object, so a blend takes effect only
 * once Apply is called on the result.
 */
#include "Game/Scripts/Runtime/Rope/ForcesConfig.h"

#include <algorithm>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime {

void ForcesConfig::Reflect(Engine::TypeBuilder<ForcesConfig>& type) {
    type.Name("Game.Scripts.Runtime.ForcesConfig")
        .Module("Game")
        .Field("springForce", &ForcesConfig::springForce)
        .Field("springDamper", &ForcesConfig::springDamper)
        .Field("segementMass", &ForcesConfig::segementMass)
        .Field("segementDrag", &ForcesConfig::segementDrag)
        .Field("segementAngularDrag", &ForcesConfig::segementAngularDrag);
}
ENGINE_REFLECT_MEMBER(ForcesConfig);

void ForcesConfig::Apply(Engine::Rigidbody& rigidbody, Engine::SpringJoint& joint) const {
    joint.SetSpring(springForce);
    joint.SetDamper(springDamper);
    // A mass change makes the world recompute the body; skip it when nothing changed.
    if (rigidbody.Mass() != segementMass) {
        // The comparison is exact, so even a tiny difference in mass, such as one from a slowly
        // moving blend, leads to a write.
        rigidbody.SetMass(segementMass);
    }
    rigidbody.SetDrag(segementDrag);
    rigidbody.SetAngularDrag(segementAngularDrag);
}

ForcesConfig ForcesConfig::Lerp(const ForcesConfig& a, const ForcesConfig& b, float t) {
    // Clamping rules out extrapolation, which could otherwise produce a negative mass or drag.
    // Blending a spring force of 200 towards 400 gives 250 at t = 0.25, and 400 at t = 1.5 because
    // t becomes 1.
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return ForcesConfig(mix(a.springForce, b.springForce), mix(a.springDamper, b.springDamper),
                        mix(a.segementMass, b.segementMass), mix(a.segementDrag, b.segementDrag),
                        mix(a.segementAngularDrag, b.segementAngularDrag));
}

} // namespace Game::Scripts::Runtime
