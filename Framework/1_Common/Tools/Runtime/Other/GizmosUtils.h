#pragma once

#include <functional>
#include <optional>
#include <span>

#include "Engine/Core/Math.h"

namespace Tavrin::Common::Runtime {

// Where debug shapes go: an editor or a debug view installs one; with none, nothing is drawn.
class IGizmosDrawer {
public:
    virtual ~IGizmosDrawer() = default;
    virtual void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color) = 0;
    virtual void DrawSphere(Engine::Vector3 center, float radius, Engine::Color color) = 0;
};

// Debug drawing of lines, spheres and paths. A colour given to a call becomes the current one.
class GizmosUtils {
public:
    using PointCallback = std::function<void(Engine::Vector3)>;
    using OptColor = std::optional<Engine::Color>;

    static void SetDrawer(IGizmosDrawer* drawer);
    static IGizmosDrawer* Drawer();
    static Engine::Color CurrentColor();

    static void SetColor(OptColor color = {});
    static void DrawLine(Engine::Vector3 from, Engine::Vector3 to, OptColor color = {});
    static void DrawSphere(Engine::Vector3 center, float radius, OptColor color = {});
    // A line from f(i/n) to f((i+1)/n) for each i below n; the callback gets each segment's start.
    static void DrawPath(const std::function<Engine::Vector3(float)>& path, int segments,
                         const PointCallback& onPoint = {}, OptColor color = {});
    // Lines between neighbours; the callback gets every point.
    static void DrawPath(std::span<const Engine::Vector3> points, const PointCallback& onPoint = {},
                         OptColor color = {});
    static void DrawParabola(Engine::Vector3 from, Engine::Vector3 top, Engine::Vector3 to, int segments,
                             const PointCallback& onPoint = {}, OptColor color = {});
};

} // namespace Tavrin::Common::Runtime
