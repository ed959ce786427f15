#pragma once

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ray.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;
class Canvas;
template <typename T>
class TypeBuilder;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// A rectangle placed inside its parent rectangle: anchors (fractions of the parent) that its corners
// follow, a pivot (fraction of itself) and an anchored position of the pivot from the anchor point.
// It drives its transform's local x and y; a move of the transform is taken back as a new anchored
// position. Screen-space canvases make their root rectangle the screen.
class RectTransform : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& type);

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition();
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 a);
    void SetAnchorMax(Vector2 a);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 p);
    void SetAnchoredPosition(Vector2 p);
    void SetSizeDelta(Vector2 s);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetOffsetMin(Vector2 o);
    void SetOffsetMax(Vector2 o);
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one parent edge, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Resolved size in the parent's units.
    Vector2 Size();
    // The rectangle in its own space, relative to the pivot.
    Rect LocalRect();
    // Corners in world space: bottom-left, top-left, top-right, bottom-right. For screen-space
    // overlay canvases world space is screen pixels.
    std::array<Vector3, 4> WorldCorners();
    // Bounding box of the world corners' x and y.
    Rect WorldRect();

    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;
    // Brings this rectangle and its parents up to date and writes the transform.
    void Sync();

    void OnEnable() override;
    void OnParentChanged() override { m_synced = false; }

private:
    friend class Canvas;
    Vector2 AnchorReference();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0};
    Vector2 m_sizeDelta{100, 100};

    bool m_synced = false;
    Vector2 m_lastWritten{0};
    Vector2 m_lastReference{0};
};

// Screen-point conversions for rectangles.
class RectTransformUtility {
public:
    // The point of rect's plane under a screen point, in rect's local space; camera is null for
    // screen-space overlays. False when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screen);
};

} // namespace Engine
