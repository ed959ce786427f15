#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Tweening::Runtime {

// A scale given as a vector or as one uniform factor.
class ScaleAggregator {
public:
    ScaleAggregator() = default;
    ScaleAggregator(Engine::Vector3 value) : _value(value) {}
    ScaleAggregator(float uniform) : _value(uniform, uniform, uniform) {}

    Engine::Vector3 Value() const { return _value; }
    operator Engine::Vector3() const { return _value; }

    static void Reflect(Engine::TypeBuilder<ScaleAggregator>& type);

private:
    Engine::Vector3 _value{0};
};

} // namespace Tavrin::Tweening::Runtime
