#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Document/TextElement.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Core::Runtime::Debugging {

class GroupElement;

// The side menu's button of one provider. Selected, it shows the provider's main group; exactly one
// tab under the same parent is selected at a time.
class TabElement : public Engine::Document::Button {
public:
    TabElement(const std::string& text, std::shared_ptr<GroupElement> content);

    GroupElement* Content() const { return _content.get(); }
    bool Selected() const;
    void Select();
    void Deselect();

    MulticastEvent<> onSelect;
    MulticastEvent<> onDeselect;

    // Deselects every tab under the root, then selects the given tab or, with none, the first one.
    static void Initialize(Engine::Document::VisualElement& tabsRoot, TabElement* selected = nullptr);
    // The same over tabs that stand in no tree.
    static void Initialize(const std::vector<TabElement*>& tabs, TabElement* selected = nullptr);
    static std::vector<TabElement*> GetTabs(Engine::Document::VisualElement& tabsRoot);
    // The tab named "Tab" + the name, or null.
    static TabElement* FirstOrDefault(Engine::Document::VisualElement& tabsRoot, const std::string& tabName);

private:
    std::shared_ptr<GroupElement> _content;
};

} // namespace Tavrin::Core::Runtime::Debugging
