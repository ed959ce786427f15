#pragma once

#include <vector>

#include "Engine/Curves/BezierPathComponent.h"
#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// Follows an authored Bezier path. Its jump events are authored with it, at points in the path's own
// space; without a jump start and a jump ending it cannot carry the player between sections, and a
// section that uses it is reported when the level loads.
class PathTransition : public TransitionImplBase {
public:
    // An event where the path passes a point, given in the path object's space.
    struct Event {
        Engine::Vector3 _localPosition{0};
        TransitionEventType _type = TransitionEventType::Undefined;
    };

    static void Reflect(Engine::TypeBuilder<PathTransition>& type);

    Engine::BezierPathComponent* Path() const { return _path.Get(); }
    bool Valid() const override { return static_cast<bool>(_path); }
    Engine::Bounds Bounds() const override;
    void FillPathData(const Engine::Transform& target, std::vector<Engine::Vector3>& points,
                      std::vector<PositionEventDefinition>& events) const override;

    void SetPath(Engine::BezierPathComponent* path) { _path.Reset(path); }
    void SetEvents(std::vector<Event> events) { _events = std::move(events); }

private:
    Engine::Ref<Engine::BezierPathComponent> _path;
    std::vector<Event> _events;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
