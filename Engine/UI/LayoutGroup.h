#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class RectTransform;
template <typename T>
class TypeBuilder;

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Sizes a layout uses for an element instead of its own (negative: not set), or leaves it out.
class LayoutElement : public Component {
public:
    static void Reflect(TypeBuilder<LayoutElement>& type);
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool i) { m_ignoreLayout = i; }
    float PreferredWidth() const { return m_preferredWidth; }
    float PreferredHeight() const { return m_preferredHeight; }
    void SetPreferredWidth(float w) { m_preferredWidth = w; }
    void SetPreferredHeight(float h) { m_preferredHeight = h; }

private:
    bool m_ignoreLayout = false;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
};

// Places the active children of its rectangle (top-left first, in sibling order). Layouts run in the
// canvas layout pass after the late update, parents before children, or at once through Rebuild.
class LayoutGroup : public Component {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& type);

    RectPadding Padding() const { return m_padding; }
    void SetPadding(RectPadding p) { m_padding = p; }
    TextAnchor ChildAlignment() const { return m_alignment; }
    void SetChildAlignment(TextAnchor a) { m_alignment = a; }

    // The children the layout places.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size the layout wants for its content and padding.
    virtual Vector2 PreferredSize() = 0;
    // Places the children now.
    virtual void Rebuild() = 0;

    // What a layout takes as an element's preferred size: a layout element's, a nested layout's, a
    // text's estimate or an image's sprite, else zero.
    static Vector2 PreferredSizeOf(RectTransform& rect);

protected:
    // Places a child with its top-left corner at (x, y) below this rectangle's top-left corner.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
    Vector2 AlignmentFraction() const;

    RectPadding m_padding;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
};

// Children in a row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return m_spacing; }
    void SetSpacing(float s) { m_spacing = s; }
    bool ChildControlWidth() const { return m_controlWidth; }
    bool ChildControlHeight() const { return m_controlHeight; }
    void SetChildControl(bool width, bool height) {
        m_controlWidth = width;
        m_controlHeight = height;
    }
    bool ChildForceExpandWidth() const { return m_expandWidth; }
    bool ChildForceExpandHeight() const { return m_expandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        m_expandWidth = width;
        m_expandHeight = height;
    }
    bool ReverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool r) { m_reverse = r; }

    Vector2 PreferredSize() override;
    void Rebuild() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}
    Vector2 ChildSize(RectTransform& child) const;

    bool m_vertical;
    float m_spacing = 0;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expandWidth = true;
    bool m_expandHeight = true;
    bool m_reverse = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled along the start axis from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<GridLayoutGroup>& type);

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 s) { m_cellSize = s; }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 s) { m_spacing = s; }
    GridCorner StartCorner() const { return m_corner; }
    void SetStartCorner(GridCorner c) { m_corner = c; }
    GridAxis StartAxis() const { return m_axis; }
    void SetStartAxis(GridAxis a) { m_axis = a; }
    GridConstraint Constraint() const { return m_constraint; }
    void SetConstraint(GridConstraint c, int count = 2) {
        m_constraint = c;
        m_constraintCount = count < 1 ? 1 : count;
    }

    Vector2 PreferredSize() override;
    void Rebuild() override;
    // Columns and rows for n children in the current rectangle.
    Vector2Int CellCounts(int n);

private:
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    GridCorner m_corner = GridCorner::UpperLeft;
    GridAxis m_axis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to the preferred size of its content.
class ContentSizeFitter : public Component {
public:
    static void Reflect(TypeBuilder<ContentSizeFitter>& type);
    FitMode HorizontalFit() const { return m_horizontal; }
    FitMode VerticalFit() const { return m_vertical; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    void Apply();

private:
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

} // namespace Engine
