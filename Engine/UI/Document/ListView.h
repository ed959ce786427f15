#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/UI/Document/ScrollView.h"

namespace Engine::Document {

// A vertical list over a source of items with one fixed row height: only the rows the viewport
// shows exist as bound elements, so a long source costs only its visible rows. Rows are made by
// makeItem, filled by bindItem and emptied by unbindItem, and reused as the list scrolls.
class ListView : public VisualElement {
public:
    using MakeItem = std::function<std::shared_ptr<VisualElement>()>;
    using BindItem = std::function<void(VisualElement&, int)>;

    ListView();

    float FixedItemHeight() const { return m_itemHeight; }
    void SetFixedItemHeight(float height);
    // The source is read through its size; rows ask for their item by index.
    void SetItemsSource(std::function<int()> count) { m_count = std::move(count); }
    int ItemCount() const;

    MakeItem makeItem;
    BindItem bindItem;
    BindItem unbindItem;

    ScrollView& GetScrollView() { return *m_scrollView; }
    // Binds the visible rows again from the source (after it changed).
    void RefreshItems();
    // Drops every row and makes the visible ones again.
    void Rebuild();
    // Scrolls so that the item lies in the viewport; a negative index is the last item.
    void ScrollToItem(int index);

    // The bound rows, in no particular order, with their item index.
    struct Row {
        std::shared_ptr<VisualElement> element;
        int index = -1;
    };
    const std::vector<Row>& BoundRows() const { return m_rows; }
    // The row showing the item, or null when it is not realised.
    VisualElement* RowFor(int index) const;

private:
    // Binds the rows of the visible range; with all set, every bound row is bound again.
    void Realize(bool all);
    void UnbindRow(Row& row);

    std::shared_ptr<ScrollView> m_scrollView;
    std::function<int()> m_count;
    float m_itemHeight = 30;
    std::vector<Row> m_rows;
    std::vector<std::shared_ptr<VisualElement>> m_pool;
};

} // namespace Engine::Document
