/*
 * Holds the settings of a local-scale tween and the start and end computed from them. All Get
 * overloads end in the one taking a pointer, which has no defaults and accepts a null target:
 * updates then do nothing.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/ScaleAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/Axis.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Scales a transform (its local scale) towards a scale, or by an added amount when relative.
class ScaleModule final : public TweenModule<ScaleModule> {
public:
    static constexpr bool RELATIVE_VALUES = false;
    static constexpr Axis CONSTRAINTS = Axis::None;

    static ScaleModule* Get(ScaleAggregator scale, Engine::Transform* target, bool relativeValues,
                            Axis constraints);
    static ScaleModule* Get(Engine::Transform& target, ScaleAggregator scale,
                            bool relativeValues = RELATIVE_VALUES, Axis constraints = CONSTRAINTS);
    static ScaleModule* Get(Engine::SceneObject& target, ScaleAggregator scale,
                            bool relativeValues = RELATIVE_VALUES, Axis constraints = CONSTRAINTS);

    bool RelativeValues() const override { return _relativeValues; }
    void OnUpdate(float tweenProgress) override;

    // Start and end are fixed by Activate, so before the first activation both still show their
    // initial values.
    Engine::Vector3 From() const { return _from; }
    Engine::Vector3 To() const { return _to; }

    static void Reflect(Engine::TypeBuilder<ScaleModule>& type);

protected:
    void Activate() override;
    void CopyValuesTo(ScaleModule& to) const override;

private:
    bool _relativeValues = RELATIVE_VALUES;
    Axis _axisConstraints = CONSTRAINTS;
    // The end scale, or the amount added to the start when _relativeValues is set.
    Engine::Vector3 _scale{1};
    Engine::Ref<Engine::Transform> _target;

    // Run-time values that are neither registered for reflection nor copied between modules.
    Engine::Vector3 _from{1};
    Engine::Vector3 _to{1};
};

} // namespace Tavrin::Tweening::Runtime
