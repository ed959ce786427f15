/*
 * Moves one blend-shape weight in a straight line from its value at activation to the target
 * weight. Get stores the settings, Activate reads the start weight and OnUpdate writes the weight
 * for the progress it is given, so Activate has to run first. Without a renderer both steps do
 * nothing.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/BlendShapeModule.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

namespace Tavrin::Tweening::Runtime {

void BlendShapeModule::Reflect(Engine::TypeBuilder<BlendShapeModule>& type) {
    using namespace TweenModuleTags;
    type.Name("Tavrin.Tweening.Runtime.BlendShapeModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_shapeIndex", &BlendShapeModule::_shapeIndex)
        .Field("_targetValue", &BlendShapeModule::_targetValue)
        .Field("_target", &BlendShapeModule::_target)
        .Tag(Make(BindBlackboardField, "rendererTarget"))
        .Tag(Make(ObjectType, "Engine.SkinnedMeshRenderer"));
}
ENGINE_REFLECT_MEMBER(BlendShapeModule);

BlendShapeModule* BlendShapeModule::Get(Engine::SkinnedMeshRenderer* renderer, int shapeIndex,
                                        float targetValue) {
    // The instance may have served before, so the three settings are all overwritten; the start
    // weight is left to Activate.
    BlendShapeModule* module = GetInstance();
    module->_target.Reset(renderer);
    module->_shapeIndex = shapeIndex;
    module->_targetValue = std::clamp(targetValue, MinWeight, MaxWeight);
    return module;
}

void BlendShapeModule::Activate() {
    if (Engine::SkinnedMeshRenderer* target = _target.Get()) {
        _startValue = target->GetBlendShapeWeight(_shapeIndex);
    }
}

void BlendShapeModule::OnUpdate(float tweenProgress) {
    Engine::SkinnedMeshRenderer* target = _target.Get();
    if (!target) {
        return;
    }
    // Progress is held to 0..1, so an overshooting ease cannot carry the weight past its ends.
    // From 20 to 80, progress 0.5 gives 20 + 0.5 * 60 = 50, and 1.2 gives 80.
    const float p = std::clamp(tweenProgress, 0.0f, 1.0f);
    target->SetBlendShapeWeight(_shapeIndex, _startValue + p * (_targetValue - _startValue));
}

void BlendShapeModule::CopyValuesTo(BlendShapeModule& to) const {
    // The start weight is not copied; the copy reads its own in Activate.
    to._target = _target;
    to._shapeIndex = _shapeIndex;
    to._targetValue = _targetValue;
}

} // namespace Tavrin::Tweening::Runtime
