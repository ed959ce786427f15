/*
 * Supplies images with one shared blank sprite, made on first use and reused while it lives.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/GraphicExt.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Graphic.h"

namespace Tavrin::Core::Runtime {

namespace {
// Weak: the sprite is an asset of the run that made it.
Engine::Ref<Engine::Sprite> s_transparent;
} // namespace

Engine::Sprite* GraphicExt::TransparentTexture() {
    // The weak reference gives null once the sprite is gone, so a later call builds a new one
    // instead of returning a stale pointer.
    if (Engine::Sprite* sprite = s_transparent.Get()) {
        return sprite;
    }
    auto* texture = Engine::Runtime::Current().Assets().Create<Engine::Texture2D>("TransparentTexture");
    texture->SetSize(100, 100);
    Engine::Sprite* sprite =
        Engine::Sprite::Create(texture, Engine::Rect{-100, -100, 100, 100}, {0.5f, 0.5f});
    // Stored before returning so that the next call finds it.
    s_transparent.Reset(sprite);
    return sprite;
}

void GraphicExt::SetEmptyTexture(Engine::Image& image) {
    image.SetSprite(TransparentTexture());
}

} // namespace Tavrin::Core::Runtime
