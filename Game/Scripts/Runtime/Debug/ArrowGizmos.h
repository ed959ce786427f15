/*
 * Lets callers describe and request arrows at no drawing cost: both draw functions have empty
 * bodies, and the style merely stores its settings.
 */
#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Game::Scripts::Runtime::Projectiles {

// Arrow drawing for the editor's scene view; the game build draws nothing.
class ArrowGizmos {
public:
    enum class DrawType { Gizmos, Debug };

    struct ArrowGizmosStyle {
        // A missing colour becomes opaque white; a given one is kept as it is.
        ArrowGizmosStyle(DrawType drawType, bool doubled, std::optional<Engine::Color> color = std::nullopt,
                         float arrowHeadLength = 0.25f, float arrowHeadAngle = 20.0f)
            : DrawType(drawType), Doubled(doubled), Color(color.value_or(Engine::Color{1, 1, 1, 1})),
              ArrowHeadLength(arrowHeadLength), ArrowHeadAngle(arrowHeadAngle) {}

        // The qualified name reaches the enum even though the field bears the same name.
        ArrowGizmos::DrawType DrawType;
        bool Doubled;
        Engine::Color Color;
        float ArrowHeadLength;
        float ArrowHeadAngle;
    };

    static void DrawRay(DrawType, Engine::Vector3 /*origin*/, Engine::Vector3 /*direction*/) {}
    static void Draw(Engine::Vector3 /*position*/, Engine::Vector3 /*direction*/, const ArrowGizmosStyle&) {}
};

} // namespace Game::Scripts::Runtime::Projectiles
