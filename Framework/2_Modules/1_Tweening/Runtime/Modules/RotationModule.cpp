/*
 * Turns a target from the rotation it has at activation towards the value of an aggregator. Get
 * configures a pooled instance, Activate captures the start and the parent's rotation, and
 * OnUpdate interpolates and applies the result. Relative tweens run on Euler angles in degrees and
 * the others on quaternions. Activate fills only the start value of the chosen path, so
 * _relativeValues must not change between activation and the updates that follow.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/RotationModule.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

namespace Tavrin::Tweening::Runtime {

// Only configured fields are registered. The aggregator is not among them, so a module filled
// through these fields reaches Activate without one and gets it built there. The DisplayIf strings
// must match the names FindCondition answers to, spelling included.
void RotationModule::Reflect(Engine::TypeBuilder<RotationModule>& type) {
    using namespace TweenModuleTags;
    type.Name("Tavrin.Tweening.Runtime.RotationModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_relativeValues", &RotationModule::_relativeValues)
        .Field("_targetType", &RotationModule::_targetType)
        .Field("_spaceMode", &RotationModule::_spaceMode)
        .Field("_eulerAngles", &RotationModule::_eulerAngles)
        .Field("_useSlerp", &RotationModule::_useSlerp)
        .Field("_rotationSource", &RotationModule::_rotationSource)
        .Tag(Make(BindBlackboardField, "rotationSource"))
        .Field("_transfromTarget", &RotationModule::_transfromTarget)
        .Tag(Make(BindBlackboardField, "transformTarget"))
        .Tag(Make(DisplayIf, "transfrom_validator"))
        .Field("_rigidbodyTarget", &RotationModule::_rigidbodyTarget)
        .Tag(Make(BindBlackboardField, "rigidbodyTarget"))
        .Tag(Make(DisplayIf, "rigidbody_validator"));
}
ENGINE_REFLECT_MEMBER(RotationModule);

// The other two overloads end here. _eulerAngles and _rotationSource are not set, because the
// aggregator given takes their place. The instance belongs to the pool's cycle: Dispose hands it
// back, so callers must not delete it.
RotationModule* RotationModule::Get(TranslationTarget targetType, Engine::Space spaceMode,
                                    RotationAggregator rotationAggregator, bool useSlerp, bool relativeValues,
                                    Engine::Transform* transformTarget, Engine::Rigidbody* rigidbodyTarget) {
    RotationModule* module = GetInstance();
    module->_targetType = targetType;
    module->_spaceMode = spaceMode;
    module->_rotationAggregator = std::move(rotationAggregator);
    // Makes Activate keep this aggregator instead of building one from the source or the stored
    // angles.
    module->_rotationAggregatorDefined = true;
    module->_useSlerp = useSlerp;
    module->_relativeValues = relativeValues;
    module->_transfromTarget.Reset(transformTarget);
    module->_rigidbodyTarget.Reset(rigidbodyTarget);
    return module;
}

RotationModule* RotationModule::Get(Engine::Transform& target, RotationAggregator rotationAggregator,
                                    Engine::Space spaceMode, bool useSlerp, bool relativeValues) {
    return Get(TranslationTarget::Transform, spaceMode, std::move(rotationAggregator), useSlerp,
               relativeValues, &target, nullptr);
}

RotationModule* RotationModule::Get(Engine::Rigidbody& target, RotationAggregator rotationAggregator,
                                    Engine::Space spaceMode, bool useSlerp, bool relativeValues) {
    // The body's transform is passed along as well, which gives TargetTransform something to fall
    // back on when the body reference is empty.
    return Get(TranslationTarget::Rigidbody, spaceMode, std::move(rotationAggregator), useSlerp,
               relativeValues, &target.GetTransform(), &target);
}

// Prefers the body's own transform for a body target and otherwise uses the stored one. The result
// may be null, so callers have to check it.
Engine::Transform* RotationModule::TargetTransform() const {
    if (_targetType == TranslationTarget::Rigidbody) {
        if (Engine::Rigidbody* body = _rigidbodyTarget.Get()) {
            return &body->GetTransform();
        }
    }
    return _transfromTarget.Get();
}

void RotationModule::Activate() {
    const bool self = _spaceMode == Engine::Space::Self;
    Engine::Transform* source = _rotationSource.Get();
    if (source) {
        // A snapshot that replaces any configured angles. An aggregator built below reads from the
        // source itself, not from this copy.
        _eulerAngles = self ? source->LocalEulerAngles() : source->EulerAngles();
    }
    // Reset before the parent is looked up: a module activated again, or reused from the pool,
    // would otherwise keep the rotation of an earlier parent.
    _localToWorld = Engine::IdentityRotation();
    if (Engine::Transform* transform = TargetTransform()) {
        // Euler angles keep whole turns that a quaternion cannot hold. With plain interpolation, a
        // start of 10 degrees and an added 720 gives an end of 730, and at progress 0.5 the angle
        // is 370, a full turn past the start.
        if (_relativeValues) {
            _fromEuler = self ? transform->LocalEulerAngles() : transform->EulerAngles();
        } else {
            _fromQuaternion = self ? transform->LocalRotation() : transform->Rotation();
        }
        if (Engine::Transform* parent = transform->Parent()) {
            _localToWorld = parent->Rotation();
        }
    }
    // The flag stays false here, so each activation builds the aggregator again from the source or
    // angles of that moment.
    if (!_rotationAggregatorDefined) {
        if (source) {
            _rotationAggregator = self ? RotationAggregator::FromTransformLocal(*source)
                                       : RotationAggregator::FromTransform(*source);
        } else {
            _rotationAggregator = RotationAggregator(_eulerAngles);
        }
    }
}

// The end value is asked of the aggregator on each update, so a moving source is followed.
// Progress is passed on without clamping, which lets easing overshoot the end.
void RotationModule::OnUpdate(float tweenProgress) {
    Engine::Quaternion q;
    if (_relativeValues) {
        const Engine::Vector3 to = _fromEuler + _rotationAggregator.VectorValue();
        const Engine::Vector3 e = _useSlerp ? ModuleMath::SlerpUnclamped(_fromEuler, to, tweenProgress)
                                            : ModuleMath::LerpUnclamped(_fromEuler, to, tweenProgress);
        q = Engine::EulerDegrees(e);
    } else {
        const Engine::Quaternion to = _rotationAggregator.QuaternionValue();
        q = _useSlerp ? ModuleMath::SlerpUnclamped(_fromQuaternion, to, tweenProgress)
                      : ModuleMath::LerpUnclamped(_fromQuaternion, to, tweenProgress);
    }
    const bool self = _spaceMode == Engine::Space::Self;
    if (_targetType == TranslationTarget::Rigidbody) {
        if (Engine::Rigidbody* body = _rigidbodyTarget.Get()) {
            // MoveRotation expects a world rotation, so a local result is first turned by the
            // parent's rotation. With the parent at 90 degrees about Y and a local 30 about Y, the
            // body gets 120. The parent's rotation dates from activation, so later turns of the
            // parent are not included.
            body->MoveRotation(self ? _localToWorld * q : q);
        }
        // A body target ends here even if the body is gone; its transform is not written directly
        // in its place.
        return;
    }
    if (Engine::Transform* transform = _transfromTarget.Get()) {
        if (self) {
            transform->SetLocalRotation(q);
        } else {
            transform->SetRotation(q);
        }
    }
}

// An empty result means the name is unknown, which differs from a known condition that is false:
// GetherContexts drops fields whose condition is unknown.
std::optional<bool> RotationModule::FindCondition(std::string_view name) const {
    if (name == "transfrom_validator") {
        return transfrom_validator();
    }
    if (name == "rigidbody_validator") {
        return rigidbody_validator();
    }
    return std::nullopt;
}

// Also runs from the pool's default instance into a released module, which clears its targets,
// source and aggregator flag. Start values and the parent's rotation are left out because Activate
// captures them again.
void RotationModule::CopyValuesTo(RotationModule& to) const {
    to._targetType = _targetType;
    to._spaceMode = _spaceMode;
    to._eulerAngles = _eulerAngles;
    to._useSlerp = _useSlerp;
    to._relativeValues = _relativeValues;
    to._transfromTarget = _transfromTarget;
    to._rigidbodyTarget = _rigidbodyTarget;
    to._rotationSource = _rotationSource;
    // As for positions: a copy of a module built in code keeps its rotation instead of turning to
    // its own _eulerAngles (zero).
    to._rotationAggregator = _rotationAggregator;
    to._rotationAggregatorDefined = _rotationAggregatorDefined;
}

} // namespace Tavrin::Tweening::Runtime
