/*
 * Measures and places child rectangles in rows, columns and grids, and can size a rectangle to its
 * own content. LayoutChildren picks the participants, PreferredSizeOf measures one element, and
 * Place writes the result to its RectTransform. Measuring climbs from the content, since a nested
 * group is asked for its own PreferredSize; placing goes the other way, since Rebuild divides the
 * rectangle's current size, so a parent must be laid out before its children. Positions are
 * computed with y pointing down from the top-left corner, and only Place converts them.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

ENGINE_REFLECT(RectPadding) {
    type.Name("Engine.RectPadding")
        .Field("left", &RectPadding::left)
        .Field("right", &RectPadding::right)
        .Field("top", &RectPadding::top)
        .Field("bottom", &RectPadding::bottom);
}
ENGINE_REFLECT(GridCorner) {
    type.Name("Engine.GridCorner")
        .Value("UpperLeft", GridCorner::UpperLeft)
        .Value("UpperRight", GridCorner::UpperRight)
        .Value("LowerLeft", GridCorner::LowerLeft)
        .Value("LowerRight", GridCorner::LowerRight);
}
ENGINE_REFLECT(GridAxis) {
    type.Name("Engine.GridAxis")
        .Value("Horizontal", GridAxis::Horizontal)
        .Value("Vertical", GridAxis::Vertical);
}
ENGINE_REFLECT(GridConstraint) {
    type.Name("Engine.GridConstraint")
        .Value("Flexible", GridConstraint::Flexible)
        .Value("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Value("FixedRowCount", GridConstraint::FixedRowCount);
}
ENGINE_REFLECT(FitMode) {
    type.Name("Engine.FitMode")
        .Value("Unconstrained", FitMode::Unconstrained)
        .Value("MinSize", FitMode::MinSize)
        .Value("PreferredSize", FitMode::PreferredSize);
}

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& type) {
    type.Name("Engine.LayoutElement")
        .Module("Engine")
        .Base<Component>()
        .Field("ignoreLayout", &LayoutElement::m_ignoreLayout)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight);
}
ENGINE_REFLECT_MEMBER(LayoutElement);

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Name("Engine.LayoutGroup")
        .Module("Engine")
        .Base<Component>()
        .Requires<RectTransform>()
        .Field("padding", &LayoutGroup::m_padding)
        .Field("childAlignment", &LayoutGroup::m_alignment);
}
ENGINE_REFLECT_MEMBER(LayoutGroup);

// The direction, m_vertical, is not a registered field: the constructors of the row and column
// types fix it.
void LinearLayoutGroup::Reflect(TypeBuilder<LinearLayoutGroup>& type) {
    type.Name("Engine.LinearLayoutGroup")
        .Module("Engine")
        .Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::m_spacing)
        .Field("childControlWidth", &LinearLayoutGroup::m_controlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::m_controlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::m_expandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::m_expandHeight)
        .Field("reverseArrangement", &LinearLayoutGroup::m_reverse);
}
ENGINE_REFLECT_MEMBER(LinearLayoutGroup);

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Name("Engine.HorizontalLayoutGroup").Module("Engine").Base<LinearLayoutGroup>();
}
ENGINE_REFLECT_MEMBER(HorizontalLayoutGroup);

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Name("Engine.VerticalLayoutGroup").Module("Engine").Base<LinearLayoutGroup>();
}
ENGINE_REFLECT_MEMBER(VerticalLayoutGroup);

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& type) {
    type.Name("Engine.GridLayoutGroup")
        .Module("Engine")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("startCorner", &GridLayoutGroup::m_corner)
        .Field("startAxis", &GridLayoutGroup::m_axis)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}
ENGINE_REFLECT_MEMBER(GridLayoutGroup);

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& type) {
    type.Name("Engine.ContentSizeFitter")
        .Module("Engine")
        .Base<Component>()
        .Requires<RectTransform>()
        .Field("horizontalFit", &ContentSizeFitter::m_horizontal)
        .Field("verticalFit", &ContentSizeFitter::m_vertical);
}
ENGINE_REFLECT_MEMBER(ContentSizeFitter);

// Used for both measuring and placing, so the two agree on who takes part. The list is built anew
// on each call and follows sibling order.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (SceneObject* child : Owner().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyPending()) {
            continue;
        }
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) {
            continue;
        }
        auto* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its object out of the layout.
        if (element && element->Enabled() && element->IgnoreLayout()) {
            continue;
        }
        out.push_back(rect);
    }
    return out;
}

// The first enabled source wins, in the order group, text, image; sources are not combined. A
// disabled group falls through to the text or image on the same object.
Vector2 LayoutGroup::PreferredSizeOf(RectTransform& rect) {
    Vector2 size{0, 0};
    SceneObject& o = rect.Owner();
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        size = group->PreferredSize();
    } else if (auto* text = o.GetComponent<Text>(); text && text->Enabled()) {
        size = text->PreferredSize();
    } else if (auto* image = o.GetComponent<Image>(); image && image->Enabled() && image->GetSprite()) {
        const Engine::Rect r = image->GetSprite()->GetRect();
        size = {r.width, r.height};
    }
    // Overrides each axis separately, and zero counts as set. A 64 x 32 sprite with preferred
    // width 100 and height -1 measures 100 x 32.
    if (auto* element = o.GetComponent<LayoutElement>(); element && element->Enabled()) {
        if (element->PreferredWidth() >= 0) {
            size.x = element->PreferredWidth();
        }
        if (element->PreferredHeight() >= 0) {
            size.y = element->PreferredHeight();
        }
    }
    return size;
}

// Replaces the child's anchors with a single point, the parent's top-left corner, so the size
// delta is the full size and the anchored position is the offset of the pivot. The pivot's y
// counts from the bottom and the parent's y points up, hence 1 - pivot.y and the minus sign. A 100
// x 40 child at (10, 20) with a centred pivot gets (60, -40).
void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    const Vector2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

// Relies on TextAnchor listing three values per row, left to right and top to bottom. Value 5
// gives (1, 0.5): right edge, middle height. The fraction is the share of free space put before
// the content.
Vector2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(m_alignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// Linear layouts

Vector2 LinearLayoutGroup::ChildSize(RectTransform& child) const {
    // An axis the group does not control keeps the child's current size. A controlled axis takes
    // the preferred size, which is zero for a child with nothing to measure.
    const Vector2 current = child.Size();
    const Vector2 preferred = PreferredSizeOf(child);
    return {m_controlWidth ? preferred.x : current.x, m_controlHeight ? preferred.y : current.y};
}

// Sums the children along the main axis and takes the largest across it. A column with padding 10
// on each side, spacing 5 and children of 50 x 20 and 80 x 30 wants 100 x 75.
Vector2 LinearLayoutGroup::PreferredSize() {
    const int axis = m_vertical ? 1 : 0;
    const int cross = 1 - axis;
    Vector2 total{m_padding.left + m_padding.right, m_padding.top + m_padding.bottom};
    float main = 0, crossMax = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        const Vector2 s = ChildSize(*c);
        main += s[axis];
        crossMax = std::max(crossMax, s[cross]);
    }
    // The count is unsigned, so subtracting one from an empty list would wrap to a huge number.
    if (!children.empty()) {
        main += m_spacing * static_cast<float>(children.size() - 1);
    }
    total[axis] += main;
    total[cross] += crossMax;
    return total;
}

void LinearLayoutGroup::Rebuild() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    auto children = LayoutChildren();
    // Reverses only the order of placement; alignment still refers to the same edges.
    if (m_reverse) {
        std::reverse(children.begin(), children.end());
    }
    const int axis = m_vertical ? 1 : 0;
    const int cross = 1 - axis;
    const Vector2 area = rect->Size();
    const Vector2 start{m_padding.left, m_padding.top};
    const Vector2 avail{area.x - m_padding.left - m_padding.right, area.y - m_padding.top - m_padding.bottom};
    // Maps the width and height flags to the main and cross axes, so the rest of the method serves
    // rows and columns alike.
    const bool controlMain = m_vertical ? m_controlHeight : m_controlWidth;
    const bool controlCross = m_vertical ? m_controlWidth : m_controlHeight;
    const bool expandMain = m_vertical ? m_expandHeight : m_expandWidth;
    const bool expandCross = m_vertical ? m_expandWidth : m_expandHeight;
    const Vector2 align = AlignmentFraction();

    // A size is what the child gets; a slot is the room reserved for it along the main axis. They
    // differ when expansion widens the slot of a child whose size is not controlled.
    std::vector<Vector2> sizes;
    std::vector<float> slots;
    float total = 0;
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c));
        slots.push_back(sizes.back()[axis]);
        total += sizes.back()[axis];
    }
    const std::size_t n = children.size();
    if (n > 1) {
        total += m_spacing * static_cast<float>(n - 1);
    }
    // Shares only leftover space, equally; children that already overflow are not shrunk. With 200
    // available, children of 50 and 30 and spacing 20, the total is 100, so each slot grows by 50
    // to 100 and 80.
    if (expandMain && n > 0 && total < avail[axis]) {
        const float extra = (avail[axis] - total) / static_cast<float>(n);
        for (std::size_t i = 0; i < n; ++i) {
            slots[i] += extra;
            if (controlMain) {
                sizes[i][axis] += extra;
            }
        }
        total = avail[axis];
    }
    // When the content is larger than the space this offset turns negative: a total of 140 in 100,
    // centred, starts 20 before the padding edge and overflows both ends equally.
    float pos = start[axis] + (avail[axis] - total) * align[axis];
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 size = sizes[i];
        // Stretching across needs both flags; with either one off, the child keeps its size and is
        // aligned below.
        if (controlCross && expandCross) {
            size[cross] = avail[cross];
        }
        Vector2 topLeft;
        // Aligns the child within its slot, which matters only where the slot is larger than the
        // size.
        topLeft[axis] = pos + (slots[i] - size[axis]) * align[axis];
        topLeft[cross] = start[cross] + (avail[cross] - size[cross]) * align[cross];
        Place(*children[i], topLeft, size);
        pos += slots[i] + m_spacing;
    }
}

// Grid

Vector2Int GridLayoutGroup::CellCounts(int n) {
    auto* rect = GetComponent<RectTransform>();
    const Vector2 area = rect ? rect->Size() : Vector2(0);
    const Vector2 avail{area.x - m_padding.left - m_padding.right, area.y - m_padding.top - m_padding.bottom};
    // A run of cells has one spacing fewer than cells, so one is added before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small constant keeps rounding
    // error from losing a cell that fits exactly. The result is at least 1, also when nothing fits
    // or the step is not positive.
    auto fit = [](float space, float cell, float spacing) {
        const float step = cell + spacing;
        return step > 0 ? std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / step))) : 1;
    };
    // An empty grid counts as one child, so neither count drops to zero.
    const int count = std::max(n, 1);
    int cols = 1, rows = 1;
    switch (m_constraint) {
    case GridConstraint::FixedColumnCount:
        cols = m_constraintCount;
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (count + cols - 1) / cols;
        break;
    case GridConstraint::FixedRowCount:
        rows = m_constraintCount;
        cols = (count + rows - 1) / rows;
        break;
    case GridConstraint::Flexible:
        // Only the start axis is fitted to the rectangle; the other count follows from the number
        // of children and may overflow it.
        if (m_axis == GridAxis::Horizontal) {
            cols = fit(avail.x, m_cellSize.x, m_spacing.x);
            rows = (count + cols - 1) / cols;
        } else {
            rows = fit(avail.y, m_cellSize.y, m_spacing.y);
            cols = (count + rows - 1) / rows;
        }
        break;
    }
    return {cols, rows};
}

Vector2 GridLayoutGroup::PreferredSize() {
    const int n = static_cast<int>(LayoutChildren().size());
    const Vector2Int c = CellCounts(n);
    // Columns beyond the number of children ask for no width: 2 children where 5 columns fit want
    // the width of two. Without children the width is still that of one cell.
    const int cols = std::min(c.x, std::max(n, 1));
    const int rows = c.y;
    return {m_padding.left + m_padding.right + cols * m_cellSize.x + std::max(cols - 1, 0) * m_spacing.x,
            m_padding.top + m_padding.bottom + rows * m_cellSize.y + std::max(rows - 1, 0) * m_spacing.y};
}

void GridLayoutGroup::Rebuild() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty list would break.
    if (n == 0) {
        return;
    }
    const Vector2Int counts = CellCounts(n);
    int cellsX, cellsY;
    // Trims the counts to the cells really occupied, so that alignment moves the filled block and
    // not empty columns or rows. With 2 children and 5 possible columns the block is 2 x 1.
    if (m_axis == GridAxis::Horizontal) {
        cellsX = std::clamp(counts.x, 1, n);
        cellsY = std::clamp(counts.y, 1, (n + cellsX - 1) / cellsX);
    } else {
        cellsY = std::clamp(counts.y, 1, n);
        cellsX = std::clamp(counts.x, 1, (n + cellsY - 1) / cellsY);
    }
    const Vector2 area = rect->Size();
    const Vector2 avail{area.x - m_padding.left - m_padding.right, area.y - m_padding.top - m_padding.bottom};
    const Vector2 required{cellsX * m_cellSize.x + (cellsX - 1) * m_spacing.x,
                           cellsY * m_cellSize.y + (cellsY - 1) * m_spacing.y};
    const Vector2 align = AlignmentFraction();
    const Vector2 origin{m_padding.left + (avail.x - required.x) * align.x,
                         m_padding.top + (avail.y - required.y) * align.y};
    const bool fromRight = m_corner == GridCorner::UpperRight || m_corner == GridCorner::LowerRight;
    const bool fromBottom = m_corner == GridCorner::LowerLeft || m_corner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        // The start axis advances fastest. With three cells along it, child 5 lands at column 2,
        // row 1 when filling horizontally, and at column 1, row 2 when filling vertically.
        if (m_axis == GridAxis::Horizontal) {
            x = i % cellsX;
            y = i / cellsX;
        } else {
            y = i % cellsY;
            x = i / cellsY;
        }
        // Mirrors within the block, so an incomplete line leaves its gap on the far side: 5
        // children in 3 columns from the upper right put the last two in columns 2 and 1.
        if (fromRight) {
            x = cellsX - 1 - x;
        }
        if (fromBottom) {
            y = cellsY - 1 - y;
        }
        // Each child gets the cell size, whatever its own or preferred size is.
        Place(*children[static_cast<std::size_t>(i)],
              {origin.x + x * (m_cellSize.x + m_spacing.x), origin.y + y * (m_cellSize.y + m_spacing.y)},
              m_cellSize);
    }
}

void ContentSizeFitter::Apply() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // Both axes come from one measurement taken before either is written; a flexible horizontal
    // grid counts its rows from the width at that moment. An object with nothing to measure yields
    // zero.
    const Vector2 preferred = LayoutGroup::PreferredSizeOf(*rect);
    if (m_horizontal != FitMode::Unconstrained) {
        rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
    }
    if (m_vertical != FitMode::Unconstrained) {
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
    }
}

} // namespace Engine
