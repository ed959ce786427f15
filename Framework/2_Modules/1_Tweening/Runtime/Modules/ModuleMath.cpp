/*
 * Implements the turning blends for vectors and quaternions, with t left unclamped so overshooting
 * easings carry on past either end. Inputs that have no usable direction or length are caught by
 * Epsilon before anything is divided by them.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"

#include <algorithm>
#include <cmath>

namespace Tavrin::Tweening::Runtime::ModuleMath {

namespace {
constexpr float Epsilon = 1e-6f;
}

Engine::Vector3 SlerpUnclamped(Engine::Vector3 from, Engine::Vector3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no direction to turn from or to, and dividing by its length
    // below would blow up, so the blend goes straight.
    if (fromLength < Epsilon || toLength < Epsilon) {
        return LerpUnclamped(from, to, t);
    }
    const Engine::Vector3 a = from / fromLength;
    const Engine::Vector3 b = to / toLength;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly equal directions leave no turn to make, just the change of length.
    if (cosine > 1.0f - Epsilon) {
        return a * length;
    }
    // The unit vector in the plane of the turn that is perpendicular to a; opposite vectors span
    // no plane, so any perpendicular will do.
    Engine::Vector3 perpendicular = b - a * cosine;
    if (glm::length(perpendicular) < Epsilon) {
        // The helper axis is chosen away from a so that the cross product cannot vanish: a =
        // (1,0,0) takes the Y axis, and the half turn passes through (0,0,1).
        perpendicular =
            glm::cross(a, std::abs(a.x) < 0.9f ? Engine::Vector3(1, 0, 0) : Engine::Vector3(0, 1, 0));
    }
    perpendicular = glm::normalize(perpendicular);
    // From (1,0,0) to (0,2,0) at t = 0.5 the angle is 45 degrees and the length 1.5, giving about
    // (1.06, 1.06, 0).
    const float angle = std::acos(cosine) * t;
    return (a * std::cos(angle) + perpendicular * std::sin(angle)) * length;
}

Engine::Quaternion SlerpUnclamped(const Engine::Quaternion& from, const Engine::Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Engine::Quaternion LerpUnclamped(const Engine::Quaternion& from, const Engine::Quaternion& to, float t) {
    // q and -q are the same rotation; flipping the sign when the dot product is negative picks the
    // nearer of the two.
    Engine::Quaternion target = glm::dot(from, to) < 0 ? -to : to;
    Engine::Quaternion q(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t,
                         from.y + (target.y - from.y) * t, from.z + (target.z - from.z) * t);
    const float length = glm::length(q);
    // A blend too short to normalise yields from instead of a division by nearly zero.
    return length < Epsilon ? from : q / length;
}

} // namespace Tavrin::Tweening::Runtime::ModuleMath
