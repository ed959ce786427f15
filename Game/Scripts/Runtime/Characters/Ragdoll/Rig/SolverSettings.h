#pragma once

namespace Engine {
class Rigidbody;
}

namespace Game::Scripts::Runtime::Characters {

// Solver work per ragdoll body.
struct SolverSettings {
    int solverIterations = 12;
    int velocitySolverIterations = 12;
    /// Radians per second.
    float maxAngularSpeed = 30;

    static SolverSettings Default() { return {12, 12, 30}; }
    void Apply(Engine::Rigidbody& rigidbody) const;
    // 0 iterations and speeds below 0.001 take the physics engine's defaults.
    void Validate();
};

} // namespace Game::Scripts::Runtime::Characters
