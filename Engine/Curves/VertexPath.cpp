#include "Engine/Curves/VertexPath.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

VertexPath::VertexPath(std::vector<Vector3> points) : VertexPath(std::move(points), {}) {}

VertexPath::VertexPath(std::vector<Vector3> points, std::vector<Vector3> tangents) {
    const bool withTangents = tangents.size() == points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        if (!m_points.empty() && glm::length(p - m_points.back()) <= 1e-6f) {
            continue;
        }
        m_cumulative.push_back(m_points.empty() ? 0.0f
                                                : m_cumulative.back() + glm::length(p - m_points.back()));
        m_points.push_back(p);
        if (withTangents) {
            m_tangents.push_back(tangents[i]);
        }
    }
    m_length = m_cumulative.empty() ? 0.0f : m_cumulative.back();
}

void VertexPath::Locate(float t, std::size_t& segment, float& fraction) const {
    const float distance = glm::clamp(t, 0.0f, 1.0f) * m_length;
    auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), distance);
    std::size_t next = static_cast<std::size_t>(it - m_cumulative.begin());
    next = std::clamp<std::size_t>(next, 1, m_points.size() - 1);
    segment = next - 1;
    const float span = m_cumulative[next] - m_cumulative[segment];
    fraction = span > 0 ? glm::clamp((distance - m_cumulative[segment]) / span, 0.0f, 1.0f) : 0.0f;
}

Vector3 VertexPath::GetPointAtTime(float t) const {
    if (m_points.empty()) {
        return Vector3{0};
    }
    if (m_points.size() == 1) {
        return m_points.front();
    }
    std::size_t segment = 0;
    float fraction = 0;
    Locate(t, segment, fraction);
    return glm::mix(m_points[segment], m_points[segment + 1], fraction);
}

Vector3 VertexPath::GetDirection(float t) const {
    if (m_points.size() < 2) {
        return Vectors::Forward;
    }
    std::size_t segment = 0;
    float fraction = 0;
    Locate(t, segment, fraction);
    const Vector3 chord = glm::normalize(m_points[segment + 1] - m_points[segment]);
    if (m_tangents.empty()) {
        return chord;
    }
    const Vector3 blended = glm::mix(m_tangents[segment], m_tangents[segment + 1], fraction);
    return glm::length(blended) > 1e-5f ? glm::normalize(blended) : chord;
}

float VertexPath::GetClosestTimeOnPath(Vector3 point) const {
    if (m_points.size() < 2 || m_length <= 0) {
        return 0;
    }
    float best = std::numeric_limits<float>::infinity();
    float bestDistance = 0;
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        const Vector3 a = m_points[i];
        const Vector3 ab = m_points[i + 1] - a;
        const float span = glm::dot(ab, ab);
        const float f = span > 0 ? glm::clamp(glm::dot(point - a, ab) / span, 0.0f, 1.0f) : 0.0f;
        const Vector3 offset = a + ab * f - point;
        const float d = glm::dot(offset, offset);
        if (d < best) {
            best = d;
            bestDistance = m_cumulative[i] + (m_cumulative[i + 1] - m_cumulative[i]) * f;
        }
    }
    return bestDistance / m_length;
}

Bounds VertexPath::GetBounds() const {
    Bounds bounds;
    if (m_points.empty()) {
        return bounds;
    }
    bounds.SetMinMax(m_points.front(), m_points.front());
    for (const Vector3& p : m_points) {
        bounds.Encapsulate(p);
    }
    return bounds;
}

} // namespace Engine
