#pragma once

#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenDelegates.h"

namespace Tavrin::Tweening::Runtime {

// A stored ease: an index into the preset table, or a curve evaluated at the raw progress.
class EaseAggregator {
public:
    enum class EaseType : int { Curve = 0, Presets = 1 };

    // Zero-filled: a curve ease without keys, which eases linearly.
    EaseAggregator() = default;
    EaseAggregator(Engine::AnimationCurve curve);
    explicit EaseAggregator(int easePresetIndex);
    // The function's index in the preset table; 0 (linear) for any other function.
    explicit EaseAggregator(const TweenDelegates::Ease& easePreset);
    static EaseAggregator Linear();

    // Fails as out of range for an index outside the preset table.
    TweenDelegates::Ease func() const;
    operator TweenDelegates::Ease() const { return func(); }

    EaseType GetEaseType() const { return _easeType; }
    int FuncPresetIndex() const { return _funcPresetIndex; }
    const Engine::AnimationCurve& Curve() const { return _curve; }

    static void Reflect(Engine::TypeBuilder<EaseAggregator>& type);

private:
    /// Index into the preset table.
    int _funcPresetIndex = 0;
    /// Evaluated at the raw progress in curve mode.
    Engine::AnimationCurve _curve;
    /// Which of the two is used.
    EaseType _easeType = EaseType::Curve;
};

} // namespace Tavrin::Tweening::Runtime
