/*
 * Converts between Euler degrees and quaternions and builds look rotations. Both conversions rely
 * on the same product order, so changing it in EulerDegrees means changing the matrix entries
 * ToEulerDegrees reads.
 */
#include "Engine/Core/Math.h"

#include <cmath>

namespace Engine {

Quaternion EulerDegrees(Vector3 d) {
    const Vector3 r = glm::radians(d);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-9 rounds to exactly 360
// after the addition, and the second test brings it to 0.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) {
        a += 360.0f;
    }
    if (a >= 360.0f) {
        a -= 360.0f;
    }
    return a;
}
} // namespace

Vector3 ToEulerDegrees(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    // Matrix of R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    // Beyond this, with x within about 0.8 degrees of straight up or down, y and z turn about
    // nearly the same axis; z is set to 0 and y takes the whole turn.
    if (std::abs(sx) < 0.9999f) {
        x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::length(forward) < 1e-6f) {
        return IdentityRotation();
    }
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // Forward is parallel to up, so another axis stands in: forward (0,1,0) with the default up
    // gives r = (0,0,1).
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(std::abs(f.y) < 0.99f ? Vectors::Up : Vectors::Right, f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

} // namespace Engine
