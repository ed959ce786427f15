/*
 * Forwards debug shapes to one installed drawer, with a current colour shared by all calls; the
 * path functions cut their input into straight lines for DrawLine, and the parabola goes through
 * the curve version of DrawPath.
 */
#include "Framework/1_Common/Tools/Runtime/Other/GizmosUtils.h"

#include "Framework/1_Common/ExtensionMethods/Runtime/VectorExt.h"

namespace Tavrin::Common::Runtime {

namespace {
// Not owned: nothing here deletes it, so it must outlive its use or be replaced through SetDrawer
// first.
IGizmosDrawer* s_drawer = nullptr;
Engine::Color s_color = Engine::Color::White();
} // namespace

void GizmosUtils::SetDrawer(IGizmosDrawer* drawer) {
    s_drawer = drawer;
}

IGizmosDrawer* GizmosUtils::Drawer() {
    return s_drawer;
}

Engine::Color GizmosUtils::CurrentColor() {
    return s_color;
}

void GizmosUtils::SetColor(OptColor color) {
    if (color) {
        s_color = *color;
    }
}

void GizmosUtils::DrawLine(Engine::Vector3 from, Engine::Vector3 to, OptColor color) {
    SetColor(color);
    if (s_drawer) {
        s_drawer->DrawLine(from, to, s_color);
    }
}

void GizmosUtils::DrawSphere(Engine::Vector3 center, float radius, OptColor color) {
    SetColor(color);
    if (s_drawer) {
        s_drawer->DrawSphere(center, radius, s_color);
    }
}

void GizmosUtils::DrawPath(const std::function<Engine::Vector3(float)>& path, int segments,
                           const PointCallback& onPoint, OptColor color) {
    SetColor(color);
    // With 4 segments the curve is sampled at 0, 0.25, 0.5, 0.75 and 1. With 0 or fewer the loop
    // is skipped, so the division never sees zero. The callback runs even when no drawer is set.
    for (int i = 0; i < segments; ++i) {
        const Engine::Vector3 start = path(static_cast<float>(i) / static_cast<float>(segments));
        const Engine::Vector3 end = path(static_cast<float>(i + 1) / static_cast<float>(segments));
        DrawLine(start, end);
        if (onPoint) {
            onPoint(start);
        }
    }
}

void GizmosUtils::DrawPath(std::span<const Engine::Vector3> points, const PointCallback& onPoint,
                           OptColor color) {
    SetColor(color);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point has no neighbour after it, so a single point gets its callback but no
        // line.
        if (i + 1 < points.size()) {
            DrawLine(points[i], points[i + 1]);
        }
        if (onPoint) {
            onPoint(points[i]);
        }
    }
}

void GizmosUtils::DrawParabola(Engine::Vector3 from, Engine::Vector3 top, Engine::Vector3 to, int segments,
                               const PointCallback& onPoint, OptColor color) {
    DrawPath([&](float t) { return Core::Runtime::VectorExt::Parabola(from, top, to, t); }, segments, onPoint,
             color);
}

} // namespace Tavrin::Common::Runtime
