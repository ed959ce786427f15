/*
 * Nests a content element in a viewport element and scrolls by shifting the content. Offset
 * changes pass through SetScrollOffset, which limits them to the sizes of the last layout;
 * ScrollTo only works out the offset to ask for.
 */
#include "Engine/UI/Document/ScrollView.h"

#include <algorithm>

namespace Engine::Document {

ScrollView::ScrollView(ScrollViewMode mode)
    : m_mode(mode), m_viewport(std::make_shared<VisualElement>("Viewport")),
      m_content(std::make_shared<VisualElement>("Content")) {
    HierarchyAdd(m_viewport);
    m_viewport->Style().SetFlexGrow(1);
    m_viewport->HierarchyAdd(m_content);
    m_content->m_scrollContent = true;
}

void ScrollView::SetScrollOffset(Vector2 offset) {
    const bool vertical = m_mode != ScrollViewMode::Horizontal;
    const bool horizontal = m_mode != ScrollViewMode::Vertical;
    // Content smaller than the viewport gives a limit of 0, which also keeps the clamp bounds in
    // order. Content 300 high in a viewport of 100 scrolls up to 200, and an axis the mode does
    // not scroll stays at 0.
    const float maxX = std::max(0.0f, ContentWidth() - ViewportWidth());
    const float maxY = std::max(0.0f, ContentHeight() - ViewportHeight());
    m_offset = {horizontal ? std::clamp(offset.x, 0.0f, maxX) : 0.0f,
                vertical ? std::clamp(offset.y, 0.0f, maxY) : 0.0f};
    m_content->SetScrollShift(m_offset);
}

void ScrollView::ScrollTo(const VisualElement& child) {
    // An element outside the content is ignored.
    if (!m_content->Contains(&child)) {
        return;
    }
    // Positions relative to the content's top left.
    const Rect& c = m_content->WorldBound();
    const Rect& b = child.WorldBound();
    Vector2 offset = m_offset;
    const float top = b.y - c.y;
    const float left = b.x - c.x;
    if (top < offset.y) {
        offset.y = top;
    } else if (top + b.height > offset.y + ViewportHeight()) {
        // Scrolls the least that shows the bottom edge: a child at 250 with height 40 in a
        // viewport of 100 moves the offset from 0 to 190.
        offset.y = top + b.height - ViewportHeight();
    }
    if (left < offset.x) {
        offset.x = left;
    } else if (left + b.width > offset.x + ViewportWidth()) {
        offset.x = left + b.width - ViewportWidth();
    }
    SetScrollOffset(offset);
}

} // namespace Engine::Document
