/*
 * Declares a tween module that blends a mesh weight from whatever it is at activation to an
 * absolute target. The settings are reflected and copied between modules, while the start weight
 * belongs to a single run.
 */
#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Drives one blend-shape weight of a skinned mesh towards a target weight (0..100).
class BlendShapeModule final : public TweenModule<BlendShapeModule> {
public:
    static constexpr float MinWeight = 0;
    static constexpr float MaxWeight = 100;

    // targetValue is clamped to 0..100.
    static BlendShapeModule* Get(Engine::SkinnedMeshRenderer* renderer, int shapeIndex, float targetValue);

    // The target is a weight to reach, not an offset: starting at 30 with a target of 50 ends at
    // 50, not 80.
    bool RelativeValues() const override { return false; }
    void OnUpdate(float tweenProgress) override;

    int ShapeIndex() const { return _shapeIndex; }
    float TargetValue() const { return _targetValue; }
    // Can be null, so test it before use as Activate and OnUpdate do.
    Engine::SkinnedMeshRenderer* Target() const { return _target.Get(); }
    float StartValue() const { return _startValue; }

    static void Reflect(Engine::TypeBuilder<BlendShapeModule>& type);

protected:
    void Activate() override;
    void CopyValuesTo(BlendShapeModule& to) const override;

private:
    int _shapeIndex = 0;
    float _targetValue = 0;
    Engine::Ref<Engine::SkinnedMeshRenderer> _target;
    // Written by Activate and read at each update.
    float _startValue = 0;
};

} // namespace Tavrin::Tweening::Runtime
