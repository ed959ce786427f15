/*
 * Shows a bound float as progress on a slider or an image fill, with a Lerper holding the eased
 * value between updates. A change of a subscribed property reaches OnValueChanged, which hands
 * over to UpdateTargetValue; Progress reads the Lerper's current value, so it can lag behind the
 * target. BeforeModelBinded drops the subscriptions before another model takes over.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Curves/Gradient.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/DataModelApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

namespace Tavrin::MVVM::Runtime {

// Shows a model value between a minimum and a maximum on a slider or an image fill, eased.
class ProgressBarApplicator : public DataModelApplicator {
public:
    enum class Mode : std::int32_t { Slider = 0, ImageFill = 1 };

    // Eases the shown value toward its target.
    class Lerper {
    public:
        explicit Lerper(const LerpSettings* settings) : _lerpSettings(settings) {}
        float TargetValue() const { return _target; }
        void SetTargetValue(float v);
        void SetValueImmediate(float v);
        void Update(float delta);
        float Current() const { return _current; }
        Core::Runtime::MulticastEvent<> Changed;

    private:
        float _start = 0, _target = 0, _elapsedTime = 0;
        // Not owned: the settings must outlive the Lerper, as _lerpSettings of the applicator does
        // for the Lerper it holds.
        const LerpSettings* _lerpSettings;
        float _current = 0;
    };

    ProgressBarApplicator();

    // Reads 0 as long as no Lerper exists, so it may be called at any time.
    float Progress() const { return _lerper ? _lerper->Current() : 0.0f; }
    // Clamped into [0, 1]; NaN is refused with a warning and the bar keeps its value.
    void SetProgress(float progress, bool immediate);

    void BeforeModelBinded() override { Unsubscribe(); }
    MemberReferences GetUsedMembers() override;
    void AfterModelBinded() override;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Mode _mode = Mode::Slider;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Image> _image;
    Property<float> _value;
    ValueProvider<float> _minValue{0.0f};
    ValueProvider<float> _maxValue{1.0f};
    bool _lerpColor = false;
    Engine::Ref<Engine::Graphic> _targetGraphic;
    Engine::Gradient _gradient;
    LerpSettings _lerpSettings;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Only a provider in property mode that has a reference counts; one holding a constant, such
    // as the default 0 or 1, does not. The mode is tested first, so TypedProperty is not touched
    // in constant mode.
    static bool ValueProviderValid(const ValueProvider<float>& p) {
        return p.InPropertyMode() && p.TypedProperty().HasReference();
    }
    void Subscribe();
    void Unsubscribe();
    void UpdateTargetValue();
    // False, with a warning, for NaN.
    bool IsNumber(float progress) const;
    void Draw();
    // Both arguments are ignored, so the handler fits any float property that moves the target.
    void OnValueChanged(float, float) { UpdateTargetValue(); }

    std::unique_ptr<Lerper> _lerper;
};

} // namespace Tavrin::MVVM::Runtime
