/*
 * Scrolls a content rectangle by changing its anchored position, in answer to drags, wheel input
 * and leftover velocity. Measure expresses the view and the content in the viewport's local space,
 * and both the normalized position and the bounds correction are worked out from that. OnPointer
 * turns drag events into steps and a velocity; once the drag has ended, OnLateUpdate spends that
 * velocity and pulls the content back into view. The moves go through MoveContent, which drops
 * disabled axes and raises onValueChanged.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

ENGINE_REFLECT(ScrollMovement) {
    type.Name("Engine.ScrollMovement")
        .Value("Unrestricted", ScrollMovement::Unrestricted)
        .Value("Elastic", ScrollMovement::Elastic)
        .Value("Clamped", ScrollMovement::Clamped);
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    // Only settings are registered; the drag state and velocity are not.
    type.Name("Engine.ScrollRect")
        .Module("Engine")
        .Base<Component>()
        .Requires<RectTransform>()
        .Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("movementType", &ScrollRect::m_movement)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_deceleration);
}
ENGINE_REFLECT_MEMBER(ScrollRect);

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_viewport.Get()) {
        return v;
    }
    return GetComponent<RectTransform>();
}

// Fills the span, or returns false when there is no content or no viewport; callers must not read
// it then.
bool ScrollRect::Measure(Span& s) {
    RectTransform* content = m_content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) {
        return false;
    }
    const Rect v = view->LocalRect();
    s.viewMin = {v.x, v.y};
    s.viewMax = {v.xMax(), v.yMax()};
    // WorldCorners syncs the content first. Taking the bounds of all four corners in view space
    // keeps the result right when the content is scaled or rotated against the viewport.
    auto corners = content->WorldCorners();
    const Transform& vt = view->GetTransform();
    s.contentMin = Vector2(std::numeric_limits<float>::max());
    s.contentMax = Vector2(std::numeric_limits<float>::lowest());
    for (auto& c : corners) {
        Vector3 l = vt.InverseTransformPoint(c);
        s.contentMin = glm::min(s.contentMin, Vector2(l.x, l.y));
        s.contentMax = glm::max(s.contentMax, Vector2(l.x, l.y));
    }
    return true;
}

Vector2 ScrollRect::NormalizedPosition() {
    Span s;
    if (!Measure(s)) {
        return {0, 0};
    }
    Vector2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        // The excess is how far the content can travel. A view from -100 to 100 and content from
        // -150 to 250 leave 400 - 200 = 200, so the position is (-100 + 150) / 200 = 0.25. Content
        // that fits has no travel, and the result is then just 0 or 1, which also avoids dividing
        // by zero.
        const float excess = (s.contentMax[a] - s.contentMin[a]) - (s.viewMax[a] - s.viewMin[a]);
        out[a] = excess > 0 ? (s.viewMin[a] - s.contentMin[a]) / excess
                            : (s.viewMin[a] > s.contentMin[a] ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Span s;
    if (!Measure(s)) {
        return;
    }
    Vector2 delta{0, 0};
    for (int a = 0; a < 2; ++a) {
        const float excess = (s.contentMax[a] - s.contentMin[a]) - (s.viewMax[a] - s.viewMin[a]);
        // Inverse of NormalizedPosition: 0.25 with an excess of 200 and a view starting at -100
        // puts the content's start at -150. For content that fits, the excess counts as 0 and the
        // lower edges are lined up whatever p is.
        const float wantedMin = s.viewMin[a] - p[a] * std::max(excess, 0.0f);
        delta[a] = wantedMin - s.contentMin[a];
    }
    MoveContent(delta);
    // Otherwise leftover inertia would carry the content away from the position just set.
    m_velocity = {0, 0};
}

// Returns the move that would bring the content back, zero when nothing is needed. For a view from
// 0 to 100, content from 20 to 220 gives -20 and content from -150 to 50 gives 50.
Vector2 ScrollRect::OutOfBounds() {
    Span s;
    if (!Measure(s)) {
        return {0, 0};
    }
    Vector2 offset{0, 0};
    for (int a = 0; a < 2; ++a) {
        const float size = s.contentMax[a] - s.contentMin[a];
        const float view = s.viewMax[a] - s.viewMin[a];
        if (size <= view) {
            // Content smaller than the view keeps to the view's top (or left) edge.
            offset[a] = a == 1 ? s.viewMax[a] - s.contentMax[a] : s.viewMin[a] - s.contentMin[a];
        } else if (s.contentMin[a] > s.viewMin[a]) {
            offset[a] = s.viewMin[a] - s.contentMin[a];
        } else if (s.contentMax[a] < s.viewMax[a]) {
            offset[a] = s.viewMax[a] - s.contentMax[a];
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = m_content.Get();
    if (!content) {
        return;
    }
    if (!m_horizontal) {
        delta.x = 0;
    }
    if (!m_vertical) {
        delta.y = 0;
    }
    // Corrections that find nothing to fix end here, so they raise no onValueChanged.
    if (delta == Vector2(0)) {
        return;
    }
    // Delta is in viewport space; the anchored position lives in the content's parent space.
    const Transform& vt = Viewport()->GetTransform();
    Vector3 world = vt.TransformVector({delta.x, delta.y, 0});
    Vector2 local = {world.x, world.y};
    if (RectTransform* parent = content->ParentRect()) {
        Vector3 l = parent->GetTransform().InverseTransformVector(world);
        local = {l.x, l.y};
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + local);
    // Corrections count as moves too, so one clamped drag step can raise this twice.
    onValueChanged(NormalizedPosition());
}

bool ScrollRect::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag || type == PointerEventType::Scroll;
}

void ScrollRect::OnPointer(PointerEventType type, PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!view || !m_content) {
        return;
    }
    Vector2 local;
    const bool inPlane = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                                  data.eventCamera, local);
    switch (type) {
    case PointerEventType::BeginDrag: {
        // From where the press began, so the content keeps under the finger past the threshold.
        Vector2 start;
        // If the press point misses the plane, m_dragging stays false and the following Drag
        // events are ignored.
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.pressPosition,
                                                                     data.eventCamera, start)) {
            m_dragging = true;
            m_velocity = {0, 0};
            m_lastPosition = start;
        }
        break;
    }
    case PointerEventType::Drag:
        if (m_dragging && inPlane) {
            Vector2 step = local - m_lastPosition;
            m_lastPosition = local;
            MoveContent(step);
            if (m_movement == ScrollMovement::Clamped) {
                MoveContent(OutOfBounds());
            }
            const float dt = Time::UnscaledDelta();
            // Velocity is in viewport units per second: a step of 5 in 0.02 s gives 250. With no
            // time passed, the previous value is kept.
            if (dt > 0) {
                m_velocity = step / dt;
            }
        }
        break;
    case PointerEventType::EndDrag:
        // The velocity of the last step is left in place for OnLateUpdate to use.
        m_dragging = false;
        break;
    case PointerEventType::Scroll:
        MoveContent({-data.scrollDelta.x, data.scrollDelta.y});
        // Elastic content is corrected at once here, since a wheel step has no release to wait
        // for.
        if (m_movement != ScrollMovement::Unrestricted) {
            MoveContent(OutOfBounds());
        }
        break;
    default:
        break;
    }
}

void ScrollRect::OnLateUpdate() {
    if (m_dragging || !m_content) {
        return;
    }
    // Unscaled time keeps the scrolling independent of the game's time scale.
    const float dt = Time::UnscaledDelta();
    if (m_inertia && dt > 0 && glm::length(m_velocity) > 1) {
        MoveContent(m_velocity * dt);
        // Using the elapsed time as exponent makes the decay independent of the frame rate: at
        // 0.135, one step of a second and two of half a second both leave 13.5 percent.
        m_velocity *= std::pow(m_deceleration, dt);
    } else {
        m_velocity = {0, 0};
    }
    // Elastic and Clamped behave alike here, with the whole correction made in one frame; they
    // differ only while dragging. Clearing the velocity stops inertia from pushing the content out
    // again in the next frame.
    if (m_movement != ScrollMovement::Unrestricted) {
        const Vector2 out = OutOfBounds();
        if (out != Vector2(0)) {
            MoveContent(out);
            m_velocity = {0, 0};
        }
    }
}

} // namespace Engine
