/*
 * Moves a transform or a rigidbody from where it stands at activation to a target position, in
 * world or parent space. Activate captures the start and, for a body, the parent's matrix, and
 * settles where the target comes from; OnUpdate then blends the two and writes the result.
 * Activate therefore has to run before the first OnUpdate. Modules built by Get carry a ready
 * PositionAggregator, whereas authored ones have only _positionSource and _vector, from which
 * Activate builds one.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PositionModule.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

namespace Tavrin::Tweening::Runtime {

// Marked as flags because axes combine: X and Z may be held at once, and each is tested separately
// with HasAxis.
ENGINE_REFLECT(Axis) {
    type.Name("Tavrin.Tweening.Runtime.Axis")
        .Module("Tavrin.Tweening.Runtime")
        .Flags()
        .Value("None", Axis::None)
        .Value("X", Axis::X)
        .Value("Y", Axis::Y)
        .Value("Z", Axis::Z);
}
ENGINE_REFLECT(TranslationTarget) {
    type.Name("Tavrin.Tweening.Runtime.TranslationTarget")
        .Module("Tavrin.Tweening.Runtime")
        .Value("Transform", TranslationTarget::Transform)
        .Value("Rigidbody", TranslationTarget::Rigidbody);
}

void PositionModule::Reflect(Engine::TypeBuilder<PositionModule>& type) {
    using namespace TweenModuleTags;
    // The aggregator is not a reflected field, so a template restored from its fields relies on
    // _positionSource or _vector. The validator names in the tags, spelling included, must match
    // the strings that FindCondition compares.
    type.Name("Tavrin.Tweening.Runtime.PositionModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_relativeValues", &PositionModule::_relativeValues)
        .Field("_targetType", &PositionModule::_targetType)
        .Field("_axisConstraints", &PositionModule::_axisConstraints)
        .Tag(Make(TweenModuleProperty, "transfrom_validator"))
        .Field("_spaceMode", &PositionModule::_spaceMode)
        .Field("_vector", &PositionModule::_vector)
        .Field("_useSlerp", &PositionModule::_useSlerp)
        .Field("_positionSource", &PositionModule::_positionSource)
        .Tag(Make(BindBlackboardField, "positionSource"))
        .Field("_transfromTarget", &PositionModule::_transfromTarget)
        .Tag(Make(BindBlackboardField, "transformTarget"))
        .Tag(Make(DisplayIf, "transfrom_validator"))
        .Field("_rigidbodyTarget", &PositionModule::_rigidbodyTarget)
        .Tag(Make(BindBlackboardField, "rigidbodyTarget"))
        .Tag(Make(DisplayIf, "rigidbody_validator"));
}
ENGINE_REFLECT_MEMBER(PositionModule);

PositionModule* PositionModule::Get(TranslationTarget targetType, Engine::Space spaceMode,
                                    PositionAggregator positionAggregator, bool useSlerp, bool relativeValues,
                                    Axis constraints, Engine::Transform* transformTarget,
                                    Engine::Rigidbody* rigidbodyTarget) {
    PositionModule* module = GetInstance();
    module->_targetType = targetType;
    module->_spaceMode = spaceMode;
    module->_positionAggregator = std::move(positionAggregator);
    // Stops Activate from replacing the aggregator just given with one made from _positionSource
    // or _vector.
    module->_positionAggregatorDefined = true;
    module->_useSlerp = useSlerp;
    module->_relativeValues = relativeValues;
    module->_axisConstraints = constraints;
    module->_transfromTarget.Reset(transformTarget);
    module->_rigidbodyTarget.Reset(rigidbodyTarget);
    return module;
}

PositionModule* PositionModule::Get(Engine::Transform& target, PositionAggregator positionAggregator,
                                    Engine::Space spaceMode, bool useSlerp, bool relativeValues,
                                    Axis constraints) {
    return Get(TranslationTarget::Transform, spaceMode, std::move(positionAggregator), useSlerp,
               relativeValues, constraints, &target, nullptr);
}

PositionModule* PositionModule::Get(Engine::Rigidbody& target, PositionAggregator positionAggregator,
                                    Engine::Space spaceMode, bool useSlerp, bool relativeValues) {
    // The body's transform is passed along as the transform target too, so both fields refer to
    // the same object. Axis::None is passed because the rigidbody branch of OnUpdate applies no
    // constraints.
    return Get(TranslationTarget::Rigidbody, spaceMode, std::move(positionAggregator), useSlerp,
               relativeValues, Axis::None, &target.GetTransform(), &target);
}

// For a rigidbody target the body's own transform comes first, and _transfromTarget serves when
// the body reference is empty.
Engine::Transform* PositionModule::TargetTransform() const {
    if (_targetType == TranslationTarget::Rigidbody) {
        if (Engine::Rigidbody* body = _rigidbodyTarget.Get()) {
            return &body->GetTransform();
        }
    }
    return _transfromTarget.Get();
}

void PositionModule::Activate() {
    // Cleared first because a pooled module may still hold the matrix of an earlier parent.
    // Identity is also the right value for a body without a parent, whose local and world
    // positions are the same.
    _localToWorld = Engine::Matrix4(1);
    if (Engine::Transform* transform = TargetTransform()) {
        // The start is read in the same space that OnUpdate blends in; mixing the two would make
        // the target jump on the first step.
        _from = _spaceMode == Engine::Space::Self ? transform->LocalPosition() : transform->Position();
        if (_targetType == TranslationTarget::Rigidbody) {
            if (Engine::Transform* parent = transform->Parent()) {
                // The matrix is taken once here, so a parent that moves during the tween does not
                // carry the body's path with it.
                _localToWorld = parent->LocalToWorld();
            }
        }
    }
    // The flag stays false on this route, so the source or vector is read afresh at each
    // activation. A bound source takes precedence over _vector.
    if (!_positionAggregatorDefined) {
        if (Engine::Transform* source = _positionSource.Get()) {
            _positionAggregator = _spaceMode == Engine::Space::World
                                      ? PositionAggregator::FromTransform(*source)
                                      : PositionAggregator::FromTransformLocal(*source);
        } else {
            _positionAggregator = PositionAggregator(_vector);
        }
    }
}

// With relative values the aggregator's value is an offset from the captured start: _from (1,0,0)
// and value (2,0,0) give (3,0,0), so half way is (2,0,0).
Engine::Vector3 PositionModule::Target() const {
    const Engine::Vector3 value = _positionAggregator.Value();
    return _relativeValues ? value + _from : value;
}

void PositionModule::OnUpdate(float tweenProgress) {
    // Worked out on each step instead of once at activation, so whatever the aggregator returns at
    // that moment is what the blend heads for.
    const Engine::Vector3 to = Target();
    // The slerp treats positions as arrows from the origin of the chosen space and swings around
    // that origin: (2,0,0) to (0,2,0) at 0.5 gives about (1.41, 1.41, 0), where the straight blend
    // gives (1,1,0).
    const Engine::Vector3 v = _useSlerp ? ModuleMath::SlerpUnclamped(_from, to, tweenProgress)
                                        : ModuleMath::LerpUnclamped(_from, to, tweenProgress);
    if (_targetType == TranslationTarget::Rigidbody) {
        if (Engine::Rigidbody* body = _rigidbodyTarget.Get()) {
            // MovePosition is given a world position, so a local blend goes through the parent's
            // matrix, with w = 1 to include its translation. Under an unrotated, unscaled parent
            // at (10,0,0), local (1,0,0) becomes (11,0,0).
            body->MovePosition(_spaceMode == Engine::Space::World
                                   ? v
                                   : Engine::Vector3(_localToWorld * Engine::Vector4(v, 1)));
        }
        // Returns even when the body is gone, so the transform is not moved directly in its place.
        return;
    }
    Engine::Transform* transform = _transfromTarget.Get();
    if (!transform) {
        return;
    }
    if (_spaceMode == Engine::Space::Self) {
        // Constrained axes take the transform's present value, not the one captured at activation,
        // so something else may move it along them during the tween.
        transform->SetLocalPosition(ModuleMath::Constrain(v, transform->LocalPosition(), _axisConstraints));
    } else {
        transform->SetPosition(ModuleMath::Constrain(v, transform->Position(), _axisConstraints));
    }
}

// Answers for the names used in the DisplayIf tags above; any other name gives no answer, which is
// distinct from false.
std::optional<bool> PositionModule::FindCondition(std::string_view name) const {
    if (name == "transfrom_validator") {
        return transfrom_validator();
    }
    if (name == "rigidbody_validator") {
        return rigidbody_validator();
    }
    return std::nullopt;
}

// Copies the settings but not _from or _localToWorld, which the copy captures in its own Activate.
// A new setting has to be added here, or copies and pooled modules would not receive it.
void PositionModule::CopyValuesTo(PositionModule& to) const {
    to._targetType = _targetType;
    to._spaceMode = _spaceMode;
    to._vector = _vector;
    to._positionSource = _positionSource;
    to._useSlerp = _useSlerp;
    to._relativeValues = _relativeValues;
    to._axisConstraints = _axisConstraints;
    to._transfromTarget = _transfromTarget;
    to._rigidbodyTarget = _rigidbodyTarget;
    // A module built in code keeps the position it was given: without this a copy would head for
    // its own _vector (the origin) instead. The pool's default has none, so a reset still clears it.
    to._positionAggregator = _positionAggregator;
    to._positionAggregatorDefined = _positionAggregatorDefined;
}

} // namespace Tavrin::Tweening::Runtime
