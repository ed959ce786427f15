/*
 * Turns a stored easing choice, either a preset index or a curve, into a callable ease. The
 * constructors fix which of the two counts, and func() reads only that one when a tween is built
 * or SetEase is called.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/EaseAggregator.h"

#include <memory>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(EaseAggregator::EaseType) {
    type.Name("Tavrin.Tweening.Runtime.EaseAggregator.EaseType")
        .Module("Tavrin.Tweening.Runtime")
        .Value("Curve", EaseAggregator::EaseType::Curve)
        .Value("Presets", EaseAggregator::EaseType::Presets);
}
void EaseAggregator::Reflect(Engine::TypeBuilder<EaseAggregator>& type) {
    type.Name("Tavrin.Tweening.Runtime.EaseAggregator")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_funcPresetIndex", &EaseAggregator::_funcPresetIndex)
        .Field("_curve", &EaseAggregator::_curve)
        .Field("_easeType", &EaseAggregator::_easeType);
}
ENGINE_REFLECT_MEMBER(EaseAggregator);

namespace {
Engine::AnimationCurve LinearCurve() {
    return Engine::AnimationCurve::Linear(0, 0, 1, 1);
}
} // namespace

EaseAggregator::EaseAggregator(Engine::AnimationCurve curve)
    : _funcPresetIndex(0), _curve(std::move(curve)), _easeType(EaseType::Curve) {}

// The index is taken unchecked; func() tests it against the table when the ease is needed.
EaseAggregator::EaseAggregator(int easePresetIndex)
    : _funcPresetIndex(easePresetIndex), _curve(LinearCurve()), _easeType(EaseType::Presets) {}

EaseAggregator::EaseAggregator(const TweenDelegates::Ease& easePreset)
    : _funcPresetIndex(0), _curve(LinearCurve()), _easeType(EaseType::Presets) {
    // Only plain functions can be found in the table. A callable such as a lambda with captures
    // has a null target, and a negative result falls back to preset 0.
    const int index = Easing::IndexOf(easePreset.Target());
    _funcPresetIndex = index < 0 ? 0 : index;
}

EaseAggregator EaseAggregator::Linear() {
    return EaseAggregator(0);
}

TweenDelegates::Ease EaseAggregator::func() const {
    if (_easeType == EaseType::Presets) {
        const auto& table = Easing::easingFuncs();
        if (_funcPresetIndex < 0 || _funcPresetIndex >= static_cast<int>(table.size())) {
            throw Engine::OutOfRangeError(
                fmt::format("Ease preset index {0} is outside the preset table (0..{1})", _funcPresetIndex,
                            table.size() - 1));
        }
        return table[static_cast<std::size_t>(_funcPresetIndex)];
    }
    if (_curve.Length() == 0) {
        // A curve without keys has nothing to evaluate.
        return TweenDelegates::Ease(&Easing::Linear);
    }
    // The ease shares its own copy of the curve, so it outlives this object and ignores later
    // edits to it. Being no plain function, it also keeps its tween on the full Update.
    auto curve = std::make_shared<const Engine::AnimationCurve>(_curve);
    return TweenDelegates::Ease([curve](float input) { return curve->Evaluate(input); });
}

TweenHandle& TweenHandle::SetEase(const EaseAggregator& ease) {
    // func() runs first, so an index outside the table throws before the tween's ease is touched.
    return SetEase(ease.func());
}

} // namespace Tavrin::Tweening::Runtime
