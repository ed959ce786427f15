/*
 * Shows a long list through few elements: Realize works out which indices the viewport covers,
 * pools the rows that left that range and binds elements for indices that have none. Scrolling and
 * viewport geometry changes run it without rebinding, while RefreshItems and Rebuild bind the
 * visible rows afresh. An element is either in m_rows with its index or in m_pool, hidden but
 * still a child of the content.
 */
#include "Engine/UI/Document/ListView.h"

#include <algorithm>
#include <cmath>

namespace Engine::Document {

ListView::ListView() : m_scrollView(std::make_shared<ScrollView>(ScrollViewMode::Vertical)) {
    m_scrollView->Style().SetFlexGrow(1);
    HierarchyAdd(m_scrollView);
    m_scrollView->scrolled.Connect([this](Vector2) { Realize(false); });
    m_scrollView->Viewport().geometryChanged.Connect([this](const GeometryChangedEvent&) { Realize(false); });
}

void ListView::SetFixedItemHeight(float height) {
    // Realize divides by the height, so zero or a negative value becomes 1.
    m_itemHeight = height > 0 ? height : 1;
    RefreshItems();
}

int ListView::ItemCount() const {
    return m_count ? std::max(0, m_count()) : 0;
}

VisualElement* ListView::RowFor(int index) const {
    for (const Row& row : m_rows) {
        if (row.index == index) {
            return row.element.get();
        }
    }
    return nullptr;
}

void ListView::RefreshItems() {
    Realize(true);
}

void ListView::Rebuild() {
    for (Row& row : m_rows) {
        UnbindRow(row);
        row.element->RemoveFromHierarchy();
    }
    m_rows.clear();
    // Pooled elements are still children of the content, so clearing the pool alone would leave
    // them in the tree.
    for (auto& e : m_pool) {
        e->RemoveFromHierarchy();
    }
    m_pool.clear();
    Realize(true);
}

void ListView::ScrollToItem(int index) {
    const int count = ItemCount();
    if (count == 0) {
        return;
    }
    // An index past the end also means the last item.
    if (index < 0 || index >= count) {
        index = count - 1;
    }
    const float top = static_cast<float>(index) * m_itemHeight;
    const float viewport = m_scrollView->ViewportHeight();
    Vector2 offset = m_scrollView->ScrollOffset();
    if (top < offset.y) {
        offset.y = top;
    } else if (top + m_itemHeight > offset.y + viewport) {
        // Moves just far enough to show the bottom edge: with height 30, viewport 100 and offset
        // 0, item 5 ends at 180, so the offset becomes 80.
        offset.y = top + m_itemHeight - viewport;
    }
    m_scrollView->SetScrollOffset(offset);
    Realize(false);
}

void ListView::UnbindRow(Row& row) {
    if (row.index >= 0 && unbindItem) {
        unbindItem(*row.element, row.index);
    }
    // The index -1 marks the row as empty: Realize removes rows by it, and unbindItem is not
    // called for them again.
    row.index = -1;
}

void ListView::Realize(bool all) {
    const int count = ItemCount();
    VisualElement& content = *m_scrollView->ContentContainer();
    content.Style().SetHeight(Length::Pixels(static_cast<float>(count) * m_itemHeight));

    const float offset = m_scrollView->ScrollOffset().y;
    const float viewport = m_scrollView->ViewportHeight();
    // The range excludes last and includes partly visible rows: with height 30, offset 45 and
    // viewport 100, first is floor(1.5) = 1 and last is ceil(4.83) = 5, so items 1 to 4 are bound.
    int first = std::max(0, static_cast<int>(std::floor(offset / m_itemHeight)));
    int last = std::min(count, static_cast<int>(std::ceil((offset + viewport) / m_itemHeight)));
    if (first >= last) {
        first = last = 0;
    }

    // Rows out of the range are emptied and pooled; when the source changed, those in range are
    // bound again where they are, so a row keeps showing the same index.
    for (Row& row : m_rows) {
        if (row.index < first || row.index >= last) {
            // After the source shrank, unbindItem can get an index the source no longer has.
            UnbindRow(row);
        } else if (all) {
            // UnbindRow resets the index, so it is saved first.
            const int index = row.index;
            UnbindRow(row);
            row.index = index;
            if (bindItem) {
                bindItem(*row.element, index);
            }
        }
    }
    std::erase_if(m_rows, [this](Row& row) {
        if (row.index >= 0) {
            return false;
        }
        row.element->Style().SetDisplay(DisplayStyle::None);
        m_pool.push_back(row.element);
        return true;
    });
    for (int i = first; i < last; ++i) {
        if (RowFor(i)) {
            continue;
        }
        std::shared_ptr<VisualElement> element;
        if (!m_pool.empty()) {
            element = std::move(m_pool.back());
            m_pool.pop_back();
        } else {
            element = makeItem ? makeItem() : std::make_shared<VisualElement>();
            element->Style().SetPosition(Position::Absolute);
            element->Style().SetWidth(Length::Percent(100));
            content.Add(element);
        }
        // Drops the None set on pooling, so the style sheets or the default decide again.
        element->Style().SetDisplay(std::nullopt);
        element->Style().SetHeight(Length::Pixels(m_itemHeight));
        element->Style().SetTop(Length::Pixels(static_cast<float>(i) * m_itemHeight));
        m_rows.push_back({element, i});
        if (bindItem) {
            bindItem(*element, i);
        }
    }
}

} // namespace Engine::Document
