/*
 * Registers the aggregators for reflection and builds the ones that follow a getter or a
 * transform. Every transform-based factory goes through Follow, which wraps the transform in a
 * closure, and then through the getter constructor, which turns on the dynamic flag. From then on
 * each read of the aggregator's value runs the closure, while aggregators built from plain values
 * return what they stored.
 */
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/ColorAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/PositionAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/RotationAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/ScaleAggregator.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(ColorAggregator::ColorMode) {
    type.Name("Tavrin.Tweening.Runtime.ColorAggregator.ColorMode")
        .Module("Tavrin.Tweening.Runtime")
        .Value("Color", ColorAggregator::ColorMode::Color)
        .Value("Gradient", ColorAggregator::ColorMode::Gradient);
}
// All three fields are stored whatever the mode, so a colour that gradient mode doesn't use
// survives being saved and read back.
void ColorAggregator::Reflect(Engine::TypeBuilder<ColorAggregator>& type) {
    type.Name("Tavrin.Tweening.Runtime.ColorAggregator")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_color", &ColorAggregator::_color)
        .Field("_gradient", &ColorAggregator::_gradient)
        .Field("_colorMode", &ColorAggregator::_colorMode);
}
ENGINE_REFLECT_MEMBER(ColorAggregator);
// A dynamic getter cannot be stored: read back, these aggregators hold their static values.
void PositionAggregator::Reflect(Engine::TypeBuilder<PositionAggregator>& type) {
    // Neither the getter nor _isDynamic is registered, and the getter constructor leaves
    // _staticValue at zero. An aggregator following a transform at (3, 0, 0) therefore reads back
    // as a fixed zero.
    type.Name("Tavrin.Tweening.Runtime.PositionAggregator")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_staticValue", &PositionAggregator::_staticValue);
}
ENGINE_REFLECT_MEMBER(PositionAggregator);
void RotationAggregator::Reflect(Engine::TypeBuilder<RotationAggregator>& type) {
    type.Name("Tavrin.Tweening.Runtime.RotationAggregator")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_staticValue", &RotationAggregator::_staticValue);
}
ENGINE_REFLECT_MEMBER(RotationAggregator);
void ScaleAggregator::Reflect(Engine::TypeBuilder<ScaleAggregator>& type) {
    // A uniform factor was already spread over the axes by its constructor: 2 is stored as (2, 2,
    // 2) and can't be told from a vector afterwards.
    type.Name("Tavrin.Tweening.Runtime.ScaleAggregator")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_value", &ScaleAggregator::_value);
}
ENGINE_REFLECT_MEMBER(ScaleAggregator);

namespace {
constexpr const char* MissingGetter = "Dynamic value getter can't be null";

// Reads a transform for as long as it lives. Once it has been destroyed the last value read is
// kept, so a tween following a destroyed object holds still instead of reading freed memory.
template <typename Read>
std::function<Engine::Vector3()> Follow(const Engine::Transform& transform, Read read) {
    // Ref takes a non-const pointer, hence the cast; the closure still reads only through a const
    // one.
    Engine::Ref<Engine::Transform> ref(const_cast<Engine::Transform*>(&transform));
    // Reading once here gives the closure a value even if the transform is destroyed before the
    // first call. The value sits behind a shared pointer because the lambda is not mutable, and
    // copies of the getter share it.
    auto last = std::make_shared<Engine::Vector3>(read(transform));
    return [ref, last, read]() {
        if (const Engine::Transform* t = ref.Get()) {
            *last = read(*t);
        }
        return *last;
    };
}
} // namespace

PositionAggregator::PositionAggregator(PositionGetter dynamicValueGetter)
    : _dynamicValueGetter(std::move(dynamicValueGetter)), _isDynamic(true) {
    // The member is tested, not the parameter, which has been moved from. Without this check an
    // empty getter would only fail later, at the first read of the value.
    if (!_dynamicValueGetter) {
        throw Engine::NullReferenceError(MissingGetter);
    }
}

// Follows the world position. There is no recursion: FromTransform hands a getter to the getter
// constructor, and this one delegates to the move constructor with the result.
PositionAggregator::PositionAggregator(const Engine::Transform& transform)
    : PositionAggregator(FromTransform(transform)) {}

PositionAggregator PositionAggregator::FromTransform(const Engine::Transform& transform) {
    return PositionAggregator(Follow(transform, [](const Engine::Transform& t) { return t.Position(); }));
}

// Same as FromTransform but relative to the parent, so the value stays put when only the parent
// moves.
PositionAggregator PositionAggregator::FromTransformLocal(const Engine::Transform& transform) {
    return PositionAggregator(
        Follow(transform, [](const Engine::Transform& t) { return t.LocalPosition(); }));
}

// Converted once and kept as a static value; QuaternionValue builds a quaternion again from these
// angles.
RotationAggregator::RotationAggregator(const Engine::Quaternion& rotation)
    : _staticValue(Engine::ToEulerDegrees(rotation)) {}

RotationAggregator::RotationAggregator(RotationGetter dynamicValueGetter)
    : _dynamicValueGetter(std::move(dynamicValueGetter)), _isDynamic(true) {
    if (!_dynamicValueGetter) {
        throw Engine::NullReferenceError(MissingGetter);
    }
}

RotationAggregator::RotationAggregator(const Engine::Transform& transform)
    : RotationAggregator(FromTransform(transform)) {}

// Follows the world Euler angles, which is also what the constructor taking a transform uses.
RotationAggregator RotationAggregator::FromTransform(const Engine::Transform& transform) {
    return RotationAggregator(Follow(transform, [](const Engine::Transform& t) { return t.EulerAngles(); }));
}

RotationAggregator RotationAggregator::FromTransformLocal(const Engine::Transform& transform) {
    return RotationAggregator(
        Follow(transform, [](const Engine::Transform& t) { return t.LocalEulerAngles(); }));
}

} // namespace Tavrin::Tweening::Runtime
