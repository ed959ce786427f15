/*
 * Keeps a tree of shared elements consistent and answers style questions by walking it. A parent
 * owns its children, while each child points back with a raw pointer. Additions end in
 * HierarchyInsert and removals in HierarchyRemove; both fix the links first and then let SetPanel
 * carry the panel change through the subtree and raise its signals. Changes to classes, sheets,
 * children or scroll shift bump StyleStamp, and calls that change nothing leave it alone. The
 * Resolved queries keep no cache: they climb the parent links on every call.
 */
#include "Engine/UI/Document/VisualElement.h"

#include <algorithm>

#include "Engine/UI/Document/StyleSheet.h"

namespace Engine::Document {

VisualElement::~VisualElement() {
    // Children can outlive their parent when other code still holds them, so their raw back
    // pointer is cleared here instead of being left dangling.
    for (auto& child : m_children) {
        child->m_parent = nullptr;
    }
}

void VisualElement::AddToClassList(const std::string& className) {
    // Keeps the list free of duplicates, so one removal is enough to undo any number of additions.
    if (!ClassListContains(className)) {
        m_classes.push_back(className);
        StyleStamp::Bump();
    }
}

void VisualElement::RemoveFromClassList(const std::string& className) {
    if (std::erase(m_classes, className) > 0) {
        StyleStamp::Bump();
    }
}

bool VisualElement::ClassListContains(std::string_view className) const {
    return std::find(m_classes.begin(), m_classes.end(), className) != m_classes.end();
}

void VisualElement::ToggleInClassList(const std::string& className) {
    EnableInClassList(className, !ClassListContains(className));
}

void VisualElement::EnableInClassList(const std::string& className, bool enable) {
    if (enable) {
        AddToClassList(className);
    } else {
        RemoveFromClassList(className);
    }
}

void VisualElement::ClearClassList() {
    if (!m_classes.empty()) {
        m_classes.clear();
        StyleStamp::Bump();
    }
}

void VisualElement::Add(std::shared_ptr<VisualElement> child) {
    ContentContainer()->HierarchyAdd(std::move(child));
}

void VisualElement::Insert(int index, std::shared_ptr<VisualElement> child) {
    ContentContainer()->HierarchyInsert(index, std::move(child));
}

void VisualElement::Remove(VisualElement* child) {
    ContentContainer()->HierarchyRemove(child);
}

void VisualElement::Clear() {
    // The container is looked up once and emptied from the back, so no remaining child has to
    // shift. The size is read again on each pass because detach listeners run inside
    // HierarchyRemove, and a child they add is removed too.
    VisualElement* content = ContentContainer();
    while (!content->m_children.empty()) {
        content->HierarchyRemove(content->m_children.back().get());
    }
}

void VisualElement::HierarchyAdd(std::shared_ptr<VisualElement> child) {
    HierarchyInsert(ChildCount(), std::move(child));
}

void VisualElement::HierarchyInsert(int index, std::shared_ptr<VisualElement> child) {
    // Putting an element under itself or under one of its descendants would close a loop: the
    // parent walks would never end and the shared pointers would keep each other alive.
    if (!child || child.get() == this || child->Contains(this)) {
        return;
    }
    if (child->m_parent == this) {
        // Moving within the same parent keeps it attached.
        auto& kids = m_children;
        auto it = std::find(kids.begin(), kids.end(), child);
        const int from = static_cast<int>(it - kids.begin());
        kids.erase(it);
        // The index refers to the list as it was before the erase. With A B C D, moving A to index
        // 3 erases slot 0, lowers the index to 2 and gives B C A D, so A still lands in front of
        // D.
        if (index > from) {
            --index;
        }
        index = std::clamp(index, 0, ChildCount());
        kids.insert(kids.begin() + index, std::move(child));
        StyleStamp::Bump();
        return;
    }
    // The old parent lets go first, so detach listeners run before attach listeners. The child
    // parameter keeps the element alive in between.
    if (child->m_parent) {
        child->m_parent->HierarchyRemove(child.get());
    }
    // Clamped only now, since listeners run by the removal above may have changed this list. A
    // negative index means the front, one that is too large the end.
    index = std::clamp(index, 0, ChildCount());
    // The insert moves from child, so the plain pointer is needed for the SetPanel call after it.
    VisualElement* raw = child.get();
    raw->m_parent = this;
    m_children.insert(m_children.begin() + index, std::move(child));
    StyleStamp::Bump();
    // Comes last so that attach listeners find the element already linked to its parent and
    // present in its list.
    raw->SetPanel(m_panel);
}

void VisualElement::HierarchyRemove(VisualElement* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::shared_ptr<VisualElement>& c) { return c.get() == child; });
    // Only direct children are found; null, strangers and deeper descendants are ignored.
    if (it == m_children.end()) {
        return;
    }
    // Held until its detach listeners ran.
    std::shared_ptr<VisualElement> keep = *it;
    m_children.erase(it);
    keep->m_parent = nullptr;
    StyleStamp::Bump();
    keep->SetPanel(nullptr);
}

void VisualElement::RemoveFromHierarchy() {
    if (m_parent) {
        m_parent->HierarchyRemove(this);
    }
}

void VisualElement::BringToFront() {
    if (m_parent) {
        // Takes the same-parent path of HierarchyInsert. With 4 children the index 4 drops to 3
        // after the erase, which is the end of the shortened list, and no panel signals fire.
        m_parent->HierarchyInsert(m_parent->ChildCount(), shared_from_this());
    }
}

VisualElement* VisualElement::ElementAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)].get();
}

int VisualElement::IndexOf(const VisualElement* child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool VisualElement::Contains(const VisualElement* descendant) const {
    // Climbs from the descendant, so the cost is its depth and not the size of this subtree. An
    // element contains itself; null gives false.
    for (const VisualElement* e = descendant; e; e = e->m_parent) {
        if (e == this) {
            return true;
        }
    }
    return false;
}

void VisualElement::AddStyleSheet(const StyleSheet* sheet) {
    if (sheet && !HasStyleSheet(sheet)) {
        // Sheets are not owned, so they must stay alive while listed. The order of adding matters,
        // because ResolvedSheetValue searches from the back.
        m_sheets.push_back(sheet);
        StyleStamp::Bump();
    }
}

void VisualElement::RemoveStyleSheet(const StyleSheet* sheet) {
    if (std::erase(m_sheets, sheet) > 0) {
        StyleStamp::Bump();
    }
}

bool VisualElement::HasStyleSheet(const StyleSheet* sheet) const {
    return std::find(m_sheets.begin(), m_sheets.end(), sheet) != m_sheets.end();
}

const std::string* VisualElement::ResolvedSheetValue(const std::string& property) const {
    // Sheets nearer the element win over those further up, later sheets over earlier ones.
    for (const VisualElement* holder = this; holder; holder = holder->m_parent) {
        for (auto it = holder->m_sheets.rbegin(); it != holder->m_sheets.rend(); ++it) {
            // The classes are those of the asking element at every level; only the list of sheets
            // changes while climbing.
            if (const std::string* v = (*it)->Find(m_classes, property)) {
                return v;
            }
        }
    }
    return nullptr;
}

DisplayStyle VisualElement::ResolvedDisplay() const {
    // The climb goes on past an element that declares Flex, because None on any ancestor hides the
    // whole subtree.
    for (const VisualElement* e = this; e; e = e->m_parent) {
        std::optional<DisplayStyle> own = e->m_style.Display();
        if (!own) {
            if (const std::string* v = e->ResolvedSheetValue("display")) {
                own = ParseDisplay(*v);
            }
        }
        // An element with no declaration leaves the optional empty, which never equals None, so it
        // does not hide anything.
        if (own == DisplayStyle::None) {
            return DisplayStyle::None;
        }
    }
    return DisplayStyle::Flex;
}

Visibility VisualElement::ResolvedVisibility() const {
    for (const VisualElement* e = this; e; e = e->m_parent) {
        // Unlike display, the nearest declaration decides: a Visible element under a Hidden parent
        // resolves to Visible. A sheet value that does not parse is passed over and the climb
        // continues.
        if (auto own = e->m_style.GetVisibility()) {
            return *own;
        }
        if (const std::string* v = e->ResolvedSheetValue("visibility")) {
            if (auto parsed = ParseVisibility(*v)) {
                return *parsed;
            }
        }
    }
    return Visibility::Visible;
}

bool VisualElement::EnabledInHierarchy() const {
    for (const VisualElement* e = this; e; e = e->m_parent) {
        if (!e->m_enabledSelf) {
            return false;
        }
    }
    return true;
}

void VisualElement::SimulateClick() {
    if (!EnabledInHierarchy()) {
        return;
    }
    // The control's own reaction runs first, so listeners of clicked see whatever it changed.
    HandleClick();
    clicked();
}

void VisualElement::SetScrollShift(Vector2 shift) {
    if (m_scrollShift != shift) {
        m_scrollShift = shift;
        StyleStamp::Bump();
    }
}

void VisualElement::SetPanel(UIDocument* panel) {
    if (m_panel == panel) {
        return;
    }
    if (m_panel) {
        // Cleared before anything is raised, so detach listeners already read a null Panel.
        // Signals go children first on detach and parent first on attach; moving to another panel
        // does the full detach and then the attach.
        m_panel = nullptr;
        // Walked by index with the size read each time, since listeners may change the list and
        // would invalidate iterators.
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            m_children[i]->SetPanel(nullptr);
        }
        detachedFromPanel();
    }
    if (panel) {
        m_panel = panel;
        attachedToPanel();
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            m_children[i]->SetPanel(panel);
        }
    }
}

} // namespace Engine::Document
