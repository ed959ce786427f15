#pragma once

#include <memory>

#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/VisualElement.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Core::Runtime::Debugging {

// The sliding menu that holds the tab buttons. Closed it sits its own width to the left of its place.
class SideMenu : public Engine::Document::VisualElement {
public:
    // The "SidePanelContent" element, found on first use; null when the document has none.
    Engine::Document::VisualElement* Content();
    bool IsMenuOpened() const { return _isMenuOpened; }
    void ToggleMenu();
    // The button shows only while the menu is open, and a click on it closes the menu at the end of
    // the frame.
    void RegisterCancelButton(Engine::Document::Button& button);

    // Raised with whether the menu is now open.
    MulticastEvent<bool> onVisibleChanged;

private:
    std::weak_ptr<Engine::Document::VisualElement> _content;
    bool _isMenuOpened = false;
};

} // namespace Tavrin::Core::Runtime::Debugging
