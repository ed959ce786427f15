#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/PositionEventDefinition.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// Builds the points and position events of a section transition's path; kept by the transition and
// authored by type name.
class TransitionImplBase : public Engine::Reflectable {
public:
    static void Reflect(Engine::TypeBuilder<TransitionImplBase>& type);

    /// Path units per second.
    float Speed() const { return _speed; }
    Engine::Transform* EndPoint() const { return _endPoint.Get(); }

    virtual bool Valid() const = 0;
    virtual Engine::Bounds Bounds() const = 0;
    // Appends the points of the path from the target's pose (world space) and its position events.
    virtual void FillPathData(const Engine::Transform& target, std::vector<Engine::Vector3>& points,
                              std::vector<PositionEventDefinition>& events) const = 0;

    // Whether the path from the target's pose holds the jump start and jump ending the player needs.
    bool CarriesThePlayer(const Engine::Transform& target) const;

    // Settings, for content built in code.
    void SetSpeed(float speed) { _speed = speed; }
    void SetEndPoint(Engine::Transform* point) { _endPoint.Reset(point); }

protected:
    float _speed = 2;
    Engine::Ref<Engine::Transform> _endPoint;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
