#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Scripts::Runtime::Projectiles {

// Ballistic arcs under the physics engine's gravity. Angles in radians, gravity a positive magnitude.
// Two height offsets appear and are kept apart by name: launchHeightAboveTarget (launch point minus
// landing point, in y) and targetHeightAboveLaunch (its negation). Nothing here returns NaN or
// infinity: the Try forms report an arc that cannot be flown, the plain forms then give 0.
class ProjectileMath {
public:
    static constexpr Engine::Color GizmosColor{1, 0.4f, 0, 1};

    static bool TryTimeOfFlight(float speed, float radAngle, float launchHeightAboveTarget, float gravity,
                                float& time);
    static float TimeOfFlight(float speed, float radAngle, float launchHeightAboveTarget, float gravity);

    // Both angles that reach a target at distance and height; false (both 0) when it is out of reach.
    static bool LaunchAngle(float speed, float distance, float targetHeightAboveLaunch, float gravity,
                            float& radAngle0, float& radAngle1);

    static bool TryLaunchSpeed(float distance, float launchHeightAboveTarget, float gravity, float radAngle,
                               float& speed);
    static float LaunchSpeed(float distance, float launchHeightAboveTarget, float gravity, float radAngle);

    // The launch velocity from fromPoint to toPoint at radAngle above the horizontal. False when no
    // speed reaches the target at that angle (above the arc, or no distance and no drop); the outputs
    // are then zero and callers keep their previous velocity.
    static bool TryGetProjectileVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint, float radAngle,
                                         Engine::Vector3& velocity, Engine::Vector3& plantarDirection,
                                         float& speed, float& launchHeightAboveTarget);
    static Engine::Vector3 GetProjectileVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint,
                                                 float radAngle, Engine::Vector3& plantarDirection,
                                                 float& speed, float& launchHeightAboveTarget);
    // The velocity alone, for callers that need none of the rest.
    static Engine::Vector3 GetProjectileVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint,
                                                 float radAngle);

    // segments + 1 points (0, height, x) in the throw's frame (z the horizontal direction, y up);
    // empty when the arc cannot be drawn.
    static std::vector<Engine::Vector3> ProjectileArcPoints(int segments, float speed, float distance,
                                                            float gravity, float radAngle);
    // Fills points in order (segments = its length - 1); left untouched when the arc cannot be drawn.
    static void ProjectileArcPoints(std::vector<Engine::Vector3>& points, float speed, float distance,
                                    float gravity, float radAngle);

    // The arc as gizmo lines, segments of equal time; nothing without an installed drawer or when the
    // target cannot be reached.
    static void DrawGizmos(Engine::Vector3 fromPoint, Engine::Vector3 toPoint, float radAngle, int segments,
                           Engine::Color color = GizmosColor);
};

} // namespace Game::Scripts::Runtime::Projectiles
