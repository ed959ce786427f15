/*
 * Shows a model value between a minimum and a maximum as the fill of an image or slider, moving
 * smoothly to new values. UpdateTargetValue() turns the model value into a 0..1 target for the
 * lerper; the lerper advances in OnUpdate(), and its Changed event calls Draw(). The lerper is
 * made in OnCreate() when the application is playing and dropped in OnDestroy(), so the methods
 * that feed it test for it first.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"

namespace Tavrin::MVVM::Runtime {

// Starts from the value now shown, so a new target in mid-movement restarts the curve from there.
// Update(0) then redraws at the start of the curve.
void ProgressBarApplicator::Lerper::SetTargetValue(float v) {
    _start = _current;
    _elapsedTime = 0;
    _target = v;
    Update(0);
    // With a zero smoothTime Update() returns at once, so the jump and the redraw happen here.
    if (!(_lerpSettings->smoothTime > 0)) {
        _current = v;
        Changed.Raise();
    }
}

void ProgressBarApplicator::Lerper::SetValueImmediate(float v) {
    SetTargetValue(v);
    _current = v;
    // Marks the movement as finished, so the next Update() does not pull the value back onto the
    // curve.
    _elapsedTime = _lerpSettings->smoothTime;
    Changed.Raise();
}

void ProgressBarApplicator::Lerper::Update(float delta) {
    const float smooth = _lerpSettings->smoothTime;
    // A finished movement raises no Changed, so an idle bar is not redrawn.
    if (_elapsedTime >= smooth) {
        return;
    }
    _elapsedTime += delta;
    const float a = _lerpSettings->Progress(_elapsedTime);
    // From 0.2 to 0.8 in 0.5 seconds with the linear curve, 0.25 seconds gives 0.2 + 0.6 * 0.5 =
    // 0.5. Progress() stays within 0..1, so a long last frame cannot overshoot.
    _current = _start + (_target - _start) * a;
    Changed.Raise();
}

ProgressBarApplicator::ProgressBarApplicator()
    : _gradient(
          {{Engine::Color(1, 0, 0), 0.0f}, {Engine::Color(0, 1, 0), 0.2f}, {Engine::Color(0, 1, 0), 1.0f}},
          {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

void ProgressBarApplicator::OnCreate() {
    if (Engine::Platform::IsPlaying()) {
        // The lerper keeps a pointer to the settings, so edits to them apply to a movement under
        // way.
        _lerper = std::make_unique<Lerper>(&_lerpSettings);
        _lerper->Changed.Subscribe<&ProgressBarApplicator::Draw>(this);
    }
}

void ProgressBarApplicator::OnDestroy() {
    _lerper.reset();
}

void ProgressBarApplicator::SetProgress(float progress, bool immediate) {
    // NaN is rejected before the clamp, which would let it through; infinities pass and end up as
    // 0 or 1.
    if (!_lerper || !IsNumber(progress)) {
        return;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (immediate) {
        _lerper->SetValueImmediate(progress);
    } else {
        _lerper->SetTargetValue(progress);
    }
}

MemberReferences ProgressBarApplicator::GetUsedMembers() {
    MemberReferences out;
    if (_value.HasReference()) {
        out.push_back(BindingUtil::GetReference(&_value));
    }
    if (ValueProviderValid(_minValue)) {
        out.push_back(BindingUtil::GetReference(&_minValue));
    }
    if (ValueProviderValid(_maxValue)) {
        out.push_back(BindingUtil::GetReference(&_maxValue));
    }
    return out;
}

void ProgressBarApplicator::AfterModelBinded() {
    Subscribe();
    UpdateTargetValue();
}

void ProgressBarApplicator::OnEnabled() {
    if (!Engine::Platform::IsPlaying() || !_lerper) {
        return;
    }
    Subscribe();
    UpdateTargetValue();
    // Jumps to the current target, so a bar shown again does not animate the changes missed while
    // it was disabled.
    SetProgress(_lerper->TargetValue(), true);
}

void ProgressBarApplicator::OnDisabled() {
    if (Engine::Platform::IsPlaying()) {
        Unsubscribe();
    }
}

void ProgressBarApplicator::OnUpdate() {
    if (_lerper) {
        _lerper->Update(_lerpSettings.ignoreTimescale ? Engine::Time::UnscaledDelta()
                                                      : Engine::Time::Delta());
    }
}

void ProgressBarApplicator::Subscribe() {
    if (_value.HasReference()) {
        _value.ValueChanged().Subscribe<&ProgressBarApplicator::OnValueChanged>(this);
    }
    if (ValueProviderValid(_minValue)) {
        _minValue.ValueChanged().Subscribe<&ProgressBarApplicator::OnValueChanged>(this);
    }
    if (ValueProviderValid(_maxValue)) {
        _maxValue.ValueChanged().Subscribe<&ProgressBarApplicator::OnValueChanged>(this);
    }
}

// Must mirror Subscribe(): a condition changed in one of them alone could leave a handler
// attached.
void ProgressBarApplicator::Unsubscribe() {
    if (_value.HasReference()) {
        _value.ValueChanged().Unsubscribe<&ProgressBarApplicator::OnValueChanged>(this);
    }
    if (ValueProviderValid(_minValue)) {
        _minValue.ValueChanged().Unsubscribe<&ProgressBarApplicator::OnValueChanged>(this);
    }
    if (ValueProviderValid(_maxValue)) {
        _maxValue.ValueChanged().Unsubscribe<&ProgressBarApplicator::OnValueChanged>(this);
    }
}

void ProgressBarApplicator::UpdateTargetValue() {
    if (!_value.HasReference() || !_lerper) {
        return;
    }
    const float min = _minValue.Value();
    const float max = _maxValue.Value();
    const float v = _value.Value();
    float target = 0;
    // Equal limits give 0 and avoid a division by zero. Otherwise 30 between 20 and 70 gives 10 /
    // 50 = 0.2. A minimum above the maximum reverses the bar: 25 between 100 and 0 gives 0.75.
    if (min != max) {
        const float t = (v - min) / (max - min);
        if (!IsNumber(t)) {
            return;
        }
        target = std::clamp(t, 0.0f, 1.0f);
    }
    _lerper->SetTargetValue(target);
}

bool ProgressBarApplicator::IsNumber(float progress) const {
    if (!std::isnan(progress)) {
        return true;
    }
    // A NaN would reach the slider and stay there; the last good value is the better picture.
    Engine::Log::Warning(
        fmt::format("{0}: the progress is not a number; the bar keeps its value", ToString()));
    return false;
}

void ProgressBarApplicator::Draw() {
    const float current = _lerper->Current();
    switch (_mode) {
    case Mode::ImageFill:
        if (auto* image = _image.Get()) {
            image->SetFillAmount(current);
        }
        break;
    case Mode::Slider:
        if (auto* slider = _slider.Get()) {
            // The range is set before the value, so the fraction is placed in 0..1 whatever range
            // the slider had.
            slider->SetMinValue(0);
            slider->SetMaxValue(1);
            slider->SetValue(current);
        }
        break;
    default:
        throw Engine::OutOfRangeError(
            "Specified argument was out of the range of valid values. (Parameter 'mode')");
    }
    // The colour follows the eased value being drawn, not the target, and is set even if the image
    // or slider is missing.
    if (_lerpColor) {
        if (auto* graphic = _targetGraphic.Get()) {
            graphic->SetColor(_gradient.Evaluate(current));
        }
    }
}

ENGINE_REFLECT(ProgressBarApplicator::Mode) {
    type.Name("Tavrin.MVVM.Runtime.ProgressBarApplicator.Mode")
        .Value("Slider", ProgressBarApplicator::Mode::Slider)
        .Value("ImageFill", ProgressBarApplicator::Mode::ImageFill);
}

ENGINE_REFLECT(ProgressBarApplicator) {
    using P = ProgressBarApplicator;
    type.Name("Tavrin.MVVM.Runtime.ProgressBarApplicator")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelApplicator>()
        .Field("_mode", &P::_mode)
        .Field("_slider", &P::_slider)
        .Field("_image", &P::_image)
        .Field("_value", &P::_value)
        .Field("_minValue", &P::_minValue)
        .Field("_maxValue", &P::_maxValue)
        .Field("_lerpColor", &P::_lerpColor)
        .Field("_targetGraphic", &P::_targetGraphic)
        .Field("_gradient", &P::_gradient)
        .Field("_lerpSettings", &P::_lerpSettings);
}

} // namespace Tavrin::MVVM::Runtime
