/*
 * Declares the scrolling component, its settings and the drag state kept between pointer events
 * and late updates. Most setters only store a value, which takes effect at the next event or late
 * update, while SetNormalizedPosition moves the content at once.
 */
#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class RectTransform;
template <typename T>
class TypeBuilder;

// Unrestricted content is never pulled back, Elastic may leave the view during a drag, and Clamped
// is corrected after each drag step.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Moves a content rectangle inside a viewport by dragging, with inertia after release. Elastic
// content springs back inside the viewport as soon as the drag ends.
class ScrollRect : public Component, public IPointerListener {
public:
    static void Reflect(TypeBuilder<ScrollRect>& type);

    RectTransform* Content() const { return m_content.Get(); }
    // Nothing moves here; the next late update outside a drag brings the new content into bounds,
    // unless movement is Unrestricted.
    void SetContent(RectTransform* r) { m_content.Reset(r); }
    // The viewport, or this object's rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* r) { m_viewport.Reset(r); }
    bool Horizontal() const { return m_horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetAxes(bool horizontal, bool vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    ScrollMovement Movement() const { return m_movement; }
    void SetMovement(ScrollMovement m) { m_movement = m; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool i) { m_inertia = i; }
    float DecelerationRate() const { return m_deceleration; }
    void SetDecelerationRate(float r) { m_deceleration = r; }
    Vector2 Velocity() const { return m_velocity; }
    // In viewport units per second. The next late update outside a drag resets it to zero if
    // inertia is off or the speed is 1 or less.
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {0, 0}; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    Signal<Vector2> onValueChanged;

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnLateUpdate() override;

private:
    // Both rectangles in the viewport's local space, so their edges can be compared directly.
    struct Span {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    bool Measure(Span& span);
    Vector2 OutOfBounds();
    void MoveContent(Vector2 delta);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    ScrollMovement m_movement = ScrollMovement::Elastic;
    bool m_inertia = true;
    // Share of the velocity left after one second; smaller values stop sooner.
    float m_deceleration = 0.135f;

    bool m_dragging = false;
    Vector2 m_velocity{0};
    Vector2 m_contentStart{0};
    Vector2 m_lastPosition{0};
};

} // namespace Engine
