#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TimelineModule.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(TimelineModule::EventDefinition) {
    type.Name("Tavrin.Tweening.Runtime.TimelineModule.EventDefinition")
        .Module("Tavrin.Tweening.Runtime")
        .Field("time", &TimelineModule::EventDefinition::time);
}
void TimelineModule::Timeline::Reflect(Engine::TypeBuilder<Timeline>& type) {
    type.Name("Tavrin.Tweening.Runtime.TimelineModule.Timeline")
        .Module("Tavrin.Tweening.Runtime")
        .Field("_events", &Timeline::_events);
}
ENGINE_REFLECT_MEMBER(TimelineModule::Timeline);

void TimelineModule::Reflect(Engine::TypeBuilder<TimelineModule>& type) {
    type.Name("Tavrin.Tweening.Runtime.TimelineModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_timeline", &TimelineModule::_timeline);
}
ENGINE_REFLECT_MEMBER(TimelineModule);

TimelineModule* TimelineModule::Get(std::vector<EventDefinition> timelineEvents) {
    return Get(Timeline(std::move(timelineEvents)));
}

TimelineModule* TimelineModule::Get(Timeline timeline) {
    TimelineModule* module = GetInstance();
    module->_timeline = std::move(timeline);
    return module;
}

void TimelineModule::Activate() {
    _eventsQueue.clear();
    for (std::size_t i = 0; i < _timeline.size(); ++i) {
        _eventsQueue.push_back(i);
    }
}

void TimelineModule::OnUpdate(float) {
    const Tween* tween = GetTween();
    if (!tween) {
        return;
    }
    const float progress = tween->RawProgress();
    // From the last queued event back to the first; a response may re-enter (a reset of the tween
    // updates the modules again), so the queue is re-read after every call.
    for (std::size_t i = _eventsQueue.size(); i-- > 0;) {
        if (i >= _eventsQueue.size()) {
            i = _eventsQueue.size();
            continue;
        }
        const std::size_t index = _eventsQueue[i];
        if (index >= _timeline.size()) {
            return;
        }
        if (_timeline.Events()[index].time > progress) {
            continue;
        }
        _eventsQueue.erase(_eventsQueue.begin() + static_cast<std::ptrdiff_t>(i));
        // A copy: the response may end the tween and so reset this module.
        const Engine::Signal<> response = _timeline.Events()[index].response;
        response();
        if (GetTween() != tween) {
            return; // released or bound anew by the response
        }
    }
}

void TimelineModule::CopyValuesTo(TimelineModule& to) const {
    to._timeline = _timeline;
}

} // namespace Tavrin::Tweening::Runtime
