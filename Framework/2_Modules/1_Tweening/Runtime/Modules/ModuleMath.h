#pragma once

#include "Engine/Core/Math.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/Axis.h"

namespace Tavrin::Tweening::Runtime::ModuleMath {

// from + (to - from) * t, with t not clamped.
inline Engine::Vector3 LerpUnclamped(Engine::Vector3 from, Engine::Vector3 to, float t) {
    return from + (to - from) * t;
}
inline Engine::Color LerpUnclamped(Engine::Color from, Engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Turns the direction of one vector into the other's while the length goes linearly between
// theirs; t is not clamped, so the turn goes on past either end.
Engine::Vector3 SlerpUnclamped(Engine::Vector3 from, Engine::Vector3 to, float t);
// Along the shorter arc, t not clamped.
Engine::Quaternion SlerpUnclamped(const Engine::Quaternion& from, const Engine::Quaternion& to, float t);
// Component-wise along the shorter arc, normalised.
Engine::Quaternion LerpUnclamped(const Engine::Quaternion& from, const Engine::Quaternion& to, float t);

// value with the flagged axes taken from current.
inline Engine::Vector3 Constrain(Engine::Vector3 value, Engine::Vector3 current, Axis constraints) {
    if (HasAxis(constraints, Axis::X)) {
        value.x = current.x;
    }
    if (HasAxis(constraints, Axis::Y)) {
        value.y = current.y;
    }
    if (HasAxis(constraints, Axis::Z)) {
        value.z = current.z;
    }
    return value;
}

} // namespace Tavrin::Tweening::Runtime::ModuleMath
