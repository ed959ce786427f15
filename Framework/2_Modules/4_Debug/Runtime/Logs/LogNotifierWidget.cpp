/*
 * Flashes a tint over the whole screen by running a routine on a component given by the caller.
 * Notify stops the flash in progress and starts a new one, so at most one runs per widget. The
 * routine holds the widget weakly and ends by itself once the widget is gone.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogNotifierWidget.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

namespace {
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    // Keeps t within the two colors, even when an easing curve overshoots 0 to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

LogNotifierWidget::LogNotifierWidget() {
    SetName("LogNotifierWidget");
    SetPickingMode(PickingMode::Ignore);
    Style().SetWidth(Length::Percent(100));
    Style().SetHeight(Length::Percent(100));
    SetBackgroundTint(Engine::Color::Clear());
}

LogNotifierWidget::~LogNotifierWidget() {
    Stop();
}

bool LogNotifierWidget::IsFlashing() const {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    return rt && !_animation.IsNone() && rt->IsRoutineRunning(_animation);
}

void LogNotifierWidget::Stop() {
    // The routine is stopped through the component that started it, so the runner is kept along
    // with the handle.
    if (Engine::Component* runner = _runner.Get(); runner && !_animation.IsNone()) {
        runner->StopRoutine(_animation);
    }
    _runner.Reset();
    _animation = {};
}

void LogNotifierWidget::Notify(Engine::Component* runner, const NotifierAnimationData& data) {
    Stop();
    if (!runner) {
        return;
    }
    _runner.Reset(runner);
    _animation =
        runner->StartRoutine(Flash(std::static_pointer_cast<LogNotifierWidget>(shared_from_this()), data));
}

Engine::Routine LogNotifierWidget::Flash(std::weak_ptr<LogNotifierWidget> self, NotifierAnimationData data) {
    float elapsed = 0;
    for (;;) {
        {
            // This strong pointer lives only inside the block; held across the wait, it would keep
            // the widget alive until the flash ended.
            auto widget = self.lock();
            if (!widget) {
                co_return;
            }
            // With a duration of 1, an elapsed time of 1.02 clamps to 1, so the last frame lands
            // on the curve's end. A duration of zero goes straight to the end.
            const float t = data.Duration > 0 ? std::clamp(elapsed / data.Duration, 0.0f, 1.0f) : 1.0f;
            widget->SetBackgroundTint(Lerp(data.FromColor, data.TargetColor, data.Ease.Evaluate(t)));
        }
        // Tested after painting, so the final tint is set before the loop ends.
        if (elapsed >= data.Duration) {
            break;
        }
        co_await Engine::Wait::EndOfFrame();
        elapsed += Engine::Time::Delta();
    }
    if (auto widget = self.lock()) {
        widget->_runner.Reset();
        widget->_animation = {};
    }
}

} // namespace Tavrin::Core::Runtime::Debugging
