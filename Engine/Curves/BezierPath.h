#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Curves/VertexPath.h"

namespace Engine {

class Transform;

// A smooth open path of cubic Bezier segments through anchor points, in the space of whoever owns it.
// The control points between the anchors are placed automatically, so the path passes through every
// anchor and bends smoothly at each. Neighbouring anchors that coincide count once: a repeated point
// makes no zero-length segment.
class BezierPath {
public:
    /// How far the automatic control points reach, as a fraction of the distance to the neighbour.
    static constexpr float DefaultControlSpacing = 0.3f;

    BezierPath() = default;
    explicit BezierPath(std::vector<Vector3> anchors, float controlSpacing = DefaultControlSpacing);

    const std::vector<Vector3>& Anchors() const { return m_anchors; }
    int SegmentCount() const { return m_anchors.size() < 2 ? 0 : static_cast<int>(m_anchors.size()) - 1; }
    // Anchor, control, control, anchor of one segment.
    std::array<Vector3, 4> Segment(int index) const;
    Vector3 Evaluate(int segment, float t) const;
    // The derivative along the segment (not normalised; zero where the segment stands still).
    Vector3 Derivative(int segment, float t) const;
    // The exact box around the curve; an empty box at the origin without anchors.
    Bounds GetBounds() const;

    // Samples the path into world points through the transform: a vertex is kept where the heading
    // has turned by more than maxAngleError degrees since the last one and it lies at least
    // minVertexSpacing from it; the ends are always kept.
    VertexPath ToVertexPath(const Matrix4& localToWorld, float maxAngleError, float minVertexSpacing) const;
    VertexPath ToVertexPath(const Transform& space, float maxAngleError, float minVertexSpacing) const;

private:
    void PlaceControls();

    std::vector<Vector3> m_anchors;
    // Two per segment: the one after its start anchor and the one before its end anchor.
    std::vector<Vector3> m_controls;
    float m_controlSpacing = DefaultControlSpacing;
};

} // namespace Engine
