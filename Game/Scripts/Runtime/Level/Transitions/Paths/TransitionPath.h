#pragma once

#include <memory>
#include <vector>

#include "Engine/Curves/VertexPath.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/PositionEventDefinition.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TimeEventDefinition.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// The path of one section transition or finish run, with the timed events still to come. One is made
// per transition; whatever moves along it reports the time reached through UpdateEvents. Made shared,
// listeners can tell whether it still exists.
class TransitionPath : public std::enable_shared_from_this<TransitionPath> {
public:
    using EventCallback = Tavrin::Core::Runtime::MulticastEvent<const TimeEventDefinition&>;

    TransitionPath(Engine::VertexPath path, std::vector<TimeEventDefinition> events);
    // Each event at the path's time closest to its position, in list order.
    TransitionPath(Engine::VertexPath path, const std::vector<PositionEventDefinition>& events);
    TransitionPath(const TransitionPath&) = delete;
    TransitionPath& operator=(const TransitionPath&) = delete;

    const Engine::VertexPath& Path() const { return _path; }
    const std::vector<TimeEventDefinition>& Events() const { return _events; }

    // The first remaining event of the type; false (with the empty record) when there is none.
    bool TryGetEvent(TransitionEventType type, TimeEventDefinition& definition) const;
    // Raises every remaining event at or before t and drops it, walking from the last listed to the
    // first, so that each fires once and events passed together fire last-listed first.
    void UpdateEvents(float t);

    // Raised once for every timed event the mover passes.
    EventCallback EventInvoked;

private:
    Engine::VertexPath _path;
    std::vector<TimeEventDefinition> _events;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
