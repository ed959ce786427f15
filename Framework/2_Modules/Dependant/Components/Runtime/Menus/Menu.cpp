/*
 * Opens and closes a menu by switching its scene object active, so there is no separate open flag.
 * The public Open applies the rules between menus, closing rival Main menus and reordering
 * overlays, and leaves the switch itself to Open_Internal; Close passes straight to
 * Close_Internal. Both internal methods return false when nothing changes, and otherwise switch
 * shared content, then the object, then run the hook and the scene event.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"

#include <limits>

#include "Engine/Input/InputSystem.h"

namespace Tavrin::Components::Runtime {

ENGINE_REFLECT(Menu::MenuType) {
    type.Name("Tavrin.Components.Runtime.Menu.MenuType")
        .Module("Tavrin.Components.Runtime")
        .Value("Overlay", Menu::MenuType::Overlay)
        .Value("Main", Menu::MenuType::Main);
}

ENGINE_REFLECT(GroupItemBase<Menu>) {
    GroupItemBase<Menu>::Reflect(type, "Tavrin.Components.Runtime.GroupItemBase<Menu>");
}

void Menu::Reflect(Engine::TypeBuilder<Menu>& type) {
    type.Name("Tavrin.Components.Runtime.Menu")
        .Module("Tavrin.Components.Runtime")
        .Base<GroupItemBase<Menu>>()
        .Field("_type", &Menu::_type)
        .Field("_keepOnTop", &Menu::_keepOnTop)
        .Field("_closeOnEscape", &Menu::_closeOnEscape)
        .Field("_sharedContent", &Menu::_sharedContent);
}
ENGINE_REFLECT_MEMBER(Menu);

void Menu::MoveToTop(Menu& menu) {
    menu.Owner().SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Menu::Open(const Items& otherItems) {
    if (IsOpen()) {
        return false;
    }
    if (_type == MenuType::Main) {
        for (const Engine::Ref<Menu>& ref : otherItems) {
            Menu* other = ref.Get();
            if (other && other != this && other->IsOpen() && other->_type == MenuType::Main) {
                // These close before this menu opens, so their shared content receives false
                // before this menu's receives true; in the other order, content used by both would
                // be switched off last.
                other->Close_Internal();
            }
        }
    }
    MoveToTop(*this);
    Open_Internal();
    // Pinned overlays move up after this menu, each to the top in turn, so the last one in the
    // list ends highest: with A and B pinned and C opening, the order becomes C, A, B.
    for (const Engine::Ref<Menu>& ref : otherItems) {
        Menu* other = ref.Get();
        if (other && other != this && other->IsOpen() && other->_type == MenuType::Overlay &&
            other->_keepOnTop) {
            MoveToTop(*other);
        }
    }
    return true;
}

bool Menu::Close(const Items&) {
    return Close_Internal();
}

bool Menu::InGroupInit() const {
    const GroupBase<Menu>* group = Group();
    return group && group->IsInitProcess();
}

bool Menu::Open_Internal() {
    if (IsOpen()) {
        return false;
    }
    if (!InGroupInit()) {
        SharedContentSetActive(true);
    }
    Owner().SetActive(true);
    // The object is active by now, so IsOpen is already true for the hook and the listeners, and a
    // repeated open from there returns false.
    OnOpen();
    _onOpen.Invoke();
    return true;
}

bool Menu::Close_Internal() {
    if (!IsOpen()) {
        return false;
    }
    if (!InGroupInit()) {
        SharedContentSetActive(false);
    }
    Owner().SetActive(false);
    OnClose();
    _onClose.Invoke();
    return true;
}

void Menu::SharedContentSetActive(bool state) {
    for (SharedContents::Runtime::StatableSharedContentRequest& request : _sharedContent) {
        request.InvokeState(state);
    }
}

void Menu::OnUpdate() {
    if (_type == MenuType::Overlay && _closeOnEscape && Engine::Input::BackKeyDown()) {
        Close();
    }
}

} // namespace Tavrin::Components::Runtime
