#pragma once

#include "Engine/Curves/BezierPathComponent.h"
#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// Follows an authored Bezier path. It places no jump events, so it cannot carry the player between
// sections; a section that uses it is reported when the level loads.
class PathTransition : public TransitionImplBase {
public:
    static void Reflect(Engine::TypeBuilder<PathTransition>& type);

    Engine::BezierPathComponent* Path() const { return _path.Get(); }
    bool Valid() const override { return static_cast<bool>(_path); }
    Engine::Bounds Bounds() const override;
    void FillPathData(const Engine::Transform& target, std::vector<Engine::Vector3>& points,
                      std::vector<PositionEventDefinition>& events) const override;

    void SetPath(Engine::BezierPathComponent* path) { _path.Reset(path); }

private:
    Engine::Ref<Engine::BezierPathComponent> _path;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
