/*
 * Lays out a jump as a list of world points plus three events placed on them. The arc is a
 * quadratic curve evaluated by GetPositionBetweenTwoPoints, which the bounds, the path points and
 * the event positions all go through, so they agree with each other. Both end transforms are read
 * at each call, so moving one changes the next result. The control point formula appears in the
 * evaluation and again in Bounds(), and the two must stay the same.
 */
#include "Game/Scripts/Runtime/Level/Transitions/TwoPointTransition.h"

#include <algorithm>
#include <cmath>

namespace Game::Scripts::Runtime::Level::Transitions {

namespace {
constexpr float Epsilon = 0.00001f;

// Degrees from one direction to another about an axis, signed by the turn's sense about it.
float SignedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 axis) {
    const float lengths = glm::length(from) * glm::length(to);
    // A zero vector has no direction, and dividing by its length would give NaN. FillPathData
    // passes one when the player already stands on the start point.
    if (lengths <= 1e-15f) {
        return 0;
    }
    // Rounding can push the ratio slightly past 1, where acos returns NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}
} // namespace

void TwoPointTransition::Reflect(Engine::TypeBuilder<TwoPointTransition>& type) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.TwoPointTransition")
        .Module("Game.Scripts.Runtime")
        .Base<TransitionImplBase>()
        .Field("_startPoint", &TwoPointTransition::_startPoint)
        .Field("_jumpEndPosition", &TwoPointTransition::_jumpEndPosition)
        .Field("_parabolaHeightMult", &TwoPointTransition::_parabolaHeightMult)
        .Field("_pathSegments", &TwoPointTransition::_pathSegments);
}
ENGINE_REFLECT_MEMBER(TwoPointTransition);

bool TwoPointTransition::Valid() const {
    return _startPoint && _endPoint;
}

Engine::Vector3 TwoPointTransition::GetPositionBetweenTwoPoints(float t) const {
    if (!Valid()) {
        return Engine::Vector3{0};
    }
    const Engine::Vector3 a = _startPoint->Position();
    const Engine::Vector3 b = _endPoint->Position();
    const Engine::Vector3 c =
        (a + b) * 0.5f + Engine::Vectors::Up * (glm::length(a - b) * _parabolaHeightMult);
    // The curve reaches only half the control point's height: with points 4 apart on level ground
    // and a multiplier of 0.5, the control point is 2 up and the arc peaks at 1.
    t = glm::clamp(t, 0.0f, 1.0f);
    return glm::mix(glm::mix(a, c, t), glm::mix(c, b, t), t);
}

Engine::Bounds TwoPointTransition::Bounds() const {
    if (!Valid()) {
        return {};
    }
    const Engine::Vector3 a = GetPositionBetweenTwoPoints(0);
    const Engine::Vector3 b = GetPositionBetweenTwoPoints(1);
    Engine::Bounds bounds;
    bounds.SetMinMax(glm::min(a, b), glm::max(a, b));
    // Each axis of a quadratic arc turns at most once, where its derivative is zero.
    const Engine::Vector3 c =
        (a + b) * 0.5f + Engine::Vectors::Up * (glm::length(a - b) * _parabolaHeightMult);
    // For that same arc the vertical axis gives a denominator of 0 - 2*2 + 0 = -4 and t = (0 - 2)
    // / -4 = 0.5, so the peak is added. An axis with a denominator near zero runs evenly from a to
    // b, and the two ends already cover it.
    for (int axis = 0; axis < 3; ++axis) {
        const float denominator = a[axis] - 2 * c[axis] + b[axis];
        if (std::abs(denominator) > 1e-9f) {
            const float t = (a[axis] - c[axis]) / denominator;
            if (t > 0 && t < 1) {
                bounds.Encapsulate(GetPositionBetweenTwoPoints(t));
            }
        }
    }
    return bounds;
}

void TwoPointTransition::FillPathData(const Engine::Transform& target, std::vector<Engine::Vector3>& points,
                                      std::vector<PositionEventDefinition>& events) const {
    // Needs both points set: without them each arc position is the world origin, and the path
    // would lead there.
    const Engine::Vector3 p = target.Position();
    points.push_back(p);
    const Engine::Vector3 s = GetPositionBetweenTwoPoints(0);
    const float distance = glm::length(s - p);
    const Engine::Vector3 dir = distance <= Epsilon ? Engine::Vector3{0} : (s - p) / distance;
    const float angle = SignedAngle(target.Forward(), dir, Engine::Vectors::Up);
    // With up on Y, a player facing +Z and a start point 4 away along +X, the angle is 90 and side
    // is -Z. The factor 4 * 90 * -0.005 = -1.8 then puts the middle point 2 along X and 1.8 along
    // +Z, on the side the player faces.
    Engine::Vector3 side = glm::cross(target.Up(), dir);
    const float sideLength = glm::length(side);
    side = sideLength <= Epsilon ? Engine::Vector3{0} : side / sideLength;
    // The approach bows to the side the player has to turn to, the more the further it turns.
    points.push_back(p + (s - p) * 0.5f + side * (distance * angle * -0.005f));
    points.push_back(s);
    // The lower limit keeps the step's division away from zero.
    const int segments = std::clamp(_pathSegments, 1, 128);
    const float step = 1.0f / static_cast<float>(segments);
    float t = 0;
    // Both ends are sampled, so 16 segments give 17 points. Rounding in the summed t cannot
    // overshoot the end point, since the evaluation clamps it.
    for (int i = 0; i <= segments; ++i, t += step) {
        points.push_back(GetPositionBetweenTwoPoints(t));
    }
    events.push_back({s, TransitionEventType::JumpStarted});
    events.push_back({GetPositionBetweenTwoPoints(_jumpEndPosition), TransitionEventType::JumpEnding});
    events.push_back({GetPositionBetweenTwoPoints(1), TransitionEventType::JumpEnded});
}

} // namespace Game::Scripts::Runtime::Level::Transitions
