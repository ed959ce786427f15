/*
 * Registers the canvas graphics and their enums for reflection, and computes their visible colour,
 * hit area, drawn rectangle and size. The setters only store values; each query here works from
 * the current RectTransform, sprite and canvas groups when it is called, so there is nothing to
 * invalidate. Geometry depends on a RectTransform on the same object, and the methods that need
 * one handle its absence.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <sstream>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

// Each name is tied to its enumerator explicitly, so reordering the enum does not change which
// name belongs to which value. A new enumerator needs its own line here; the same goes for the two
// enums below.
ENGINE_REFLECT(ImageType) {
    type.Name("Engine.ImageType")
        .Value("Simple", ImageType::Simple)
        .Value("Sliced", ImageType::Sliced)
        .Value("Tiled", ImageType::Tiled)
        .Value("Filled", ImageType::Filled);
}
ENGINE_REFLECT(FillMethod) {
    type.Name("Engine.FillMethod")
        .Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial90", FillMethod::Radial90)
        .Value("Radial180", FillMethod::Radial180)
        .Value("Radial360", FillMethod::Radial360);
}
ENGINE_REFLECT(TextAnchor) {
    type.Name("Engine.TextAnchor")
        .Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
}

// Holds the fields shared by Image, RawImage and Text, which name Graphic as their base and
// register only their own. The fade alpha and the tint are left out: they are run-time state laid
// over the authored colour.
void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Name("Engine.Graphic")
        .Module("Engine")
        .Base<Component>()
        .Requires<RectTransform>()
        .Field("color", &Graphic::m_color)
        .Field("raycastTarget", &Graphic::m_raycastTarget)
        .Field("material", &Graphic::m_material);
}
ENGINE_REFLECT_MEMBER(Graphic);

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Name("Engine.Image")
        .Module("Engine")
        .Base<Graphic>()
        .Field("sprite", &Image::m_sprite)
        .Field("type", &Image::m_type)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("preserveAspect", &Image::m_preserveAspect);
}
ENGINE_REFLECT_MEMBER(Image);

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Name("Engine.RawImage")
        .Module("Engine")
        .Base<Graphic>()
        .Field("texture", &RawImage::m_texture)
        .Field("uvRect", &RawImage::m_uvRect);
}
ENGINE_REFLECT_MEMBER(RawImage);

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Name("Engine.Text")
        .Module("Engine")
        .Base<Graphic>()
        .Field("text", &Text::m_text)
        .Field("fontSize", &Text::m_fontSize)
        .Field("alignment", &Text::m_alignment)
        .Field("font", &Text::m_font)
        .Field("richText", &Text::m_richText);
}
ENGINE_REFLECT_MEMBER(Text);

// Based on Component and not on Graphic, so it has no colour or material and must ask for the
// RectTransform itself.
void RectMask::Reflect(TypeBuilder<RectMask>& type) {
    type.Name("Engine.RectMask")
        .Module("Engine")
        .Base<Component>()
        .Requires<RectTransform>()
        .Field("padding", &RectMask::m_padding);
}
ENGINE_REFLECT_MEMBER(RectMask);

// Inside these classes the name Rect means this method, which is why the rectangle type is spelled
// Engine::Rect in them.
RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::ParentCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

Color Graphic::VisibleColor() const {
    Color c{m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a};
    // The factors multiply: colour alpha 0.8, tint alpha 0.5, fade 0.5 and a group alpha of 1 give
    // 0.2.
    c.a *= m_fadeAlpha * CanvasGroup::AlphaAt(Owner());
    if (!IsActiveAndEnabled()) {
        // Only alpha is cleared; red, green and blue keep their tinted values.
        c.a = 0;
    }
    return c;
}

// The raycast target flag plays no part here, so a caller that cares about it has to test it
// separately. Without a RectTransform nothing is hit.
bool Graphic::HitTest(Vector2 screen, const Camera* camera) {
    RectTransform* rect = Rect();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

Engine::Rect Image::DrawnRect() {
    RectTransform* rect = Rect();
    if (!rect) {
        return {};
    }
    Engine::Rect r = rect->LocalRect();
    if (!m_preserveAspect || !m_sprite || m_type != ImageType::Simple) {
        return r;
    }
    const Engine::Rect s = m_sprite->GetRect();
    // Both aspects are divisions by a height, and the sprite's aspect is itself a divisor below,
    // so empty sizes leave before that.
    if (s.width <= 0 || s.height <= 0 || r.width <= 0 || r.height <= 0) {
        return r;
    }
    const float spriteAspect = s.width / s.height;
    const float rectAspect = r.width / r.height;
    const Vector2 pivot = rect->Pivot();
    // The sprite is relatively wider, so the width stays and the height shrinks. A 200 by 100
    // sprite in a 100 by 100 rectangle with pivot 0.5 has aspect 2 against 1: the height becomes
    // 50 and y moves from -50 to -25. The pivot divides the spare space, so a pivot of 0 leaves y
    // where it was.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        // The relatively taller case: a 50 by 100 sprite in the same rectangle gets width 50 and x
        // -25. Equal aspects also come here and keep the full width.
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || !m_sprite) {
        return;
    }
    const Engine::Rect s = m_sprite->GetRect();
    // The anchors are brought together first so that the size delta is the size itself and not an
    // addition to a stretched span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({s.width, s.height});
}

Vector2 Text::PreferredSize() const {
    std::istringstream lines(m_text);
    std::string line;
    std::size_t longest = 0;
    int count = 0;
    // A final line break does not add a line, as getline yields nothing after it. Length is
    // counted in bytes of the string.
    while (std::getline(lines, line)) {
        longest = std::max(longest, line.size());
        ++count;
    }
    // At font size 14, "Hello" above "Hi" gives 5 * 14 * 0.5 = 35 wide and 2 * 14 * 1.2 = 33.6
    // high. Empty text reads no lines but still counts as one, giving 0 by 16.8.
    return {static_cast<float>(longest) * m_fontSize * 0.5f,
            static_cast<float>(std::max(count, 1)) * m_fontSize * 1.2f};
}

} // namespace Engine
