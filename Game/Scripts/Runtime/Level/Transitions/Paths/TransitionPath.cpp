/*
 * Turns positioned events into times along a sampled path and raises them as a mover reports
 * progress. UpdateEvents shrinks the list, so TryGetEvent finds only events still to come. Times
 * are fixed at construction.
 */
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"

#include <algorithm>
#include <utility>

namespace Game::Scripts::Runtime::Level::Transitions {

TransitionPath::TransitionPath(Engine::VertexPath path, std::vector<TimeEventDefinition> events)
    : _path(std::move(path)), _events(std::move(events)) {}

TransitionPath::TransitionPath(Engine::VertexPath path, const std::vector<PositionEventDefinition>& events)
    : _path(std::move(path)) {
    _events.reserve(events.size());
    for (const PositionEventDefinition& e : events) {
        _events.push_back({_path.GetClosestTimeOnPath(e.WorldPosition), e.Type});
    }
}

bool TransitionPath::TryGetEvent(TransitionEventType type, TimeEventDefinition& definition) const {
    definition = {};
    for (const TimeEventDefinition& e : _events) {
        if (e.Type == type) {
            definition = e;
            break;
        }
    }
    // An event listed as Undefined counts as not found, since the emptied record has that type
    // too.
    return definition.Type != TransitionEventType::Undefined;
}

void TransitionPath::UpdateEvents(float t) {
    // Clamped each step: a listener may move the path on itself.
    for (std::size_t i = _events.size(); i > 0; i = std::min(i - 1, _events.size())) {
        if (_events[i - 1].TimeAtPath > t) {
            continue;
        }
        // Dropped before raising, so a listener that reads the path sees it gone.
        const TimeEventDefinition passed = _events[i - 1];
        // With listed times 0.2, 0.5 and 0.9 and t = 0.6, the 0.9 event stays while 0.5 and then
        // 0.2 are raised.
        _events.erase(_events.begin() + static_cast<std::ptrdiff_t>(i - 1));
        EventInvoked.Raise(passed);
    }
}

} // namespace Game::Scripts::Runtime::Level::Transitions
