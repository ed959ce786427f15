#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// A path sampled into world points, walked by time 0..1 along its length (the form a smooth path
// takes once it is baked for moving along). Times outside 0..1 stop at the ends.
class VertexPath {
public:
    VertexPath() = default;
    // Repeated neighbouring points are dropped; a single point is a path of length 0.
    explicit VertexPath(std::vector<Vector3> points);
    // With the curve's own direction at each point (unit length, or zero where it has none), so the
    // direction turns smoothly between points instead of by segment.
    VertexPath(std::vector<Vector3> points, std::vector<Vector3> tangents);

    const std::vector<Vector3>& Points() const { return m_points; }
    float Length() const { return m_length; }
    bool Empty() const { return m_points.empty(); }

    Vector3 GetPointAtTime(float t) const;
    // The unit direction of travel at t; the forward axis for a path of length 0.
    Vector3 GetDirection(float t) const;
    Vector3 StartPoint() const { return GetPointAtTime(0); }
    Vector3 EndPoint() const { return GetPointAtTime(1); }
    // The time of the path's point nearest to a point (0 for a path of length 0).
    float GetClosestTimeOnPath(Vector3 point) const;
    // The box around the points; an empty box at the origin for an empty path.
    Bounds GetBounds() const;

private:
    // The segment under t and the fraction along it.
    void Locate(float t, std::size_t& segment, float& fraction) const;

    std::vector<Vector3> m_points;
    std::vector<Vector3> m_tangents; // empty, or one per point
    std::vector<float> m_cumulative; // distance from the start to each point
    float m_length = 0;
};

} // namespace Engine
