#pragma once

#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

namespace Game::Scripts::Runtime::Level::Transitions {

// A jump from a start point to the end point: a bent approach from wherever the player stands to the
// start point, then a raised quadratic arc to the end point.
class TwoPointTransition : public TransitionImplBase {
public:
    static void Reflect(Engine::TypeBuilder<TwoPointTransition>& type);

    Engine::Transform* StartPoint() const { return _startPoint.Get(); }
    bool Valid() const override;
    Engine::Bounds Bounds() const override;
    void FillPathData(const Engine::Transform& target, std::vector<Engine::Vector3>& points,
                      std::vector<PositionEventDefinition>& events) const override;
    // The arc at t (clamped to 0..1); zero while a point is missing.
    Engine::Vector3 GetPositionBetweenTwoPoints(float t) const;

    // Settings, for content built in code.
    void SetStartPoint(Engine::Transform* point) { _startPoint.Reset(point); }
    void SetJumpEndPosition(float t) { _jumpEndPosition = t; }
    void SetParabolaHeightMult(float mult) { _parabolaHeightMult = mult; }
    void SetPathSegments(int segments) { _pathSegments = segments; }

private:
    Engine::Ref<Engine::Transform> _startPoint;
    /// Where along the arc (0..1) the landing begins.
    float _jumpEndPosition = 0.8f;
    /// Height of the arc's control point over the middle, per unit of distance between the points.
    float _parabolaHeightMult = 0.5f;
    /// Points along the arc (1..128).
    int _pathSegments = 16;
};

} // namespace Game::Scripts::Runtime::Level::Transitions
