/*
 * Slides a menu in and out by its left offset and ties a cancel button to its state. ToggleMenu
 * flips the flag, moves the menu and raises onVisibleChanged, and the cancel button follows that
 * event to show or hide itself.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Elements/SideMenu.h"

#include "Engine/UI/Document/ElementFactory.h"
#include "Framework/1_Common/Runtime/DelayedCall/DelayedCall.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

namespace {
const ElementFactoryRegistration<SideMenu> registration("SideMenu");
}

VisualElement* SideMenu::Content() {
    // The cache is weak, so the menu does not keep the element alive and looks it up again once it
    // is gone.
    if (auto content = _content.lock()) {
        return content.get();
    }
    VisualElement* found = Q("SidePanelContent");
    if (found) {
        _content = found->weak_from_this();
    }
    return found;
}

void SideMenu::ToggleMenu() {
    _isMenuOpened = !_isMenuOpened;
    // A closed menu that is 300 pixels wide gets left -300.
    Style().SetLeft(Length::Pixels(_isMenuOpened ? 0 : -ResolvedWidth()));
    onVisibleChanged.Raise(_isMenuOpened);
}

void SideMenu::RegisterCancelButton(Button& button) {
    button.Style().SetVisibility(Visibility::Hidden);
    std::weak_ptr<VisualElement> menu = weak_from_this();
    std::weak_ptr<VisualElement> weakButton = button.weak_from_this();
    button.clicked.Connect([menu] {
        Common::Runtime::DelayedCall::WaitEndOfFrame([menu] {
            // Locked only when the delayed call runs, so a menu destroyed in between is skipped.
            if (auto m = menu.lock()) {
                static_cast<SideMenu&>(*m).ToggleMenu();
            }
        });
    });
    onVisibleChanged.Subscribe(&button, [weakButton](bool open) {
        if (auto b = weakButton.lock()) {
            b->Style().SetVisibility(open ? Visibility::Visible : Visibility::Hidden);
        }
    });
}

} // namespace Tavrin::Core::Runtime::Debugging
