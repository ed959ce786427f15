/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Math.h"

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
// Bullet's constructor takes w last, the engine's takes it first.
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
// A zero quaternion becomes identity here.
inline btTransform ToBt(Vector3 p, Quaternion q) {
    return btTransform(ToBt(glm::normalize(q)), ToBt(p));
}

} // namespace Engine::PhysicsDetail
