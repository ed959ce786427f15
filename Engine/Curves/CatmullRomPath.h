#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Space.h"

namespace Engine {

template <typename T>
class TypeBuilder;

// One point of a path: where it is and which way the path runs there (unit length).
struct PathPoint {
    Vector3 position{0};
    Vector3 direction{0, 0, 1};
};

// A smooth path through control points given in the object's local space (a Catmull-Rom spline:
// it passes through every point). Points are found by normalised distance along the path, so a
// tween moving through 0..1 travels at an even speed whatever the spacing of the points.
class CatmullRomPath : public Component {
public:
    static void Reflect(TypeBuilder<CatmullRomPath>& type);

    const std::vector<Vector3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector3> points);
    bool Closed() const { return m_closed; }
    void SetClosed(bool closed);

    // The point at distance t (0..1, clamped) of the path's length. In world space the length is
    // measured in world units, so a scaled object keeps the even speed. Without points: the
    // object's own position, running along its forward axis.
    PathPoint GetPoint(float normalizedDistance, Space space = Space::World) const;
    float Length(Space space = Space::World) const;

private:
    struct Table {
        Matrix4 matrix{1};
        std::vector<float> lengths; // cumulative, one per sample, first 0
        bool valid = false;
    };
    int SegmentCount() const;
    Vector3 Control(int index) const;
    // Position and derivative of segment s at local parameter u, in local space.
    void Evaluate(int segment, float u, Vector3& position, Vector3& derivative) const;
    const Table& TableFor(Space space) const;

    std::vector<Vector3> m_points;
    bool m_closed = false;
    mutable Table m_local;
    mutable Table m_world;
};

} // namespace Engine
