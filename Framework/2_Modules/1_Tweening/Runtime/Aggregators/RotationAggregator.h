#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
class Transform;
}

namespace Tavrin::Tweening::Runtime {

// A rotation given as fixed Euler angles (degrees) or read live on every use.
class RotationAggregator {
public:
    using RotationGetter = std::function<Engine::Vector3()>;

    RotationAggregator() = default;
    RotationAggregator(Engine::Vector3 staticValue) : _staticValue(staticValue) {}
    // The rotation's Euler angles, each in 0..360.
    RotationAggregator(const Engine::Quaternion& rotation);
    // Fails with "Dynamic value getter can't be null" without a getter.
    RotationAggregator(RotationGetter dynamicValueGetter);
    RotationAggregator(const Engine::Transform& transform);

    static RotationAggregator FromTransform(const Engine::Transform& transform);
    static RotationAggregator FromTransformLocal(const Engine::Transform& transform);

    Engine::Vector3 VectorValue() const { return _isDynamic ? _dynamicValueGetter() : _staticValue; }
    Engine::Quaternion QuaternionValue() const { return Engine::EulerDegrees(VectorValue()); }
    operator Engine::Vector3() const { return VectorValue(); }
    operator Engine::Quaternion() const { return QuaternionValue(); }
    bool IsDynamic() const { return _isDynamic; }

    static void Reflect(Engine::TypeBuilder<RotationAggregator>& type);

private:
    Engine::Vector3 _staticValue{0};
    RotationGetter _dynamicValueGetter;
    bool _isDynamic = false;
};

} // namespace Tavrin::Tweening::Runtime
