/*
 * Lays out one element tree in two walks. The first walk gives each element a computed style, and
 * the second assigns rectangles from parent to child, measuring content where no size is set.
 * Measuring and placing read sizes, flex factors, direction and display from the computed style
 * alone, so styles must be resolved before anything is placed. Changed rectangles are queued
 * during placement and reported once the tree is complete, so a listener reads finished positions
 * throughout the tree.
 */
#include "Engine/UI/Document/DocumentLayout.h"

#include <algorithm>

#include "Engine/UI/Document/ScrollView.h"
#include "Engine/UI/Document/StyleSheet.h"

namespace Engine::Document {

namespace {
bool Absolute(const VisualElement& e) {
    return e.Style().GetPosition() == Position::Absolute;
}
} // namespace

// The sheet list works as a stack: while an element is resolved it holds that element's own sheets
// on top of those of its ancestors.
void DocumentLayout::Resolve(VisualElement& e) {
    const std::size_t mark = m_sheets.size();
    m_sheets.insert(m_sheets.end(), e.StyleSheets().begin(), e.StyleSheets().end());
    auto sheetValue = [&](const std::string& property) -> const std::string* {
        // Searched from the back, so with sheets A and B on the root and C on a child, the child
        // tries C, then B, then A, and the first match wins.
        for (auto it = m_sheets.rbegin(); it != m_sheets.rend(); ++it) {
            if (const std::string* v = (*it)->Find(e.GetClasses(), property)) {
                return v;
            }
        }
        return nullptr;
    };
    const InlineStyle& s = e.Style();
    auto length = [&](const std::optional<Length>& own, const std::string& property) {
        if (own) {
            return own;
        }
        // Sheets are looked up by class, so an element without classes skips the search.
        const std::string* v = e.GetClasses().empty() ? nullptr : sheetValue(property);
        return v ? Length::Parse(*v) : std::nullopt;
    };
    auto number = [&](const std::optional<float>& own, const std::string& property, float fallback) {
        if (own) {
            return *own;
        }
        const std::string* v = e.GetClasses().empty() ? nullptr : sheetValue(property);
        auto parsed = v ? Length::Parse(*v) : std::nullopt;
        // A sheet value that does not parse, or whose unit is not pixels, counts as unset and
        // gives the fallback.
        return parsed && parsed->unit == LengthUnit::Pixel ? parsed->value : fallback;
    };
    VisualElement::Computed& c = e.m_computed;
    c.width = length(s.Width(), "width");
    c.height = length(s.Height(), "height");
    c.grow = number(s.FlexGrow(), "flex-grow", 0);
    c.shrink = number(s.FlexShrink(), "flex-shrink", 1);
    if (auto d = s.Direction()) {
        c.row = *d == FlexDirection::Row;
    } else {
        const std::string* v = e.GetClasses().empty() ? nullptr : sheetValue("flex-direction");
        // Any text other than exactly "row" lays out as a column.
        c.row = v && *v == "row";
    }
    if (auto d = s.Display()) {
        c.displayed = *d != DisplayStyle::None;
    } else {
        const std::string* v = e.GetClasses().empty() ? nullptr : sheetValue("display");
        c.displayed = !v || ParseDisplay(*v) != DisplayStyle::None;
    }
    for (std::size_t i = 0; i < e.Children().size(); ++i) {
        Resolve(*e.Children()[i]);
    }
    // Must follow the loop over the children, which still need these sheets; dropping them here
    // keeps them from reaching the element's siblings.
    m_sheets.resize(mark);
}

// Sums the children along the flow and takes the largest across it: in a row, children 30x10 and
// 50x20 measure 80x20, unless the element's own content is larger. A percentage is passed over,
// since no parent size is known here, and the content decides instead.
float DocumentLayout::Measure(const VisualElement& e, bool horizontal) {
    const auto& size = horizontal ? e.m_computed.width : e.m_computed.height;
    if (size && size->unit == LengthUnit::Pixel) {
        return size->value;
    }
    const Vector2 content = e.MeasureContent();
    float own = horizontal ? content.x : content.y;
    const bool along = e.m_computed.row == horizontal;
    float children = 0;
    for (const auto& c : e.Children()) {
        if (Absolute(*c) || !c->m_computed.displayed) {
            continue;
        }
        const float m = Measure(*c, horizontal);
        children = along ? children + m : std::max(children, m);
    }
    return std::max(own, children);
}

void DocumentLayout::Run(VisualElement& root, Vector2 screen) {
    m_events.clear();
    m_sheets.clear();
    Resolve(root);
    // The root gets the whole screen, whatever width or height its style asks for.
    Place(root, {0, 0, screen.x, screen.y}, {0, 0}, root.m_computed.displayed);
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
    // The rectangle is relative to the parent, so an element whose parent alone moved gets new
    // world bounds but no event. An element coming back from hidden reports even if its rectangle
    // is the same.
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

// Clears the rectangles of a whole subtree. Only elements that were showing report it, so hiding
// twice, or hiding before the first layout, raises nothing.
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
    const bool row = e.m_computed.row;
    const float mainSize = row ? width : height;
    const float crossSize = row ? height : width;

    // First pass: bases and flex factors of the flowing children.
    float used = 0, grow = 0, shrink = 0;
    for (const auto& c : e.Children()) {
        if (Absolute(*c) || c->m_scrollContent || !c->m_computed.displayed) {
            continue;
        }
        const auto& mainLen = row ? c->m_computed.width : c->m_computed.height;
        const float basis = mainLen ? mainLen->Resolve(mainSize) : Measure(*c, row);
        used += basis;
        grow += c->m_computed.grow;
        // Weighted by basis, so larger children give up more space.
        shrink += c->m_computed.shrink * basis;
    }
    const float free = mainSize - used;

    float cursor = 0;
    for (std::size_t i = 0; i < e.Children().size(); ++i) {
        VisualElement& c = *e.Children()[i];
        if (!c.m_computed.displayed) {
            Hide(c);
            continue;
        }
        const InlineStyle& s = c.Style();
        const VisualElement::Computed& k = c.m_computed;
        // Scroll content stays out of the flow. Its parent is the viewport and the scroll view is
        // one level further up; the content is at least as large as the viewport and grows only in
        // the directions the mode scrolls. A shift of 40 down places it at y -40.
        if (c.m_scrollContent) {
            const auto* view = dynamic_cast<const ScrollView*>(e.Parent());
            const ScrollViewMode mode = view ? view->Mode() : ScrollViewMode::Vertical;
            const float w = mode == ScrollViewMode::Vertical ? width : std::max(width, Measure(c, true));
            const float h = mode == ScrollViewMode::Horizontal ? height : std::max(height, Measure(c, false));
            Place(c, {-c.m_scrollShift.x, -c.m_scrollShift.y, w, h}, world, true);
            continue;
        }
        if (Absolute(c)) {
            const float w = k.width ? k.width->Resolve(width) : Measure(c, true);
            const float h = k.height ? k.height->Resolve(height) : Measure(c, false);
            const float x = s.Left() ? s.Left()->Resolve(width) : 0;
            const float y = s.Top() ? s.Top()->Resolve(height) : 0;
            Place(c, {x, y, w, h}, world, true);
            continue;
        }
        const auto& mainLen = row ? k.width : k.height;
        const auto& crossLen = row ? k.height : k.width;
        // Has to match the basis of the first pass, because the free space was derived from it.
        float main = mainLen ? mainLen->Resolve(mainSize) : Measure(c, row);
        if (free > 0 && grow > 0) {
            // In 300 pixels, two children of 100 with grow 1 and 3 share the 100 left over and
            // become 125 and 175.
            main += free * k.grow / grow;
        } else if (free < 0 && shrink > 0) {
            // In 100 pixels, children of 100 and 50 with shrink 1 are 50 over; they lose 50 * 100
            // / 150 and 50 * 50 / 150, ending near 66.7 and 33.3. The result stops at zero.
            main = std::max(0.0f, main + free * k.shrink * main / shrink);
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
