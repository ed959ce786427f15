#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Sprite;
class Texture;
template <typename T>
class TypeBuilder;

// Something drawn on a canvas inside its object's rectangle.
class Graphic : public Component {
public:
    static void Reflect(TypeBuilder<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool r) { m_raycastTarget = r; }
    Material* GetMaterial() const { return m_material; }
    void SetMaterial(Material* m) { m_material = m; }
    // Extra alpha a fade or a toggle applies, apart from the colour.
    float FadeAlpha() const { return m_fadeAlpha; }
    void SetFadeAlpha(float a) { m_fadeAlpha = a; }
    // Tint a selectable's state transition applies.
    Color Tint() const { return m_tint; }
    void SetTint(Color c) { m_tint = c; }

    RectTransform* Rect() const;
    Canvas* ParentCanvas() const;
    // The colour a player would see: colour × tint, alpha also × fade × canvas groups; zero alpha
    // when the graphic is switched off.
    Color VisibleColor() const;
    // Whether a pointer at this screen point hits the graphic's shape (its rectangle by default).
    virtual bool HitTest(Vector2 screen, const Camera* camera);

protected:
    Color m_color = Color::White();
    bool m_raycastTarget = true;
    Material* m_material = nullptr;
    float m_fadeAlpha = 1;
    Color m_tint = Color::White();
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& type);

    Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(Sprite* s) { m_sprite = s; }
    ImageType GetImageType() const { return m_type; }
    void SetImageType(ImageType t) { m_type = t; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float f) { m_fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int o) { m_fillOrigin = o; }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool c) { m_fillClockwise = c; }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool p) { m_preserveAspect = p; }

    // The part of the rectangle (local, relative to the pivot) the sprite covers: the whole rectangle,
    // or the sprite's aspect fitted and centred in it when aspect is preserved.
    Engine::Rect DrawnRect();
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

private:
    Sprite* m_sprite = nullptr;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

class RawImage : public Graphic {
public:
    static void Reflect(TypeBuilder<RawImage>& type);
    Texture* GetTexture() const { return m_texture; }
    void SetTexture(Texture* t) { m_texture = t; }
    Engine::Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Engine::Rect r) { m_uvRect = r; }

private:
    Texture* m_texture = nullptr;
    Engine::Rect m_uvRect{0, 0, 1, 1};
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text element. Glyphs are not laid out headless; the preferred size is an estimate from the font
// size (half an em per character, 1.2 em per line) for layouts.
class Text : public Graphic {
public:
    static void Reflect(TypeBuilder<Text>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string t) { m_text = std::move(t); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float s) { m_fontSize = s; }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    const std::string& Font() const { return m_font; }
    void SetFont(std::string f) { m_font = std::move(f); }
    bool RichText() const { return m_richText; }
    void SetRichText(bool r) { m_richText = r; }

    Vector2 PreferredSize() const;

private:
    std::string m_text;
    float m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    std::string m_font;
    bool m_richText = true;
};

// Clips pointer hits of everything below it to its rectangle.
class RectMask : public Component {
public:
    static void Reflect(TypeBuilder<RectMask>& type);

    // Insets of the clipping rectangle (left, bottom, right, top; unit: canvas units), kept for the
    // renderer.
    Vector4 Padding() const { return m_padding; }
    void SetPadding(Vector4 padding) { m_padding = padding; }

private:
    Vector4 m_padding{0};
};

} // namespace Engine
