/*
 * Hands an authored Bezier curve to the path builder as control points, plus jump events placed by
 * position. The target's position comes first, so the route starts where the target stands and
 * joins the curve from there. Reflection exposes the curve and its events as fields.
 */
#include "Game/Scripts/Runtime/Level/Transitions/PathTransition.h"

namespace Game::Scripts::Runtime::Level::Transitions {

ENGINE_REFLECT(TransitionEventType) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.TransitionEventType")
        .Value("Undefined", TransitionEventType::Undefined)
        .Value("JumpStarted", TransitionEventType::JumpStarted)
        .Value("JumpEnding", TransitionEventType::JumpEnding)
        .Value("JumpEnded", TransitionEventType::JumpEnded);
}

ENGINE_REFLECT(PathTransition::Event) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.PathTransition.Event")
        .Field("_localPosition", &PathTransition::Event::_localPosition)
        .Field("_type", &PathTransition::Event::_type);
}

void PathTransition::Reflect(Engine::TypeBuilder<PathTransition>& type) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.PathTransition")
        .Module("Game.Scripts.Runtime")
        .Base<TransitionImplBase>()
        .Field("_path", &PathTransition::_path)
        .Field("_events", &PathTransition::_events);
}
ENGINE_REFLECT_MEMBER(PathTransition);

Engine::Bounds PathTransition::Bounds() const {
    return _path ? _path->GetBounds() : Engine::Bounds{};
}

void PathTransition::FillPathData(const Engine::Transform& target, std::vector<Engine::Vector3>& points,
                                  std::vector<PositionEventDefinition>& events) const {
    points.push_back(target.Position());
    const Engine::BezierPathComponent* path = _path.Get();
    // With no path, the target's position stays the only point added and no event is listed.
    if (!path) {
        return;
    }
    points.push_back(path->StartPoint());
    const Engine::Transform& space = path->GetTransform();
    // The curve's points and the events are authored in the path object's space, so both go
    // through its transform; moving that object moves them together.
    for (const Engine::Vector3& local : path->Points()) {
        points.push_back(space.TransformPoint(local));
    }
    for (const Event& e : _events) {
        events.push_back({space.TransformPoint(e._localPosition), e._type});
    }
}

} // namespace Game::Scripts::Runtime::Level::Transitions
