/*
 * Resolves a rectangle from its parent's size and its own anchors, pivot, anchored position and
 * size delta, and keeps the transform's local x and y in step with the result. Sync is the hub: it
 * brings the parent up to date, takes in a move made directly on the transform, then writes the
 * position it works out. Setters run it before and after changing a field, and WorldCorners and
 * the plane test run it before reading the transform. Sizes are not cached: Size asks up the
 * parent chain on each call.
 */
#include "Engine/UI/RectTransform.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

ENGINE_REFLECT(RectAxis) {
    type.Name("Engine.RectAxis")
        .Value("Horizontal", RectAxis::Horizontal)
        .Value("Vertical", RectAxis::Vertical);
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    // The sync bookkeeping (m_synced, m_lastWritten, m_lastReference) is not registered, only the
    // fields that define the placement.
    type.Name("Engine.RectTransform")
        .Module("Engine")
        .Base<Component>()
        .DisallowMultiple()
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition)
        .Field("sizeDelta", &RectTransform::m_sizeDelta);
}
ENGINE_REFLECT_MEMBER(RectTransform);

RectTransform* RectTransform::ParentRect() const {
    // Looks at the direct parent only. If that object has no RectTransform, this rectangle counts
    // as a root even when there are rectangles further up.
    SceneObject* p = Owner().Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    // Overwritten on the way up, so with nested canvases the outermost one wins. The search starts
    // at this object itself.
    Canvas* root = nullptr;
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

void RectTransform::OnEnable() {
    Sync();
}

// Anchor point in the parent's local space, measured from the parent's pivot; separate anchors are
// blended by this rectangle's pivot. With a parent 800 wide and pivot 0.5 the left edge is -400,
// so anchors 1 and 1 give 400, while anchors 0 and 1 with pivot 0.5 give 0.
Vector2 RectTransform::AnchorReference() {
    RectTransform* parent = ParentRect();
    if (!parent) {
        return {0, 0};
    }
    const Vector2 size = parent->Size();
    const Vector2 parentMin = -parent->m_pivot * size;
    return parentMin + size * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::Sync() {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->DrivesOwnRect()) {
        canvas->DriveRoot(*this);
        return;
    }
    RectTransform* parent = ParentRect();
    if (!parent) {
        return; // a root rectangle is placed by its transform
    }
    parent->Sync();
    Transform& t = GetTransform();
    const Vector3 local = t.LocalPosition();
    const Vector2 current{local.x, local.y};
    // Before the first sync, and after a change of parent, the stored anchored position wins over
    // the transform. Later, a difference from the last written position means a move from outside:
    // with the anchor point at 400 and x written as 350, a move to 300 makes the anchored position
    // -100. With no such move, an anchor point that shifts to 500 takes x to 450.
    if (m_synced && current != m_lastWritten) {
        // Someone moved the transform: keep that place relative to the anchors it had then.
        m_anchoredPosition = current - m_lastReference;
    }
    const Vector2 reference = AnchorReference();
    const Vector2 wanted = reference + m_anchoredPosition;
    if (wanted != current) {
        t.SetLocalPosition({wanted.x, wanted.y, local.z});
    }
    m_lastWritten = wanted;
    m_lastReference = reference;
    m_synced = true;
}

Vector2 RectTransform::AnchoredPosition() {
    if (ParentRect()) {
        Sync();
    }
    return m_anchoredPosition;
}

// Anchored position and size delta stay as they are, so the rectangle moves and resizes. In a
// parent 800 wide with both pivots 0.5, taking the minimum from 0.5 to 0 while the maximum stays
// 0.5 shifts the anchor point by -200 and widens the rectangle by 400.
void RectTransform::SetAnchorMin(Vector2 a) {
    Sync();
    m_anchorMin = a;
    Sync();
}
void RectTransform::SetAnchorMax(Vector2 a) {
    Sync();
    m_anchorMax = a;
    Sync();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    m_anchorMin = min;
    m_anchorMax = max;
    Sync();
}
void RectTransform::SetPivot(Vector2 p) {
    Sync();
    m_pivot = p;
    Sync();
}
void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Absorbs a pending move of the transform first; otherwise the second Sync would take that
    // move in and overwrite p.
    Sync();
    m_anchoredPosition = p;
    Sync();
}
void RectTransform::SetSizeDelta(Vector2 s) {
    Sync();
    m_sizeDelta = s;
    Sync();
}

Vector2 RectTransform::OffsetMin() {
    return AnchoredPosition() - m_sizeDelta * m_pivot;
}
Vector2 RectTransform::OffsetMax() {
    return AnchoredPosition() + m_sizeDelta * (Vector2(1) - m_pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and position 0, going from -50 to -70 gives size 120 and position -10, so the other offset
// stays 50. OffsetMin has to run first, as it also brings m_anchoredPosition up to date.
void RectTransform::SetOffsetMin(Vector2 o) {
    const Vector2 offset = o - OffsetMin();
    m_sizeDelta -= offset;
    SetAnchoredPosition(m_anchoredPosition + offset * (Vector2(1) - m_pivot));
}

void RectTransform::SetOffsetMax(Vector2 o) {
    const Vector2 offset = o - OffsetMax();
    m_sizeDelta += offset;
    SetAnchoredPosition(m_anchoredPosition + offset * m_pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Vector2 parentSize = ParentRect() ? ParentRect()->Size() : Vector2(0);
    Vector2 s = m_sizeDelta;
    // Solves the formula in Size for the size delta: 300 wanted in a parent 800 wide with anchors
    // 0.25 and 0.75 gives 300 - 400 = -100.
    s[i] = size - parentSize[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(s);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    Sync();
    const float anchor = end ? 1.0f : 0.0f;
    m_anchorMin[axis] = anchor;
    m_anchorMax[axis] = anchor;
    m_sizeDelta[axis] = size;
    // The position is that of the pivot, so the part of the size between the pivot and the edge is
    // added to the inset. Inset 10, size 100 and pivot 0.5 give 60 from the left edge and -60 from
    // the right.
    m_anchoredPosition[axis] = end ? -inset - size * (1 - m_pivot[axis]) : inset + size * m_pivot[axis];
    Sync();
}

Vector2 RectTransform::Size() {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->DrivesOwnRect()) {
        canvas->DriveRoot(*this);
        return m_sizeDelta;
    }
    RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2(0);
    return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Engine::Rect RectTransform::LocalRect() {
    const Vector2 size = Size();
    const Vector2 min = -m_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
    Sync();
    const Engine::Rect r = LocalRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.y, 0})};
}

// For a rotated rectangle this is larger than the rectangle itself: a square of 100 turned by 45
// degrees gives about 141 by 141.
Engine::Rect RectTransform::WorldRect() {
    auto c = WorldCorners();
    Vector2 mn{c[0].x, c[0].y}, mx = mn;
    for (auto& p : c) {
        mn = glm::min(mn, Vector2(p.x, p.y));
        mx = glm::max(mx, Vector2(p.x, p.y));
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screen) {
    if (camera) {
        return camera->ScreenPointToRay({screen.x, screen.y, 0});
    }
    // Without a camera, screen pixels serve as world x and y, and the ray runs along +z from far
    // in front.
    return Ray({screen.x, screen.y, -1e5f}, {0, 0, 1});
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    // The plane is built from the transform, which may be out of date until this call.
    rect.Sync();
    const Transform& t = rect.GetTransform();
    Plane plane(t.Rotation() * Vector3(0, 0, -1), t.Position());
    Ray ray = ScreenPointToRay(camera, screen);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) {
        return false;
    }
    world = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) {
        return false;
    }
    Vector3 l = rect.GetTransform().InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) {
        return false;
    }
    const Engine::Rect r = rect.LocalRect();
    // Edges count as inside on all four sides, so a point on the border shared by two rectangles
    // is in both.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

} // namespace Engine
