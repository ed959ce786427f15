#pragma once

#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine {

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    Ray(Vector3 o, Vector3 d)
        : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : Vector3(0, 0, 1)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Plane() = default;
    Plane(Vector3 n, Vector3 point) : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}
    float SignedDistance(Vector3 p) const { return glm::dot(normal, p) + distance; }
    // Distance along the ray to the plane; false when parallel or behind the origin (enter then holds
    // the signed distance, 0 when parallel).
    bool Raycast(const Ray& ray, float& enter) const {
        const float denom = glm::dot(ray.direction, normal);
        const float num = -glm::dot(ray.origin, normal) - distance;
        if (std::abs(denom) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

} // namespace Engine
