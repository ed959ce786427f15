/*
 * Copies the solver limits onto a rigidbody and repairs values that are too small to use. Apply
 * passes the numbers on unchanged, so Validate has to run earlier if zeros are to become engine
 * defaults.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/SolverSettings.h"

#include <cmath>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

ENGINE_REFLECT(SolverSettings) {
    type.Name("Game.Scripts.Runtime.Characters.SolverSettings")
        .Module("Game.Scripts.Runtime")
        .Field("solverIterations", &SolverSettings::solverIterations)
        .Field("velocitySolverIterations", &SolverSettings::velocitySolverIterations)
        .Field("maxAngularSpeed", &SolverSettings::maxAngularSpeed);
}

void SolverSettings::Apply(Engine::Rigidbody& rigidbody) const {
    rigidbody.SetSolverIterations(solverIterations);
    rigidbody.SetSolverVelocityIterations(velocitySolverIterations);
    rigidbody.SetMaxAngularVelocity(maxAngularSpeed);
}

void SolverSettings::Validate() {
    const Engine::PhysicsSettings defaults;
    if (solverIterations == 0) {
        solverIterations = defaults.solverIterations;
    }
    if (velocitySolverIterations == 0) {
        velocitySolverIterations = defaults.solverVelocityIterations;
    }
    // The negated comparison is also true for NaN, so NaN is replaced just as 0.0005 is, while
    // 0.001 and above stay.
    if (!(std::abs(maxAngularSpeed) >= 0.001f)) {
        // A temporary Rigidbody is built just to read the engine's own limit from it.
        maxAngularSpeed = Engine::Rigidbody().MaxAngularVelocity();
    }
}

} // namespace Game::Scripts::Runtime::Characters
