/*
 * Registers the texture and sprite types, creates sprites as assets of the current runtime and
 * works out their size. Pivot() and WorldSize() both go through GetRect(), so they agree on which
 * part of the texture is used.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

ENGINE_REFLECT(FilterMode) {
    type.Name("Engine.FilterMode")
        .Value("Point", FilterMode::Point)
        .Value("Bilinear", FilterMode::Bilinear)
        .Value("Trilinear", FilterMode::Trilinear);
}
ENGINE_REFLECT(TextureWrap) {
    type.Name("Engine.TextureWrap")
        .Value("Repeat", TextureWrap::Repeat)
        .Value("Clamp", TextureWrap::Clamp)
        .Value("Mirror", TextureWrap::Mirror);
}

void Texture::Reflect(TypeBuilder<Texture>& type) {
    type.Name("Engine.Texture")
        .Module("Engine")
        .Base<Asset>()
        .Field("width", &Texture::m_width)
        .Field("height", &Texture::m_height)
        .Field("filter", &Texture::m_filter)
        .Field("wrap", &Texture::m_wrap);
}
ENGINE_REFLECT_MEMBER(Texture);

void Texture2D::Reflect(TypeBuilder<Texture2D>& type) {
    type.Name("Engine.Texture2D").Module("Engine").Base<Texture>();
}
ENGINE_REFLECT_MEMBER(Texture2D);

// The created flag is not a registered field, unlike the depth.
void RenderTexture::Reflect(TypeBuilder<RenderTexture>& type) {
    type.Name("Engine.RenderTexture")
        .Module("Engine")
        .Base<Texture>()
        .Field("depth", &RenderTexture::m_depth);
}
ENGINE_REFLECT_MEMBER(RenderTexture);

void Sprite::Reflect(TypeBuilder<Sprite>& type) {
    type.Name("Engine.Sprite")
        .Module("Engine")
        .Base<Asset>()
        .Field("texture", &Sprite::m_texture)
        .Field("rect", &Sprite::m_rect)
        .Field("pivot", &Sprite::m_pivot)
        .Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit)
        .Field("border", &Sprite::m_border);
}
ENGINE_REFLECT_MEMBER(Sprite);

Sprite* Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    // The sprite takes the name of its texture, or an empty one without a texture.
    Sprite* s = Runtime::Current().Assets().Create<Sprite>(texture ? texture->Name() : std::string());
    s->m_texture = texture;
    s->m_rect = rect;
    s->m_pivot = pivot;
    // Zero or negative values become 100, since WorldSize() divides by this.
    s->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

Rect Sprite::GetRect() const {
    // One side of zero or less is enough to select the whole texture, and the stored position is
    // then ignored: a 64 by 0 rectangle on a 256 by 128 texture gives 0, 0, 256, 128. Without a
    // texture the rectangle is returned as stored.
    if ((m_rect.width <= 0 || m_rect.height <= 0) && m_texture) {
        return {0, 0, static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
    }
    return m_rect;
}

Vector2 Sprite::WorldSize() const {
    // At 100 pixels per unit, 256 by 128 pixels measure 2.56 by 1.28 units.
    const Rect r = GetRect();
    return {r.width / m_pixelsPerUnit, r.height / m_pixelsPerUnit};
}

} // namespace Engine
