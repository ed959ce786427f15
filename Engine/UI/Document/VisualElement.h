#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/Document/Style.h"

namespace Engine::Document {

class StyleSheet;
class UIDocument;
class VisualElement;

// A pointer press, move or release in panel pixels (origin top left, y down).
struct PointerEvent {
    Vector2 position{0};
    // 0 is the mouse; fingers are 1 + their finger id.
    int pointerId = 0;
    int button = 0;
    // The element the pointer is over (deepest pickable one).
    VisualElement* target = nullptr;
};

struct GeometryChangedEvent {
    Rect oldRect;
    Rect newRect;
};

// One node of a document: a name, a class list, inline styles, children and events. Elements are
// shared: the parent holds its children, and code may hold an element while it is out of the tree.
class VisualElement : public std::enable_shared_from_this<VisualElement> {
public:
    VisualElement() = default;
    explicit VisualElement(std::string name) : m_name(std::move(name)) {}
    virtual ~VisualElement();
    VisualElement(const VisualElement&) = delete;
    VisualElement& operator=(const VisualElement&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Class list.
    const std::vector<std::string>& GetClasses() const { return m_classes; }
    void AddToClassList(const std::string& className);
    void RemoveFromClassList(const std::string& className);
    bool ClassListContains(std::string_view className) const;
    void ToggleInClassList(const std::string& className);
    void EnableInClassList(const std::string& className, bool enable);
    void ClearClassList();

    // Hierarchy. Add, Insert, Remove and Clear work on the content container (a scroll view's or a
    // foldout's content); the Hierarchy* calls on this element's own children.
    virtual VisualElement* ContentContainer() { return this; }
    void Add(std::shared_ptr<VisualElement> child);
    void Insert(int index, std::shared_ptr<VisualElement> child);
    void Remove(VisualElement* child);
    void Clear();
    void HierarchyAdd(std::shared_ptr<VisualElement> child);
    void HierarchyInsert(int index, std::shared_ptr<VisualElement> child);
    void HierarchyRemove(VisualElement* child);
    void RemoveFromHierarchy();
    // Makes this the last child of its parent, drawn and picked above its siblings.
    void BringToFront();
    VisualElement* Parent() const { return m_parent; }
    const std::vector<std::shared_ptr<VisualElement>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    VisualElement* ElementAt(int index) const;
    int IndexOf(const VisualElement* child) const;
    bool Contains(const VisualElement* descendant) const;

    // The first element of type T at or below this one with the name (any name when empty).
    template <typename T = VisualElement>
    T* Q(std::string_view name = {}) {
        T* found = nullptr;
        Visit([&](VisualElement& e) {
            if (!found && (name.empty() || e.m_name == name)) {
                found = dynamic_cast<T*>(&e);
            }
            return found == nullptr;
        });
        return found;
    }
    // Every element of type T at or below this one, depth first.
    template <typename T = VisualElement>
    std::vector<T*> Query(std::string_view name = {}) {
        std::vector<T*> out;
        Visit([&](VisualElement& e) {
            if (name.empty() || e.m_name == name) {
                if (T* t = dynamic_cast<T*>(&e)) {
                    out.push_back(t);
                }
            }
            return true;
        });
        return out;
    }
    // Depth first from this element; the visitor returns false to stop.
    template <typename F>
    bool Visit(F&& f) {
        if (!f(*this)) {
            return false;
        }
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (!m_children[i]->Visit(f)) {
                return false;
            }
        }
        return true;
    }

    // Styles.
    InlineStyle& Style() { return m_style; }
    const InlineStyle& Style() const { return m_style; }
    void AddStyleSheet(const StyleSheet* sheet);
    void RemoveStyleSheet(const StyleSheet* sheet);
    bool HasStyleSheet(const StyleSheet* sheet) const;
    const std::vector<const StyleSheet*>& StyleSheets() const { return m_sheets; }
    // None when this element or one above it is not displayed (inline style, else the rules of the
    // sheets attached here or above).
    DisplayStyle ResolvedDisplay() const;
    // Hidden when this element's own style says so or it inherits it.
    Visibility ResolvedVisibility() const;
    // A style sheet value for this element: the last rule for one of its classes, nearest sheet last.
    const std::string* ResolvedSheetValue(const std::string& property) const;

    // Geometry from the last layout pass: relative to the parent, and in panel pixels.
    const Rect& Layout() const { return m_layout; }
    const Rect& WorldBound() const { return m_worldBound; }
    float ResolvedWidth() const { return m_layout.width; }
    float ResolvedHeight() const { return m_layout.height; }

    bool EnabledSelf() const { return m_enabledSelf; }
    bool EnabledInHierarchy() const;
    void SetEnabled(bool enabled) { m_enabledSelf = enabled; }
    PickingMode Picking() const { return m_pickingMode; }
    void SetPickingMode(PickingMode mode) { m_pickingMode = mode; }

    // The document this element is shown in, while it is attached to one.
    UIDocument* Panel() const { return m_panel; }

    // Runs this element's click as a pointer release over it would (disabled elements ignore it).
    void SimulateClick();

    Signal<> clicked;
    Signal<const PointerEvent&> pointerDown, pointerMove, pointerUp;
    Signal<const PointerEvent&> mouseDown, mouseMove, mouseUp;
    Signal<const GeometryChangedEvent&> geometryChanged;
    Signal<> attachedToPanel, detachedFromPanel;

protected:
    // Behaviour of controls, run before the matching event's listeners.
    virtual void HandlePointerDown(const PointerEvent&) {}
    virtual void HandleClick() {}
    // The pointer that went down on this element (or below it) went up, wherever it is now.
    virtual void HandlePointerReleased() {}
    // Extra size of the element's own content (text) when no size is set.
    virtual Vector2 MeasureContent() const { return {0, 0}; }

private:
    friend class DocumentLayout;
    friend class DocumentSystem;
    friend class UIDocument;
    friend class ScrollView;

    // A scroll view's content: as tall (or wide) as its children need, shifted by the offset.
    void SetScrollShift(Vector2 shift);

    void SetPanel(UIDocument* panel);

    std::string m_name;
    std::vector<std::string> m_classes;
    VisualElement* m_parent = nullptr;
    std::vector<std::shared_ptr<VisualElement>> m_children;
    InlineStyle m_style;
    std::vector<const StyleSheet*> m_sheets;
    PickingMode m_pickingMode = PickingMode::Position;
    bool m_enabledSelf = true;
    UIDocument* m_panel = nullptr;

    // What the layout pass resolved from the inline style and the sheets.
    struct Computed {
        std::optional<Length> width, height;
        float grow = 0;
        float shrink = 1;
        bool row = false;
        bool displayed = true;
    };
    Computed m_computed;
    Rect m_layout;
    Rect m_worldBound;
    bool m_displayed = false;
    bool m_laidOut = false;
    Vector2 m_scrollShift{0};
    bool m_scrollContent = false;
};

} // namespace Engine::Document
