#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Raises events at points of a tween's run (by its raw progress, 0..1), each once per activation.
class TimelineModule final : public TweenModule<TimelineModule> {
public:
    struct EventDefinition {
        /// Raw progress (0..1) at which the event fires.
        float time = 0;
        /// What is called then. Listeners are code, so they are not part of the stored form.
        Engine::Signal<> response;

        EventDefinition() = default;
        EventDefinition(float eventTime, std::function<void()> action) : time(eventTime) {
            response.Connect(std::move(action));
        }
        EventDefinition(std::pair<float, std::function<void()>> definition)
            : EventDefinition(definition.first, std::move(definition.second)) {}
    };

    class Timeline {
    public:
        Timeline() = default;
        explicit Timeline(std::vector<EventDefinition> events) : _events(std::move(events)) {}

        const std::vector<EventDefinition>& Events() const { return _events; }
        auto begin() const { return _events.begin(); }
        auto end() const { return _events.end(); }
        std::size_t size() const { return _events.size(); }

        static void Reflect(Engine::TypeBuilder<Timeline>& type);

    private:
        std::vector<EventDefinition> _events;
    };

    static TimelineModule* Get(std::vector<EventDefinition> timelineEvents);
    static TimelineModule* Get(Timeline timeline);

    bool RelativeValues() const override { return false; }
    // The progress given is ignored: events follow the tween's raw progress.
    void OnUpdate(float tweenProgress) override;

    const Timeline& GetTimeline() const { return _timeline; }
    std::size_t PendingCount() const { return _eventsQueue.size(); }

    static void Reflect(Engine::TypeBuilder<TimelineModule>& type);

protected:
    void Activate() override;
    void CopyValuesTo(TimelineModule& to) const override;

private:
    Timeline _timeline;
    // Indices into the timeline's events not fired yet, in timeline order.
    std::vector<std::size_t> _eventsQueue;
};

} // namespace Tavrin::Tweening::Runtime
