#pragma once

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavrin::Core::Runtime {

struct GraphicExt {
    // One empty sprite per run: a 100 × 100 texture shown through the rectangle (−100, −100, 100,
    // 100), pivot at its centre.
    static Engine::Sprite* TransparentTexture();
    static void SetEmptyTexture(Engine::Image& image);
};

} // namespace Tavrin::Core::Runtime
