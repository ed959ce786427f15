#include "Engine/Curves/VertexPath.h"

#include <algorithm>

namespace Engine {

VertexPath::VertexPath(std::vector<Vector3> points) {
    for (const Vector3& p : points) {
        if (!m_points.empty() && glm::length(p - m_points.back()) <= 1e-6f) {
            continue;
        }
        m_cumulative.push_back(m_points.empty() ? 0.0f
                                                : m_cumulative.back() + glm::length(p - m_points.back()));
        m_points.push_back(p);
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
    return glm::normalize(m_points[segment + 1] - m_points[segment]);
}

} // namespace Engine
