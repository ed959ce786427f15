#include "Engine/UI/Document/DocumentLayout.h"

#include <algorithm>

#include "Engine/UI/Document/ScrollView.h"

namespace Engine::Document {

namespace {
bool Absolute(const VisualElement& e) {
    return e.Style().GetPosition() == Position::Absolute;
}
bool Row(const VisualElement& e) {
    return e.Style().Direction() == FlexDirection::Row;
}
} // namespace

bool DocumentLayout::Displayed(const VisualElement& e) {
    if (auto own = e.Style().Display()) {
        return *own != DisplayStyle::None;
    }
    const std::string* v = e.ResolvedSheetValue("display");
    return !v || ParseDisplay(*v) != DisplayStyle::None;
}

float DocumentLayout::Measure(const VisualElement& e, bool horizontal) {
    const auto& size = horizontal ? e.Style().Width() : e.Style().Height();
    if (size && size->unit == LengthUnit::Pixel) {
        return size->value;
    }
    const Vector2 content = e.MeasureContent();
    float own = horizontal ? content.x : content.y;
    const bool along = Row(e) == horizontal;
    float children = 0;
    for (const auto& c : e.Children()) {
        if (Absolute(*c) || !Displayed(*c)) {
            continue;
        }
        const float m = Measure(*c, horizontal);
        children = along ? children + m : std::max(children, m);
    }
    return std::max(own, children);
}

void DocumentLayout::Run(VisualElement& root, Vector2 screen) {
    m_events.clear();
    Place(root, {0, 0, screen.x, screen.y}, {0, 0}, Displayed(root));
    // Listeners may change the tree; what they change is laid out on the next pass.
    for (auto& [element, event] : m_events) {
        element->geometryChanged(event);
    }
    m_events.clear();
}

void DocumentLayout::Place(VisualElement& e, Rect rect, Vector2 parentWorld, bool displayed) {
    if (!displayed) {
        Hide(e);
        return;
    }
    const Rect old = e.m_layout;
    const bool changed = !e.m_laidOut || !e.m_displayed || !(old == rect);
    e.m_layout = rect;
    e.m_worldBound = {parentWorld.x + rect.x, parentWorld.y + rect.y, rect.width, rect.height};
    e.m_displayed = true;
    e.m_laidOut = true;
    if (changed) {
        m_events.emplace_back(e.shared_from_this(), GeometryChangedEvent{old, rect});
    }
    LayoutChildren(e);
}

void DocumentLayout::Hide(VisualElement& e) {
    if (e.m_laidOut && e.m_displayed) {
        const Rect old = e.m_layout;
        e.m_layout = {};
        e.m_worldBound = {};
        e.m_displayed = false;
        m_events.emplace_back(e.shared_from_this(), GeometryChangedEvent{old, {}});
    }
    e.m_laidOut = true;
    for (const auto& c : e.Children()) {
        Hide(*c);
    }
}

void DocumentLayout::LayoutChildren(VisualElement& e) {
    const float width = e.m_layout.width;
    const float height = e.m_layout.height;
    const Vector2 world{e.m_worldBound.x, e.m_worldBound.y};
    const bool row = Row(e);
    const float mainSize = row ? width : height;
    const float crossSize = row ? height : width;

    // First pass: bases and flex factors of the flowing children.
    float used = 0, grow = 0, shrink = 0;
    for (const auto& c : e.Children()) {
        if (Absolute(*c) || c->m_scrollContent || !Displayed(*c)) {
            continue;
        }
        const auto& mainLen = row ? c->Style().Width() : c->Style().Height();
        const float basis = mainLen ? mainLen->Resolve(mainSize) : Measure(*c, row);
        used += basis;
        grow += c->Style().FlexGrow().value_or(0);
        shrink += c->Style().FlexShrink().value_or(1) * basis;
    }
    const float free = mainSize - used;

    float cursor = 0;
    for (std::size_t i = 0; i < e.Children().size(); ++i) {
        VisualElement& c = *e.Children()[i];
        if (!Displayed(c)) {
            Hide(c);
            continue;
        }
        const InlineStyle& s = c.Style();
        if (c.m_scrollContent) {
            const auto* view = dynamic_cast<const ScrollView*>(e.Parent());
            const ScrollViewMode mode = view ? view->Mode() : ScrollViewMode::Vertical;
            const float w = mode == ScrollViewMode::Vertical ? width : std::max(width, Measure(c, true));
            const float h = mode == ScrollViewMode::Horizontal ? height : std::max(height, Measure(c, false));
            Place(c, {-c.m_scrollShift.x, -c.m_scrollShift.y, w, h}, world, true);
            continue;
        }
        if (Absolute(c)) {
            const float w = s.Width() ? s.Width()->Resolve(width) : Measure(c, true);
            const float h = s.Height() ? s.Height()->Resolve(height) : Measure(c, false);
            const float x = s.Left() ? s.Left()->Resolve(width) : 0;
            const float y = s.Top() ? s.Top()->Resolve(height) : 0;
            Place(c, {x, y, w, h}, world, true);
            continue;
        }
        const auto& mainLen = row ? s.Width() : s.Height();
        const auto& crossLen = row ? s.Height() : s.Width();
        float main = mainLen ? mainLen->Resolve(mainSize) : Measure(c, row);
        if (free > 0 && grow > 0) {
            main += free * s.FlexGrow().value_or(0) / grow;
        } else if (free < 0 && shrink > 0) {
            main = std::max(0.0f, main + free * s.FlexShrink().value_or(1) * main / shrink);
        }
        const float cross = crossLen ? crossLen->Resolve(crossSize) : crossSize;
        // Relative offsets move the element without moving its siblings.
        const float dx = s.Left() ? s.Left()->Resolve(width) : 0;
        const float dy = s.Top() ? s.Top()->Resolve(height) : 0;
        const Rect r = row ? Rect{cursor + dx, dy, main, cross} : Rect{dx, cursor + dy, cross, main};
        cursor += main;
        Place(c, r, world, true);
    }
}

} // namespace Engine::Document
