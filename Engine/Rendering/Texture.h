#pragma once

#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp, Mirror };

// Image data is not held headless: a texture is its size and sampling settings.
class Texture : public Asset {
public:
    static void Reflect(TypeBuilder<Texture>& type);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode f) { m_filter = f; }
    TextureWrap Wrap() const { return m_wrap; }
    void SetWrap(TextureWrap w) { m_wrap = w; }

protected:
    int m_width = 0;
    int m_height = 0;
    FilterMode m_filter = FilterMode::Bilinear;
    TextureWrap m_wrap = TextureWrap::Repeat;
};

class Texture2D : public Texture {
public:
    static void Reflect(TypeBuilder<Texture2D>& type);
};

// A texture cameras draw into.
class RenderTexture : public Texture {
public:
    static void Reflect(TypeBuilder<RenderTexture>& type);
    int DepthBits() const { return m_depth; }
    void SetDepthBits(int bits) { m_depth = bits; }
    bool IsCreated() const { return m_created; }
    void Create() { m_created = true; }
    void Release() { m_created = false; }

private:
    int m_depth = 24;
    bool m_created = false;
};

// A rectangle of a texture with a pivot, in texture pixels.
class Sprite : public Asset {
public:
    static void Reflect(TypeBuilder<Sprite>& type);
    static Sprite* Create(Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100);

    Texture* GetTexture() const { return m_texture; }
    Rect GetRect() const;
    // Pivot in pixels from the rectangle's bottom-left corner.
    Vector2 Pivot() const { return {m_pivot.x * GetRect().width, m_pivot.y * GetRect().height}; }
    Vector2 NormalizedPivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in world units.
    Vector2 WorldSize() const;
    Vector4 Border() const { return m_border; }

private:
    Texture* m_texture = nullptr;
    Rect m_rect{};
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100;
    Vector4 m_border{0};
};

} // namespace Engine
