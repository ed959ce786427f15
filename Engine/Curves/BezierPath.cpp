/*
 * Lays a smooth chain of cubic Bezier segments through a list of anchors and flattens it into
 * points and tangents for a VertexPath. The constructor drops repeated anchors, then PlaceControls
 * derives two controls for each segment. Segment gathers a segment's four points, on which
 * evaluation, derivatives, bounds and flattening all build. The curve stays in the anchors' own
 * space until ToVertexPath applies a matrix.
 */
#include "Engine/Curves/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
// Lengths up to this count as zero, which keeps the divisions by a length away from zero.
constexpr float Epsilon = 1e-5f;
// Samples per unit of estimated segment length while looking for vertices.
constexpr float SamplesPerUnit = 20;
// At 20 samples per unit, estimates under 0.6 units are raised to this minimum and those over 200
// units are cut to the maximum.
constexpr int MinSamples = 12;
constexpr int MaxSamples = 4000;

// Degrees between two directions; 0 when either has no length.
float AngleBetween(Vector3 a, Vector3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= Epsilon || lb <= Epsilon) {
        return 0;
    }
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

// The t in (0, 1) where one axis of a cubic has an extremum: roots of its quadratic derivative.
template <typename F>
void ForEachExtremum(float p0, float p1, float p2, float p3, F&& f) {
    // The derivative is a*t*t + b*t + c. Values 0, 1, 1, 0 give a = 0, b = -6, c = 3, so the
    // linear case below yields t = 0.5. The ends are left out, as the caller adds them itself.
    const float a = 3 * (-p0 + 3 * p1 - 3 * p2 + p3);
    const float b = 6 * (p0 - 2 * p1 + p2);
    const float c = 3 * (p1 - p0);
    auto take = [&](float t) {
        if (t > 0 && t < 1) {
            f(t);
        }
    };
    if (std::abs(a) <= 1e-9f) {
        if (std::abs(b) > 1e-9f) {
            take(-c / b);
        }
        return;
    }
    const float d = b * b - 4 * a * c;
    if (d < 0) {
        return;
    }
    const float s = std::sqrt(d);
    take((-b + s) / (2 * a));
    take((-b - s) / (2 * a));
}
} // namespace

BezierPath::BezierPath(std::vector<Vector3> anchors, float controlSpacing)
    : m_controlSpacing(controlSpacing) {
    for (const Vector3& p : anchors) {
        // Compares with the last anchor kept, so neighbours are always more than Epsilon apart;
        // PlaceControls divides by that distance.
        if (m_anchors.empty() || glm::length(p - m_anchors.back()) > Epsilon) {
            m_anchors.push_back(p);
        }
    }
    PlaceControls();
}

void BezierPath::PlaceControls() {
    const std::size_t n = m_anchors.size();
    // Segment i owns controls 2i and 2i + 1, so an inner anchor i has 2i - 1 before it and 2i
    // after it.
    m_controls.assign(n < 2 ? 0 : 2 * (n - 1), Vector3{0});
    if (n < 2) {
        return;
    }
    // Each inner anchor's two controls lie on one line, along the mean of the directions to its
    // neighbours, each reaching a share of the distance to its own neighbour.
    for (std::size_t i = 0; i < n; ++i) {
        // Points backwards along the path. For anchors (0, 0), (1, 0), (1, 1) the middle one sums
        // (-1, 0) and (0, -1), so its earlier control goes down and left, its later one up and
        // right.
        Vector3 dir{0};
        float toPrevious = 0, toNext = 0;
        if (i > 0) {
            const Vector3 offset = m_anchors[i - 1] - m_anchors[i];
            toPrevious = glm::length(offset);
            dir += offset / toPrevious;
        }
        if (i + 1 < n) {
            const Vector3 offset = m_anchors[i + 1] - m_anchors[i];
            toNext = glm::length(offset);
            dir -= offset / toNext;
        }
        const float length = glm::length(dir);
        // A path that doubles back on itself has no mean direction: the anchor becomes a sharp turn.
        dir = length > Epsilon ? dir / length : Vector3{0};
        if (i > 0) {
            m_controls[2 * (i - 1) + 1] = m_anchors[i] + dir * toPrevious * m_controlSpacing;
        }
        if (i + 1 < n) {
            m_controls[2 * i] = m_anchors[i] - dir * toNext * m_controlSpacing;
        }
    }
    // The ends head halfway to their neighbour's control, so the path starts and ends bending.
    m_controls.front() = (m_anchors.front() + m_controls[1]) * 0.5f;
    // With two anchors, the control read here is the front one just replaced, so swapping these
    // two steps would change the path.
    m_controls.back() = (m_anchors.back() + m_controls[m_controls.size() - 2]) * 0.5f;
}

// An index outside the path gives the nearest segment. A single anchor gives a segment resting on
// that point, and no anchors one at the origin.
std::array<Vector3, 4> BezierPath::Segment(int index) const {
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, std::max(0, SegmentCount() - 1)));
    if (SegmentCount() == 0) {
        const Vector3 p = m_anchors.empty() ? Vector3{0} : m_anchors.front();
        return {p, p, p, p};
    }
    return {m_anchors[i], m_controls[2 * i], m_controls[2 * i + 1], m_anchors[i + 1]};
}

Vector3 BezierPath::Evaluate(int segment, float t) const {
    const auto [p0, p1, p2, p3] = Segment(segment);
    t = glm::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The rate of change per unit of t, not a unit direction; it is zero at an anchor whose adjoining
// control coincides with it.
Vector3 BezierPath::Derivative(int segment, float t) const {
    const auto [p0, p1, p2, p3] = Segment(segment);
    t = glm::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

// Encloses the curve itself, not its controls: the anchors plus the points where an axis turns
// around inside a segment. Without anchors the default Bounds is returned.
Bounds BezierPath::GetBounds() const {
    Bounds bounds;
    if (m_anchors.empty()) {
        return bounds;
    }
    bounds.SetMinMax(m_anchors.front(), m_anchors.front());
    for (int s = 0; s < SegmentCount(); ++s) {
        const auto p = Segment(s);
        bounds.Encapsulate(p[3]);
        for (int axis = 0; axis < 3; ++axis) {
            ForEachExtremum(p[0][axis], p[1][axis], p[2][axis], p[3][axis],
                            [&](float t) { bounds.Encapsulate(Evaluate(s, t)); });
        }
    }
    return bounds;
}

VertexPath BezierPath::ToVertexPath(const Transform& space, float maxAngleError,
                                    float minVertexSpacing) const {
    return ToVertexPath(space.LocalToWorld(), maxAngleError, minVertexSpacing);
}

VertexPath BezierPath::ToVertexPath(const Matrix4& localToWorld, float maxAngleError,
                                    float minVertexSpacing) const {
    // Directions take the matrix without its translation, which would bend them.
    const glm::mat3 linear(localToWorld);
    auto world = [&](Vector3 p) { return Vector3(localToWorld * Vector4(p, 1)); };
    std::vector<Vector3> points;
    std::vector<Vector3> tangents;
    if (m_anchors.empty()) {
        return VertexPath{};
    }
    // Where the derivative vanishes, as at a sharp turn, the chord from the last kept vertex
    // stands in. The first vertex has no chord, so its tangent may stay zero.
    auto add = [&](Vector3 p, Vector3 localTangent, Vector3 chord) {
        Vector3 tangent = linear * localTangent;
        if (glm::length(tangent) <= Epsilon) {
            tangent = chord;
        }
        points.push_back(p);
        tangents.push_back(glm::length(tangent) > Epsilon ? glm::normalize(tangent) : Vector3{0});
    };
    const int segments = SegmentCount();
    add(world(m_anchors.front()), segments > 0 ? Derivative(0, 0) : Vector3{0}, Vector3{0});
    Vector3 lastAdded = points.back();
    for (int s = 0; s < segments; ++s) {
        const auto p = Segment(s);
        const float estimate =
            glm::length(p[3] - p[0]) +
            0.5f * (glm::length(p[1] - p[0]) + glm::length(p[2] - p[1]) + glm::length(p[3] - p[2]));
        const int samples =
            std::clamp(static_cast<int>(std::ceil(estimate * SamplesPerUnit)), MinSamples, MaxSamples);
        // Starts at 1 because t = 0 is the previous segment's end, already sampled.
        for (int k = 1; k <= samples; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(samples);
            const Vector3 point = world(Evaluate(s, t));
            const bool last = s == segments - 1 && k == samples;
            bool keep = last;
            if (!keep) {
                const float next = static_cast<float>(k + 1) / static_cast<float>(samples);
                // At a segment's end the look-ahead crosses into the next one; that one exists,
                // since the path's final sample was already kept.
                const Vector3 ahead =
                    k < samples ? world(Evaluate(s, next)) : world(Evaluate(s + 1, 1.0f / samples));
                // Compares the direction from the last kept vertex with the next small step, so
                // straight stretches add no vertices. A bend closer than the minimum spacing waits
                // for a later sample; the path's last point ignores both limits.
                keep = AngleBetween(point - lastAdded, ahead - point) > maxAngleError &&
                       glm::length(point - lastAdded) >= minVertexSpacing;
            }
            if (keep) {
                add(point, Derivative(s, t), point - lastAdded);
                lastAdded = point;
            }
        }
    }
    return VertexPath(std::move(points), std::move(tangents));
}

} // namespace Engine
