#pragma once

#include "Engine/UI/Document/VisualElement.h"

namespace Engine::Document {

enum class ScrollViewMode { Vertical, Horizontal, VerticalAndHorizontal };

// A viewport over content that may be larger than it; the offset says how far it is scrolled.
class ScrollView : public VisualElement {
public:
    explicit ScrollView(ScrollViewMode mode = ScrollViewMode::Vertical);

    VisualElement* ContentContainer() override { return m_content.get(); }
    VisualElement& Viewport() { return *m_viewport; }
    ScrollViewMode Mode() const { return m_mode; }

    Vector2 ScrollOffset() const { return m_offset; }
    // Kept between 0 and how far the content reaches past the viewport (as last laid out).
    void SetScrollOffset(Vector2 offset);
    float ContentHeight() const { return m_content->ResolvedHeight(); }
    float ContentWidth() const { return m_content->ResolvedWidth(); }
    float ViewportHeight() const { return m_viewport->ResolvedHeight(); }
    float ViewportWidth() const { return m_viewport->ResolvedWidth(); }
    // Scrolls so that the child lies inside the viewport.
    void ScrollTo(const VisualElement& child);

private:
    ScrollViewMode m_mode;
    std::shared_ptr<VisualElement> m_viewport;
    std::shared_ptr<VisualElement> m_content;
    Vector2 m_offset{0};
};

} // namespace Engine::Document
