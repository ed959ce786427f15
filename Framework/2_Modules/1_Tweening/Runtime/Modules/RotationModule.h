/*
 * Holds the settings and run-time state of a rotation tween for a transform or a rigid body. The
 * start is kept in two forms, Euler angles for relative tweens and a quaternion for the others,
 * and an activation refreshes just the one it needs. The end comes from an aggregator, either
 * handed over through Get or built at activation from _rotationSource or _eulerAngles.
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
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/RotationAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/Axis.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Turns a transform, or a rigid body by kinematic moves, towards a rotation: fixed Euler angles, a
// source read live, or (relative) added angles, which may turn more than half a circle.
class RotationModule final : public TweenModule<RotationModule> {
public:
    // True here, while PositionModule defaults to false.
    static constexpr bool USE_SLERP = true;
    static constexpr bool RELATIVE_VALUES = false;
    static constexpr Engine::Space SPACE = Engine::Space::World;

    static RotationModule* Get(TranslationTarget targetType, Engine::Space spaceMode,
                               RotationAggregator rotationAggregator, bool useSlerp, bool relativeValues,
                               Engine::Transform* transformTarget, Engine::Rigidbody* rigidbodyTarget);
    static RotationModule* Get(Engine::Transform& target, RotationAggregator rotationAggregator,
                               Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                               bool relativeValues = RELATIVE_VALUES);
    // Stores the body's transform next to the body, so both references are filled.
    static RotationModule* Get(Engine::Rigidbody& target, RotationAggregator rotationAggregator,
                               Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                               bool relativeValues = RELATIVE_VALUES);

    bool RelativeValues() const override { return _relativeValues; }
    void OnUpdate(float tweenProgress) override;
    std::optional<bool> FindCondition(std::string_view name) const override;

    Engine::Vector3 EulerAngles() const { return _eulerAngles; }
    // Takes effect at the next activation, and only if the module has neither a source, which
    // overwrites the angles, nor an aggregator given through Get.
    void SetEulerAngles(Engine::Vector3 eulerAngles) { _eulerAngles = eulerAngles; }
    // Current only after a relative activation; otherwise it keeps its earlier value.
    // FromQuaternion is the counterpart for tweens that are not relative.
    Engine::Vector3 FromEuler() const { return _fromEuler; }
    Engine::Quaternion FromQuaternion() const { return _fromQuaternion; }
    bool AggregatorDefined() const { return _rotationAggregatorDefined; }

    // The name is also a string key in Reflect and FindCondition, so a rename has to cover all
    // three places. The same holds for rigidbody_validator.
    bool transfrom_validator() const { return _targetType == TranslationTarget::Transform; }
    bool rigidbody_validator() const { return _targetType == TranslationTarget::Rigidbody; }

    static void Reflect(Engine::TypeBuilder<RotationModule>& type);

protected:
    void Activate() override;
    void CopyValuesTo(RotationModule& to) const override;

private:
    // Used to read the start and the parent; OnUpdate writes through the body or the stored
    // transform directly.
    Engine::Transform* TargetTransform() const;

    // From here to _rigidbodyTarget are the registered settings. The fields after them are not
    // registered, though the aggregator and its flag are still copied by CopyValuesTo.
    bool _relativeValues = RELATIVE_VALUES;
    TranslationTarget _targetType = TranslationTarget::Transform;
    Engine::Space _spaceMode = SPACE;
    Engine::Vector3 _eulerAngles{0};
    bool _useSlerp = USE_SLERP;
    Engine::Ref<Engine::Transform> _rotationSource;
    Engine::Ref<Engine::Transform> _transfromTarget;
    Engine::Ref<Engine::Rigidbody> _rigidbodyTarget;

    Engine::Vector3 _fromEuler{0};
    Engine::Quaternion _fromQuaternion{1, 0, 0, 0};
    RotationAggregator _rotationAggregator;
    bool _rotationAggregatorDefined = false;
    // The parent's world rotation at activation, or identity without a parent. Only body targets
    // in Self space use it.
    Engine::Quaternion _localToWorld{1, 0, 0, 0};
};

} // namespace Tavrin::Tweening::Runtime
