/*
 * Registers the settings that path builders share, and tests a builder's path by laying it once
 * and searching the events it reports.
 */
#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

#include <algorithm>

namespace Game::Scripts::Runtime::Level::Transitions {

void TransitionImplBase::Reflect(Engine::TypeBuilder<TransitionImplBase>& type) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.TransitionImplBase")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Reflectable>()
        .Field("_speed", &TransitionImplBase::_speed)
        .Field("_endPoint", &TransitionImplBase::_endPoint);
}
ENGINE_REFLECT_MEMBER(TransitionImplBase);

// Runs the derived FillPathData into throwaway lists, so the answer holds for this one pose and
// costs a full path build. Only the presence of the two events counts, not their order or
// position, and a path without JumpEnded still passes.
bool TransitionImplBase::CarriesThePlayer(const Engine::Transform& target) const {
    std::vector<Engine::Vector3> points;
    std::vector<PositionEventDefinition> events;
    FillPathData(target, points, events);
    auto has = [&events](TransitionEventType type) {
        return std::any_of(events.begin(), events.end(),
                           [type](const PositionEventDefinition& e) { return e.Type == type; });
    };
    return has(TransitionEventType::JumpStarted) && has(TransitionEventType::JumpEnding);
}

} // namespace Game::Scripts::Runtime::Level::Transitions
