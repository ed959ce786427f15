#pragma once

#include <vector>

#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Curves/Gradient.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Which way a line's strip faces.
enum class LineAlignment {
    View = 0,       // toward the camera
    TransformZ = 1, // along its transform's z axis
};

// How a line's texture runs along it.
enum class LineTextureMode {
    Stretch = 0,
    Tile = 1,
    DistributePerSegment = 2,
    RepeatPerSegment = 3,
};

// A strip through points, its width along the length (0..1) from a curve times a multiplier and
// its colour from a gradient.
class LineRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // New points are at the origin.
    void SetPositionCount(int n) { m_positions.resize(static_cast<std::size_t>(n < 0 ? 0 : n), Vector3(0)); }
    // An index outside the points is reported as an error and ignored.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    // Copies count points into the line's own buffer, which is reused while its size holds.
    void SetPositions(const Vector3* positions, int count);
    const std::vector<Vector3>& Positions() const { return m_positions; }
    // The points in world space (local ones moved by the transform).
    std::vector<Vector3> WorldPositions() const;

    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool w) { m_useWorldSpace = w; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool l) { m_loop = l; }
    const AnimationCurve& WidthCurve() const { return m_widthCurve; }
    void SetWidthCurve(AnimationCurve c) { m_widthCurve = std::move(c); }
    float WidthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float m) { m_widthMultiplier = m; }
    // Straight width from start to end (replaces the curve).
    void SetWidths(float start, float end) {
        m_widthCurve = AnimationCurve::Linear(0, start, 1, end);
        m_widthMultiplier = 1;
    }
    float StartWidth() const { return m_widthCurve.Evaluate(0) * m_widthMultiplier; }
    float EndWidth() const { return m_widthCurve.Evaluate(1) * m_widthMultiplier; }
    float WidthAt(float t) const { return m_widthCurve.Evaluate(t) * m_widthMultiplier; }
    const Gradient& ColorGradient() const { return m_gradient; }
    void SetColorGradient(Gradient g) { m_gradient = std::move(g); }
    void SetColors(Color start, Color end) { m_gradient = Gradient::Between(start, end); }
    Color ColorAt(float t) const { return m_gradient.Evaluate(t); }
    int CornerVertices() const { return m_cornerVertices; }
    void SetCornerVertices(int n) { m_cornerVertices = n; }
    int CapVertices() const { return m_capVertices; }
    void SetCapVertices(int n) { m_capVertices = n; }
    LineAlignment Alignment() const { return m_alignment; }
    void SetAlignment(LineAlignment a) { m_alignment = a; }
    LineTextureMode TextureMode() const { return m_textureMode; }
    void SetTextureMode(LineTextureMode m) { m_textureMode = m; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

private:
    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    AnimationCurve m_widthCurve = AnimationCurve::Constant(0, 1, 1);
    float m_widthMultiplier = 1;
    Gradient m_gradient;
    int m_cornerVertices = 0;
    int m_capVertices = 0;
    LineAlignment m_alignment = LineAlignment::View;
    LineTextureMode m_textureMode = LineTextureMode::Stretch;
};

// Leaves a line behind its moving object: a point each time it has moved far enough, each living
// for a number of seconds (scaled time).
class TrailRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<TrailRenderer>& type);

    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float MinVertexDistance() const { return m_minDistance; }
    void SetMinVertexDistance(float d) { m_minDistance = d; }
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool e) { m_emitting = e; }
    const AnimationCurve& WidthCurve() const { return m_widthCurve; }
    void SetWidthCurve(AnimationCurve c) { m_widthCurve = std::move(c); }
    float WidthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float m) { m_widthMultiplier = m; }
    const Gradient& ColorGradient() const { return m_gradient; }
    void SetColorGradient(Gradient g) { m_gradient = std::move(g); }

    int PositionCount() const { return static_cast<int>(m_points.size()); }
    // Oldest first.
    std::vector<Vector3> Positions() const;
    void AddPosition(Vector3 p);
    void Clear() { m_points.clear(); }

    // Ages the points and records the object's position; the rendering system calls it each frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    float m_time = 5;
    float m_minDistance = 0.1f;
    bool m_emitting = true;
    AnimationCurve m_widthCurve = AnimationCurve::Constant(0, 1, 1);
    float m_widthMultiplier = 1;
    Gradient m_gradient;
    std::vector<Point> m_points;
};

} // namespace Engine
