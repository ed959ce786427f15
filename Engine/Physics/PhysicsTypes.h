#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Reflection/Serializer.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class SceneObject;

// How AddForce and friends turn their argument into a change of velocity.
enum class ForceMode {
    Force = 0,          // newtons, over one step, divided by mass
    Acceleration = 5,   // metres per second squared, over one step, mass ignored
    Impulse = 1,        // newton seconds, at once, divided by mass
    VelocityChange = 2, // metres per second, at once, mass ignored
};

// Axes a body may not move along or turn about (world axes), combinable.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
inline RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
inline bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal = 0, // the world's queriesHitTriggers setting
    Ignore = 1,
    Collide = 2,
};

// One bit per layer (0..31); a query or filter passes the layers whose bit is set.
struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;
    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t v) : value(v) {}
    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

// Stored as the number of its bits, as layer masks are authored.
template <>
struct Serializer<LayerMask> {
    static void Write(const LayerMask& v, nlohmann::json& out, WriteContext& ctx) {
        Serializer<std::uint32_t>::Write(v.value, out, ctx);
    }
    static void Read(LayerMask& v, const nlohmann::json& in, ReadContext& ctx) {
        Serializer<std::uint32_t>::Read(v.value, in, ctx);
    }
    static void Copy(LayerMask& d, const LayerMask& s, CloneContext&) { d = s; }
};

// A ray or sphere-cast hit.
struct RaycastHit {
    /// World point where the ray or the sphere touched the collider.
    Vector3 point{0};
    /// Surface normal at the point, unit length, facing the caster.
    Vector3 normal{0};
    /// Distance travelled along the direction from the origin.
    float distance = 0;
    /// The collider hit.
    Collider* collider = nullptr;
    /// The body the collider belongs to; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The body's transform when there is a body, else the collider's.
    Transform* transform = nullptr;
};

// One point of a contact between two colliders.
struct ContactPoint {
    /// World point between the two surfaces.
    Vector3 point{0};
    /// Unit normal pointing toward the receiving collider (away from the other one).
    Vector3 normal{0};
    /// The receiving collider.
    Collider* thisCollider = nullptr;
    /// The collider it touches.
    Collider* otherCollider = nullptr;
    /// Signed gap; negative when the colliders overlap.
    float separation = 0;
};

// What a collision callback receives, seen from the receiving collider.
struct Collision {
    /// The receiving collider (one of this object's, or of its body's).
    Collider* thisCollider = nullptr;
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's body, null when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The other body's transform, else the other collider's.
    Transform* transform = nullptr;
    /// The other collider's object.
    SceneObject* gameObject = nullptr;
    /// Velocity of the receiver relative to the other, as it was before the step.
    Vector3 relativeVelocity{0};
    /// Total impulse the solver applied to resolve the contact this step.
    Vector3 impulse{0};
    /// Contact points (empty on exit).
    std::vector<ContactPoint> contacts;
};

// How two materials' values become the contact's value; the higher in this list wins.
enum class PhysicMaterialCombine {
    Average = 0,
    Minimum = 2,
    Multiply = 1,
    Maximum = 3,
};

// Mass-spring parameters of a joint drive.
struct JointDrive {
    /// Strength pulling toward the target position or rotation.
    float positionSpring = 0;
    /// Resistance to the difference from the target velocity.
    float positionDamper = 0;
    /// Largest force or torque the drive applies.
    float maximumForce = std::numeric_limits<float>::max();
    friend bool operator==(const JointDrive&, const JointDrive&) = default;
};

// A joint limit: degrees for angles, metres for distances.
struct SoftJointLimit {
    /// The limit value.
    float limit = 0;
    /// Bounce at the limit, 0..1.
    float bounciness = 0;
    /// Distance inside the limit at which it becomes active (kept for content; Bullet decides itself).
    float contactDistance = 0;
    friend bool operator==(const SoftJointLimit&, const SoftJointLimit&) = default;
};

// A spring that makes a limit soft; zero spring means a hard limit.
struct SoftJointLimitSpring {
    /// Spring strength pulling back inside the limit.
    float spring = 0;
    /// Damping of the pull back.
    float damper = 0;
    friend bool operator==(const SoftJointLimitSpring&, const SoftJointLimitSpring&) = default;
};

// Freedom of one axis of a configurable joint.
enum class ConfigurableJointMotion {
    Locked = 0,
    Limited = 1,
    Free = 2,
};

// How a configurable joint drives toward its target rotation.
enum class RotationDriveMode {
    XYAndZ = 0, // angular X drive about the main axis, YZ drive about the other two
    Slerp = 1,  // one drive along the shortest arc
};

// Whether a configurable joint snaps its body back when it drifts too far.
enum class JointProjectionMode {
    None = 0,
    PositionAndRotation = 1,
};

} // namespace Engine
