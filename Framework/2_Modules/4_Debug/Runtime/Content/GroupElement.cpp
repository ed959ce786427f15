/*
 * Builds a titled or untitled frame around a content container that receives the controls. Each
 * constructor supplies the container first, then Build places it directly or inside a foldout and
 * applies the option classes. Title runs after Build because it needs the expander and puts its
 * label ahead of the content.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupElement.h"

#include "Engine/UI/Document/ScrollView.h"
#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

GroupElement::GroupElement(GroupOptions options) : _contentContainer(CreateGroupContent()) {
    Build(options);
}

GroupElement::GroupElement(GroupOptions options, std::optional<std::string> name)
    : _contentContainer(CreateGroupContent()) {
    Build(options);
    Title(options, name);
}

GroupElement::GroupElement(GroupOptions options, std::shared_ptr<VisualElement> content)
    : _contentContainer(std::move(content)) {
    Build(options);
}

std::shared_ptr<VisualElement> GroupElement::CreateGroupContent() {
    return std::make_shared<VisualElement>("ContentContainer");
}

void GroupElement::Build(GroupOptions options) {
    SetName("Group");
    AddToClassList(StyleClasses::group);
    if (HasFlag(options, GroupOptions::Expandable)) {
        _expander = std::make_shared<Foldout>();
        _expander->SetName("Expander");
        _expander->AddToClassList(StyleClasses::expander);
        // Starts open; ContentProvider::BeginGroup then applies the requested state through
        // SetExpanded.
        _expander->SetValue(true);
        HierarchyAdd(_expander);
        _expander->Add(_contentContainer);
    } else {
        HierarchyAdd(_contentContainer);
    }
    if (HasFlag(options, GroupOptions::Vertical)) {
        _contentContainer->AddToClassList(StyleClasses::verticalGroup);
    }
    if (HasFlag(options, GroupOptions::Horizontal)) {
        _contentContainer->AddToClassList(StyleClasses::horizontalGroup);
        // The class gives the look; the row is what lays the controls side by side.
        _contentContainer->Style().SetDirection(FlexDirection::Row);
    }
    if (HasFlag(options, GroupOptions::Borderless)) {
        AddToClassList(StyleClasses::borderless);
        AddToClassList(StyleClasses::noTitle);
    }
}

void GroupElement::Title(GroupOptions options, const std::optional<std::string>& name) {
    const std::string text = name.value_or(std::string());
    // An expandable group shows its title on the foldout, so it gets no separate label.
    if (HasFlag(options, GroupOptions::Expandable)) {
        _expander->SetText(text);
    } else {
        auto label = std::make_shared<Label>(text);
        label->SetName("Label");
        label->AddToClassList(StyleClasses::groupTitle);
        // Build has already added the container, so index 0 puts the title before it.
        HierarchyInsert(0, label);
    }
    if (text.empty()) {
        AddToClassList(StyleClasses::noTitle);
    }
    // The title "Speed" gives the element name "GroupSpeed"; an empty title leaves "Group".
    SetName("Group" + text);
}

// Does nothing without an expander, so callers need not check the options first.
void GroupElement::SetExpanded(bool expanded) {
    if (_expander) {
        _expander->SetValue(expanded);
    }
}

// Controls go to the inner container, which keeps them apart from the title and inside the foldout
// if there is one.
void GroupElement::AddContent(std::shared_ptr<VisualElement> element) {
    _contentContainer->Add(std::move(element));
}

namespace {
std::shared_ptr<VisualElement> ScrollContent() {
    auto view = std::make_shared<ScrollView>(ScrollViewMode::Vertical);
    view->SetName("ContentContainer");
    // Lets the view take up the space of its group, which CreateProvider makes grow as well.
    view->Style().SetFlexGrow(1);
    return view;
}
} // namespace

// The flags combine to 2 | 8 = 10, so Build adds the vertical, borderless and no-title classes
// and, as 10 & 4 is 0, no foldout.
ScrollableGroupElement::ScrollableGroupElement()
    : GroupElement(GroupOptions::Vertical | GroupOptions::Borderless, ScrollContent()) {}

} // namespace Tavrin::Core::Runtime::Debugging
