#pragma once

namespace Engine {
class Rigidbody;
class SpringJoint;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {

// Spring and drag settings of a rope's segments.
struct ForcesConfig {
    float springForce = 0;
    float springDamper = 0;
    float segementMass = 0;
    float segementDrag = 0;
    float segementAngularDrag = 0;

    constexpr ForcesConfig() = default;
    constexpr ForcesConfig(float springForce_, float springDamper_, float segementMass_, float segementDrag_,
                           float segementAngularDrag_)
        : springForce(springForce_), springDamper(springDamper_), segementMass(segementMass_),
          segementDrag(segementDrag_), segementAngularDrag(segementAngularDrag_) {}

    static constexpr ForcesConfig Default() { return ForcesConfig(200, 50, 1, 1, 1); }

    // Values already in place are left alone, so a step that changes nothing rebuilds nothing.
    void Apply(Engine::Rigidbody& rigidbody, Engine::SpringJoint& joint) const;
    // Each field a + (b - a) * t, t clamped to [0, 1].
    static ForcesConfig Lerp(const ForcesConfig& a, const ForcesConfig& b, float t);

    friend bool operator==(const ForcesConfig&, const ForcesConfig&) = default;

    static void Reflect(Engine::TypeBuilder<ForcesConfig>& type);
};

} // namespace Game::Scripts::Runtime
