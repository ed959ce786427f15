/*
 * Holds the settings and run-time state of a position tween that drives either a transform or a
 * rigid body, as _targetType decides. The base's Activate(Tween&) stores the tween first and then
 * calls the protected Activate() declared here, so GetTween() is already set when the start is
 * captured. OnUpdate relies on that captured state, so it belongs after activation.
 */
#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/PositionAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/Axis.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Moves a transform, or a rigid body by kinematic moves, from where it is when the module is added
// towards a position: fixed, read live from a source, or (relative) an offset from the start.
class PositionModule final : public TweenModule<PositionModule> {
public:
    // These defaults feed both the short Get overloads and the field initialisers, so a
    // default-constructed module and a Get call without options start from the same settings.
    static constexpr bool USE_SLERP = false;
    static constexpr bool RELATIVE_VALUES = false;
    static constexpr Engine::Space SPACE = Engine::Space::World;
    static constexpr Axis CONSTRAINTS = Axis::None;

    static PositionModule* Get(TranslationTarget targetType, Engine::Space spaceMode,
                               PositionAggregator positionAggregator, bool useSlerp, bool relativeValues,
                               Axis constraints, Engine::Transform* transformTarget,
                               Engine::Rigidbody* rigidbodyTarget);
    static PositionModule* Get(Engine::Transform& target, PositionAggregator positionAggregator,
                               Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                               bool relativeValues = RELATIVE_VALUES, Axis constraints = CONSTRAINTS);
    // Takes no axis constraints, unlike the transform overload; a body with constraints has to go
    // through the long overload.
    static PositionModule* Get(Engine::Rigidbody& target, PositionAggregator positionAggregator,
                               Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                               bool relativeValues = RELATIVE_VALUES);

    bool RelativeValues() const override { return _relativeValues; }
    void OnUpdate(float tweenProgress) override;
    std::optional<bool> FindCondition(std::string_view name) const override;

    Engine::Vector3 From() const { return _from; }
    // Where the module is heading now (a moving source is followed).
    Engine::Vector3 Target() const;
    Engine::Vector3 Vector() const { return _vector; }
    void SetVector(Engine::Vector3 vector) { _vector = vector; }
    bool AggregatorDefined() const { return _positionAggregatorDefined; }

    // Both validators test the one _targetType, so they cannot be true together.
    bool transfrom_validator() const { return _targetType == TranslationTarget::Transform; }
    bool rigidbody_validator() const { return _targetType == TranslationTarget::Rigidbody; }

    static void Reflect(Engine::TypeBuilder<PositionModule>& type);

protected:
    void Activate() override;
    // The base also uses this to reset a released module from a default instance, so a configured
    // field left out here would carry its old value into the next use of the pooled object.
    void CopyValuesTo(PositionModule& to) const override;

private:
    // The transform whose position is read: the body's own for a rigid-body target.
    Engine::Transform* TargetTransform() const;

    bool _relativeValues = RELATIVE_VALUES;
    TranslationTarget _targetType = TranslationTarget::Transform;
    Axis _axisConstraints = CONSTRAINTS;
    Engine::Space _spaceMode = SPACE;
    Engine::Vector3 _vector{0};
    bool _useSlerp = USE_SLERP;
    Engine::Ref<Engine::Transform> _positionSource;
    Engine::Ref<Engine::Transform> _transfromTarget;
    Engine::Ref<Engine::Rigidbody> _rigidbodyTarget;

    Engine::Vector3 _from{0};
    PositionAggregator _positionAggregator;
    // Starts false, so AggregatorDefined() tells a module that was given an aggregator from one
    // that was only default-constructed.
    bool _positionAggregatorDefined = false;
    Engine::Matrix4 _localToWorld{1};
};

} // namespace Tavrin::Tweening::Runtime
