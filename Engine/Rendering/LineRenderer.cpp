/*
 * Holds the points behind two kinds of strip: lines whose points are set by the caller, and trails
 * that record their own object's movement. A line's points are read as world or local depending on
 * one flag, which WorldPositions and WorldBounds both honour. A trail registers with the rendering
 * system while enabled, and Advance then ages, drops and adds its points.
 */
#include "Engine/Rendering/LineRenderer.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    type.Name("Engine.LineRenderer")
        .Module("Engine")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::m_positions)
        .Field("useWorldSpace", &LineRenderer::m_useWorldSpace)
        .Field("loop", &LineRenderer::m_loop)
        .Field("widthCurve", &LineRenderer::m_widthCurve)
        .Field("widthMultiplier", &LineRenderer::m_widthMultiplier)
        .Field("colorGradient", &LineRenderer::m_gradient)
        .Field("cornerVertices", &LineRenderer::m_cornerVertices)
        .Field("capVertices", &LineRenderer::m_capVertices)
        .Field("alignment", &LineRenderer::m_alignment)
        .Field("textureMode", &LineRenderer::m_textureMode);
}
ENGINE_REFLECT_MEMBER(LineRenderer);

ENGINE_REFLECT(LineAlignment) {
    type.Name("Engine.LineAlignment")
        .Module("Engine")
        .Value("View", LineAlignment::View)
        .Value("TransformZ", LineAlignment::TransformZ);
}

ENGINE_REFLECT(LineTextureMode) {
    type.Name("Engine.LineTextureMode")
        .Module("Engine")
        .Value("Stretch", LineTextureMode::Stretch)
        .Value("Tile", LineTextureMode::Tile)
        .Value("DistributePerSegment", LineTextureMode::DistributePerSegment)
        .Value("RepeatPerSegment", LineTextureMode::RepeatPerSegment);
}

// A negative count empties the line. The resize comes first because the copy writes into existing
// elements. The source must hold at least count points and must not lie in this line's own buffer,
// which the resize may move.
void LineRenderer::SetPositions(const Vector3* positions, int count) {
    m_positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    std::copy(positions, positions + m_positions.size(), m_positions.begin());
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& type) {
    type.Name("Engine.TrailRenderer")
        .Module("Engine")
        .Base<Renderer>()
        .Field("time", &TrailRenderer::m_time)
        .Field("minVertexDistance", &TrailRenderer::m_minDistance)
        .Field("emitting", &TrailRenderer::m_emitting)
        .Field("widthCurve", &TrailRenderer::m_widthCurve)
        .Field("widthMultiplier", &TrailRenderer::m_widthMultiplier)
        .Field("colorGradient", &TrailRenderer::m_gradient);
}
ENGINE_REFLECT_MEMBER(TrailRenderer);

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error(fmt::format("{0}: line position index {1} out of range (count {2})", Owner().Name(), index,
                               PositionCount()));
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        // Out of range gives the origin without a log entry, so it looks the same as a real point
        // there.
        return Vector3(0);
    }
    return m_positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (m_useWorldSpace) {
        return m_positions;
    }
    std::vector<Vector3> out;
    out.reserve(m_positions.size());
    for (const Vector3& p : m_positions) {
        out.push_back(GetTransform().TransformPoint(p));
    }
    return out;
}

Bounds LineRenderer::LocalBounds() const {
    Bounds b;
    if (m_positions.empty()) {
        return b;
    }
    // Starts from the first point so that the box encloses only the line's points; the strip's
    // width is not added.
    b.SetMinMax(m_positions[0], m_positions[0]);
    for (const Vector3& p : m_positions) {
        b.Encapsulate(p);
    }
    return b;
}

Bounds LineRenderer::WorldBounds() const {
    if (!m_useWorldSpace) {
        return Renderer::WorldBounds();
    }
    // The stored points are already in world space here, so moving them by the transform would
    // displace the box.
    return LocalBounds();
}

std::vector<Vector3> TrailRenderer::Positions() const {
    std::vector<Vector3> out;
    for (const Point& p : m_points) {
        out.push_back(p.position);
    }
    return out;
}

// Adds at the end with age 0 and no distance check, which keeps the list oldest first.
void TrailRenderer::AddPosition(Vector3 p) {
    m_points.push_back({p, 0});
}

void TrailRenderer::Advance(float seconds) {
    for (Point& p : m_points) {
        p.age += seconds;
    }
    // Runs before the emitting check so that an existing trail still fades out after emission
    // stops. With a time of 5, a point aged 4.99 is dropped after a step of 0.02.
    std::erase_if(m_points, [&](const Point& p) { return p.age > m_time; });
    if (!m_emitting) {
        return;
    }
    const Vector3 now = GetTransform().Position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up: with a minimum of 0.1, two steps of 0.06 in one direction record a point on the second.
    if (m_points.empty() || glm::length(now - m_points.back().position) >= m_minDistance) {
        AddPosition(now);
    }
}

void TrailRenderer::OnEnable() {
    Runtime::Current().System<RenderingSystem>().Register(this);
}
// The recorded points are kept, so they are still there when the trail is enabled again.
void TrailRenderer::OnDisable() {
    Runtime::Current().System<RenderingSystem>().Unregister(this);
}

} // namespace Engine
