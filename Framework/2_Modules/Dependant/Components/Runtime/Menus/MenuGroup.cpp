/*
 * Runs the start sequence of a group of menus: it closes the listed menus under the init flag if
 * asked to, lowers the flag, then opens the optional start menu.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/MenuGroup.h"

namespace Tavrin::Components::Runtime {

ENGINE_REFLECT(GroupBase<Menu>) {
    GroupBase<Menu>::Reflect(type, "Tavrin.Components.Runtime.GroupBase<Menu>");
}

void MenuGroup::Reflect(Engine::TypeBuilder<MenuGroup>& type) {
    type.Name("Tavrin.Components.Runtime.MenuGroup")
        .Module("Tavrin.Components.Runtime")
        .Base<GroupBase<Menu>>()
        .Field("_closeAllAtStart", &MenuGroup::_closeAllAtStart)
        .Field("_openAtStart", &MenuGroup::_openAtStart);
}
ENGINE_REFLECT_MEMBER(MenuGroup);

void MenuGroup::OnStart() {
    SetInitProcess(true);
    if (_closeAllAtStart) {
        CloseAllItems();
    }
    // Menus skip their shared content while the flag is up, so it must be down before the start
    // menu opens, or that menu's content would stay unswitched.
    SetInitProcess(false);
    _openAtStart.IfEnabled([](const Engine::Ref<Menu>& menu) {
        if (Menu* m = menu.Get()) {
            m->Open();
        }
    });
}

} // namespace Tavrin::Components::Runtime
