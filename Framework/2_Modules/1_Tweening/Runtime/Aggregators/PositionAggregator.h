#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
class Transform;
}

namespace Tavrin::Tweening::Runtime {

// A position given as a fixed vector or read live (from a transform, say) on every use.
class PositionAggregator {
public:
    using PositionGetter = std::function<Engine::Vector3()>;

    PositionAggregator() = default;
    PositionAggregator(Engine::Vector3 staticValue) : _staticValue(staticValue) {}
    // Fails with "Dynamic value getter can't be null" without a getter.
    PositionAggregator(PositionGetter dynamicValueGetter);
    PositionAggregator(const Engine::Transform& transform);

    // The world position of a transform, read on every use.
    static PositionAggregator FromTransform(const Engine::Transform& transform);
    static PositionAggregator FromTransformLocal(const Engine::Transform& transform);

    Engine::Vector3 Value() const { return _isDynamic ? _dynamicValueGetter() : _staticValue; }
    operator Engine::Vector3() const { return Value(); }
    bool IsDynamic() const { return _isDynamic; }

    static void Reflect(Engine::TypeBuilder<PositionAggregator>& type);

private:
    Engine::Vector3 _staticValue{0};
    PositionGetter _dynamicValueGetter;
    bool _isDynamic = false;
};

} // namespace Tavrin::Tweening::Runtime
