/*
 * Interpolates a transform's local scale between two values fixed at activation. Get stores the
 * settings in a pooled module, Activate works out start and end, and OnUpdate writes the blend
 * between them. Unlike the rotation tween, it asks no aggregator during updates.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ScaleModule.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

namespace Tavrin::Tweening::Runtime {

void ScaleModule::Reflect(Engine::TypeBuilder<ScaleModule>& type) {
    using namespace TweenModuleTags;
    type.Name("Tavrin.Tweening.Runtime.ScaleModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_relativeValues", &ScaleModule::_relativeValues)
        .Field("_axisConstraints", &ScaleModule::_axisConstraints)
        .Field("_scale", &ScaleModule::_scale)
        .Field("_target", &ScaleModule::_target)
        .Tag(Make(BindBlackboardField, "transformTarget"));
}
ENGINE_REFLECT_MEMBER(ScaleModule);

ScaleModule* ScaleModule::Get(ScaleAggregator scale, Engine::Transform* target, bool relativeValues,
                              Axis constraints) {
    ScaleModule* module = GetInstance();
    // The aggregator is read once, here, and not kept, so later changes to what it draws on have
    // no effect on the module.
    module->_scale = scale.Value();
    module->_target.Reset(target);
    module->_relativeValues = relativeValues;
    module->_axisConstraints = constraints;
    return module;
}

ScaleModule* ScaleModule::Get(Engine::Transform& target, ScaleAggregator scale, bool relativeValues,
                              Axis constraints) {
    return Get(scale, &target, relativeValues, constraints);
}

ScaleModule* ScaleModule::Get(Engine::SceneObject& target, ScaleAggregator scale, bool relativeValues,
                              Axis constraints) {
    return Get(scale, &target.GetTransform(), relativeValues, constraints);
}

// Relative scale is added, not multiplied. From 2 with a _scale of 3 the end is 5, and progress
// 0.5 gives 3.5; without relative the end is 3 and the same progress gives 2.5.
void ScaleModule::Activate() {
    if (Engine::Transform* target = _target.Get()) {
        _from = target->LocalScale();
    }
    _to = _relativeValues ? _from + _scale : _scale;
}

void ScaleModule::OnUpdate(float tweenProgress) {
    Engine::Transform* target = _target.Get();
    if (!target) {
        return;
    }
    const Engine::Vector3 v = ModuleMath::LerpUnclamped(_from, _to, tweenProgress);
    // The target's scale is read afresh on each update, so Constrain sees what other code has
    // written since the last one.
    target->SetLocalScale(ModuleMath::Constrain(v, target->LocalScale(), _axisConstraints));
}

// _from and _to stay behind; the copy works them out in its own Activate.
void ScaleModule::CopyValuesTo(ScaleModule& to) const {
    to._target = _target;
    to._scale = _scale;
    to._relativeValues = _relativeValues;
    to._axisConstraints = _axisConstraints;
}

} // namespace Tavrin::Tweening::Runtime
