/*
 * Implements tabs that switch between content groups. The selected state lives only in the tab's
 * style class, so there is no separate flag to keep in step. Select first deselects the selected
 * sibling, then marks itself and shows its content, so listeners hear the old tab's onDeselect
 * before the new tab's onSelect.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"

#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

TabElement::TabElement(const std::string& text, std::shared_ptr<GroupElement> content)
    : _content(std::move(content)) {
    auto label = std::make_shared<Label>(text);
    HierarchyAdd(label);
    SetName("Tab" + text);
    AddToClassList(StyleClasses::tab);
    clicked.Connect([this] {
        // Selecting a tab that is already selected would deselect and select it again and raise
        // both events.
        if (!Selected()) {
            Select();
        }
    });
}

bool TabElement::Selected() const {
    return ClassListContains(StyleClasses::selectedTab);
}

void TabElement::Select() {
    if (VisualElement* parent = Parent()) {
        for (const auto& child : parent->Children()) {
            // Other kinds of children may stand between the tabs and are passed over.
            auto* tab = dynamic_cast<TabElement*>(child.get());
            if (tab && tab->Selected()) {
                tab->Deselect();
                // One hit is enough, because at most one sibling is selected at a time.
                break;
            }
        }
    }
    AddToClassList(StyleClasses::selectedTab);
    if (_content) {
        StyleClasses::SetHidden(*_content, false);
        _content->SetEnabled(true);
    }
    onSelect.Raise();
}

void TabElement::Deselect() {
    RemoveFromClassList(StyleClasses::selectedTab);
    if (_content) {
        StyleClasses::SetHidden(*_content, true);
        _content->SetEnabled(false);
    }
    onDeselect.Raise();
}

void TabElement::Initialize(VisualElement& tabsRoot, TabElement* selected) {
    Initialize(GetTabs(tabsRoot), selected);
}

void TabElement::Initialize(const std::vector<TabElement*>& tabs, TabElement* selected) {
    for (TabElement* tab : tabs) {
        // Runs for unselected tabs too, so each one's content starts hidden and disabled, and each
        // raises onDeselect.
        tab->Deselect();
    }
    if (!selected && !tabs.empty()) {
        selected = tabs.front();
    }
    if (selected) {
        selected->Select();
    }
}

std::vector<TabElement*> TabElement::GetTabs(VisualElement& tabsRoot) {
    return tabsRoot.Query<TabElement>();
}

TabElement* TabElement::FirstOrDefault(VisualElement& tabsRoot, const std::string& tabName) {
    return tabsRoot.Q<TabElement>("Tab" + tabName);
}

} // namespace Tavrin::Core::Runtime::Debugging
