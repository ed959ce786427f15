/*
 * Solves drag-free projectile motion in closed form: flight time, launch angles, speed, velocity
 * and sampled arc points. The solvers first clear the value they solve for and return false for
 * input they cannot handle; the plain forms ignore that flag and hand back the cleared value.
 * TryGetProjectileVelocity flattens the offset between two points, takes the speed from
 * TryLaunchSpeed and turns it into a vector, and DrawGizmos passes that result to TryTimeOfFlight
 * to trace the same arc. Scalar methods take gravity as a parameter, while those given two points
 * read it from the current physics world.
 */
#include "Game/Scripts/Runtime/Projectiles/ProjectileMath.h"

#include <cmath>
#include <limits>

#include "Engine/Physics/PhysicsWorld.h"
#include "Framework/1_Common/Tools/Runtime/Other/GizmosUtils.h"

namespace Game::Scripts::Runtime::Projectiles {

namespace {
bool Finite(float v) {
    return std::isfinite(v);
}
} // namespace

bool ProjectileMath::TryTimeOfFlight(float speed, float radAngle, float launchHeightAboveTarget,
                                     float gravity, float& time) {
    time = 0;
    const float vy = speed * std::sin(radAngle);
    // The discriminant of height + vy * t - gravity * t * t / 2 = 0. With vy 5, gravity 10 and a
    // height of 10 it is 225, so t = (5 + 15) / 10 = 2.
    const float root = vy * vy + 2 * gravity * launchHeightAboveTarget;
    // Written as negated comparisons so that NaN is rejected too. A negative root means the target
    // lies above the top of the arc.
    if (!(gravity > 0) || !(root >= 0)) {
        return false;
    }
    // The plus sign picks the later crossing of the target's height, on the way down.
    const float t = (vy + std::sqrt(root)) / gravity;
    // A negative time arises when the throw points down at a target above the launch point.
    if (!Finite(t) || t < 0) {
        return false;
    }
    time = t;
    return true;
}

float ProjectileMath::TimeOfFlight(float speed, float radAngle, float launchHeightAboveTarget,
                                   float gravity) {
    float t = 0;
    TryTimeOfFlight(speed, radAngle, launchHeightAboveTarget, gravity, t);
    return t;
}

bool ProjectileMath::LaunchAngle(float speed, float distance, float targetHeightAboveLaunch, float gravity,
                                 float& radAngle0, float& radAngle1) {
    radAngle0 = 0;
    radAngle1 = 0;
    const float v2 = speed * speed;
    const float k = gravity * (gravity * distance * distance + 2 * v2 * targetHeightAboveLaunch);
    const float gd = gravity * distance;
    // When v2 * v2 is below k, the speed is too low for the target. A zero gd, such as a target
    // straight above, would divide by zero below.
    if (v2 * v2 < k || !(gd > 0)) {
        return false;
    }
    const float s = std::sqrt(v2 * v2 - k);
    // The plus root is the steep angle, the minus root the flat one. For speed 10, gravity 10,
    // distance 5 and level ground they are 75 and 15 degrees; at distance 10 both become 45
    // degrees, the longest reach.
    const float a0 = std::atan((v2 + s) / gd);
    const float a1 = std::atan((v2 - s) / gd);
    if (!Finite(a0) || !Finite(a1)) {
        return false;
    }
    radAngle0 = a0;
    radAngle1 = a1;
    return true;
}

bool ProjectileMath::TryLaunchSpeed(float distance, float launchHeightAboveTarget, float gravity,
                                    float radAngle, float& speed) {
    speed = 0;
    const float c = std::cos(radAngle);
    const float under = 2 * distance * std::sin(radAngle) + 2 * launchHeightAboveTarget * c;
    // A non-positive under means the straight launch line does not pass above the target, so no
    // speed can reach it. Zero distance with a drop passes and gives speed 0, a plain fall.
    if (!(gravity > 0) || !(c > 0) || !(under > 0) || distance < 0) {
        return false;
    }
    // From v * v = gravity * distance * distance / (c * under). With gravity 10, distance 10, no
    // height difference and 45 degrees, that is 1000 / 10, so v = 10.
    const float v = std::sqrt(gravity) * distance * std::sqrt(1 / c) / std::sqrt(under);
    if (!Finite(v)) {
        return false;
    }
    speed = v;
    return true;
}

float ProjectileMath::LaunchSpeed(float distance, float launchHeightAboveTarget, float gravity,
                                  float radAngle) {
    float v = 0;
    TryLaunchSpeed(distance, launchHeightAboveTarget, gravity, radAngle, v);
    return v;
}

bool ProjectileMath::TryGetProjectileVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint,
                                              float radAngle, Engine::Vector3& velocity,
                                              Engine::Vector3& plantarDirection, float& speed,
                                              float& launchHeightAboveTarget) {
    velocity = Engine::Vector3(0);
    plantarDirection = toPoint - fromPoint;
    launchHeightAboveTarget = fromPoint.y - toPoint.y;
    const Engine::Vector3 up = Engine::Vectors::Up;
    if (glm::dot(up, up) >= std::numeric_limits<float>::min()) {
        // Removes the part along up, leaving the horizontal offset whose length is the distance.
        plantarDirection -= up * (glm::dot(plantarDirection, up) / glm::dot(up, up));
    }
    const float distance = glm::length(plantarDirection);
    // Only the strength of gravity is used; its direction is taken to be straight down.
    const float gravity = glm::length(Engine::PhysicsWorld::Current().Gravity());
    if (!TryLaunchSpeed(distance, launchHeightAboveTarget, gravity, radAngle, speed)) {
        // Velocity and speed are zero here, but plantarDirection and launchHeightAboveTarget keep
        // the values computed above.
        return false;
    }
    // A positive turn about Right would tip Forward down, so the angle is negated to raise it.
    // Pitch is applied before the look rotation, while Right is still the throw's own side axis.
    const Engine::Quaternion pitch = glm::angleAxis(-radAngle, Engine::Vectors::Right);
    velocity = Engine::LookRotation(plantarDirection) * pitch * Engine::Vectors::Forward * speed;
    return true;
}

Engine::Vector3 ProjectileMath::GetProjectileVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint,
                                                      float radAngle, Engine::Vector3& plantarDirection,
                                                      float& speed, float& launchHeightAboveTarget) {
    Engine::Vector3 velocity;
    TryGetProjectileVelocity(fromPoint, toPoint, radAngle, velocity, plantarDirection, speed,
                             launchHeightAboveTarget);
    return velocity;
}

Engine::Vector3 ProjectileMath::GetProjectileVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint,
                                                      float radAngle) {
    Engine::Vector3 plantarDirection;
    float speed = 0;
    float launchHeightAboveTarget = 0;
    return GetProjectileVelocity(fromPoint, toPoint, radAngle, plantarDirection, speed,
                                 launchHeightAboveTarget);
}

std::vector<Engine::Vector3> ProjectileMath::ProjectileArcPoints(int segments, float speed, float distance,
                                                                 float gravity, float radAngle) {
    if (segments < 1 || !(speed * std::cos(radAngle) > 0)) {
        return {};
    }
    std::vector<Engine::Vector3> points(static_cast<std::size_t>(segments) + 1);
    ProjectileArcPoints(points, speed, distance, gravity, radAngle);
    // The last point has the longest flight time, so an overflow shows there; one check stands for
    // the whole arc.
    if (!Finite(points.back().y)) {
        return {};
    }
    return points;
}

void ProjectileMath::ProjectileArcPoints(std::vector<Engine::Vector3>& points, float speed, float distance,
                                         float gravity, float radAngle) {
    const float horizontal = speed * std::cos(radAngle);
    if (points.size() < 2 || !(horizontal > 0)) {
        return;
    }
    const int segments = static_cast<int>(points.size()) - 1;
    const float step = distance / static_cast<float>(segments);
    const float vy = speed * std::sin(radAngle);
    for (int i = 0; i <= segments; ++i) {
        // Multiplied out from the index rather than accumulated, so rounding errors do not add up
        // along the arc.
        const float x = step * static_cast<float>(i);
        const float t = x / horizontal;
        points[static_cast<std::size_t>(i)] = Engine::Vector3(0, vy * t - gravity * t * t / 2, x);
    }
}

void ProjectileMath::DrawGizmos(Engine::Vector3 fromPoint, Engine::Vector3 toPoint, float radAngle,
                                int segments, Engine::Color color) {
    using Tavrin::Common::Runtime::GizmosUtils;
    // No drawer installed (the game itself): skip the arc maths too.
    if (!GizmosUtils::Drawer() || segments < 1) {
        return;
    }
    Engine::Vector3 velocity;
    Engine::Vector3 plantarDirection;
    float speed = 0;
    float launchHeightAboveTarget = 0;
    if (!TryGetProjectileVelocity(fromPoint, toPoint, radAngle, velocity, plantarDirection, speed,
                                  launchHeightAboveTarget)) {
        return;
    }
    const float gravity = glm::length(Engine::PhysicsWorld::Current().Gravity());
    float time = 0;
    if (!TryTimeOfFlight(speed, radAngle, launchHeightAboveTarget, gravity, time)) {
        return;
    }
    // Falling along -Up, as the velocity was solved for, so the drawn arc ends on the target.
    const Engine::Vector3 fall = -Engine::Vectors::Up * gravity;
    GizmosUtils::DrawPath(
        [&](float f) {
            // f is the fraction of the flight: 0 gives fromPoint and 1 the landing.
            const float t = f * time;
            return fromPoint + velocity * t + fall * (t * t / 2);
        },
        segments, {}, color);
}

} // namespace Game::Scripts::Runtime::Projectiles
