#include "Engine/Curves/CatmullRomPath.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
// Enough for an even speed on the short paths levels use, without a table that costs to rebuild.
constexpr int SamplesPerSegment = 16;
constexpr float Epsilon = 1e-6f;
} // namespace

void CatmullRomPath::Reflect(TypeBuilder<CatmullRomPath>& type) {
    type.Name("Engine.CatmullRomPath")
        .Module("Engine")
        .Base<Component>()
        .Field("points", &CatmullRomPath::m_points)
        .Field("closed", &CatmullRomPath::m_closed);
}
ENGINE_REFLECT_MEMBER(CatmullRomPath);

void CatmullRomPath::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    m_local.valid = m_world.valid = false;
}

void CatmullRomPath::SetClosed(bool closed) {
    m_closed = closed;
    m_local.valid = m_world.valid = false;
}

int CatmullRomPath::SegmentCount() const {
    const int n = static_cast<int>(m_points.size());
    if (n < 2) {
        return 0;
    }
    return m_closed ? n : n - 1;
}

// Control points beyond the ends of an open path are mirrored, so the path starts and ends
// heading at its neighbours instead of stopping dead.
Vector3 CatmullRomPath::Control(int index) const {
    const int n = static_cast<int>(m_points.size());
    if (m_closed) {
        return m_points[static_cast<std::size_t>(((index % n) + n) % n)];
    }
    if (index < 0) {
        return 2.0f * m_points[0] - m_points[1];
    }
    if (index >= n) {
        return 2.0f * m_points[static_cast<std::size_t>(n - 1)] - m_points[static_cast<std::size_t>(n - 2)];
    }
    return m_points[static_cast<std::size_t>(index)];
}

void CatmullRomPath::Evaluate(int segment, float u, Vector3& position, Vector3& derivative) const {
    const Vector3 p0 = Control(segment - 1), p1 = Control(segment), p2 = Control(segment + 1),
                  p3 = Control(segment + 2);
    const float u2 = u * u, u3 = u2 * u;
    position = 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
    derivative = 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                         3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u2);
}

const CatmullRomPath::Table& CatmullRomPath::TableFor(Space space) const {
    Table& table = space == Space::World ? m_world : m_local;
    const Matrix4 matrix = space == Space::World ? GetTransform().LocalToWorld() : Matrix4(1);
    if (table.valid && table.matrix == matrix) {
        return table;
    }
    table.matrix = matrix;
    table.lengths.clear();
    const int segments = SegmentCount();
    table.lengths.reserve(static_cast<std::size_t>(segments * SamplesPerSegment + 1));
    table.lengths.push_back(0);
    Vector3 previous{0}, derivative{0};
    if (segments > 0) {
        Evaluate(0, 0, previous, derivative);
        previous = Vector3(matrix * Vector4(previous, 1));
    }
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= SamplesPerSegment; ++i) {
            Vector3 p;
            Evaluate(s, static_cast<float>(i) / SamplesPerSegment, p, derivative);
            p = Vector3(matrix * Vector4(p, 1));
            table.lengths.push_back(table.lengths.back() + glm::length(p - previous));
            previous = p;
        }
    }
    table.valid = true;
    return table;
}

float CatmullRomPath::Length(Space space) const {
    return TableFor(space).lengths.back();
}

PathPoint CatmullRomPath::GetPoint(float normalizedDistance, Space space) const {
    const Transform& transform = GetTransform();
    const bool world = space == Space::World;
    PathPoint point;
    if (m_points.empty()) {
        point.position = world ? transform.Position() : Vector3(0);
        point.direction = world ? transform.Forward() : Vectors::Forward;
        return point;
    }
    if (SegmentCount() == 0) {
        point.position = world ? transform.TransformPoint(m_points[0]) : m_points[0];
        point.direction = world ? transform.Forward() : Vectors::Forward;
        return point;
    }
    const float t = std::clamp(normalizedDistance, 0.0f, 1.0f);
    const Table& table = TableFor(space);
    const float total = table.lengths.back();
    // The sample interval holding the distance, then the parameter within it.
    float parameter;
    if (total <= Epsilon) {
        parameter = 0;
    } else {
        const float target = t * total;
        auto it = std::lower_bound(table.lengths.begin(), table.lengths.end(), target);
        const auto hi = static_cast<int>(std::clamp<std::ptrdiff_t>(
            it - table.lengths.begin(), 1, static_cast<std::ptrdiff_t>(table.lengths.size() - 1)));
        const float a = table.lengths[static_cast<std::size_t>(hi - 1)];
        const float b = table.lengths[static_cast<std::size_t>(hi)];
        const float f = b - a > Epsilon ? (target - a) / (b - a) : 0.0f;
        parameter = (static_cast<float>(hi - 1) + f) / SamplesPerSegment;
    }
    const int segments = SegmentCount();
    int segment = std::min(static_cast<int>(parameter), segments - 1);
    const float u = parameter - static_cast<float>(segment);
    Vector3 position, derivative;
    Evaluate(segment, u, position, derivative);
    if (world) {
        position = Vector3(table.matrix * Vector4(position, 1));
        derivative = Vector3(table.matrix * Vector4(derivative, 0));
    }
    point.position = position;
    const float length = glm::length(derivative);
    if (length > Epsilon) {
        point.direction = derivative / length;
    } else {
        // Coincident control points leave no tangent; the chord to the next point still has one.
        Vector3 next = Control(segment + 1) - Control(segment);
        if (world) {
            next = Vector3(table.matrix * Vector4(next, 0));
        }
        const float chord = glm::length(next);
        point.direction = chord > Epsilon ? next / chord : (world ? transform.Forward() : Vectors::Forward);
    }
    return point;
}

} // namespace Engine
