#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/UI/Document/Toggle.h"
#include "Engine/UI/Document/VisualElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupOptions.h"

namespace Tavrin::Core::Runtime::Debugging {

// A group of controls in a provider's tab: named "Group" (+ its title), framed by the options, with
// a content container that receives the controls; expandable groups hold it in a foldout.
class GroupElement : public Engine::Document::VisualElement {
public:
    // An untitled group.
    explicit GroupElement(GroupOptions options);
    // A titled group; an empty or missing name still makes the (empty) title, marked "no-title".
    GroupElement(GroupOptions options, std::optional<std::string> name);

    Engine::Document::VisualElement* GroupContentContainer() const { return _contentContainer.get(); }
    Engine::Document::Foldout* Expander() const { return _expander.get(); }
    // True when the group has an expander and it is open.
    bool Expanded() const { return _expander && _expander->Value(); }
    // Opens or closes the expander, if the group has one.
    void SetExpanded(bool expanded);
    void AddContent(std::shared_ptr<Engine::Document::VisualElement> element);

protected:
    // For groups that bring their own content container.
    GroupElement(GroupOptions options, std::shared_ptr<Engine::Document::VisualElement> content);
    // A plain element named "ContentContainer".
    static std::shared_ptr<Engine::Document::VisualElement> CreateGroupContent();

private:
    void Build(GroupOptions options);
    void Title(GroupOptions options, const std::optional<std::string>& name);

    std::shared_ptr<Engine::Document::VisualElement> _contentContainer;
    std::shared_ptr<Engine::Document::Foldout> _expander;
};

// A group whose content scrolls vertically: the default main group of a provider.
class ScrollableGroupElement : public GroupElement {
public:
    ScrollableGroupElement();
};

} // namespace Tavrin::Core::Runtime::Debugging
