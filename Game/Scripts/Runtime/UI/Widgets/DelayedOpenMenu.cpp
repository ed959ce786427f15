/*
 * Defers opening a menu by handing the work to a shared delayed call, so it does not depend on
 * this component's object being active.
 */
#include "Game/Scripts/Runtime/UI/Widgets/DelayedOpenMenu.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/1_Common/Runtime/DelayedCall/DelayedCall.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::Components::Runtime::Menu;

void DelayedOpenMenu::Reflect(Engine::TypeBuilder<DelayedOpenMenu>& type) {
    type.Name("Game.Scripts.Runtime.UI.DelayedOpenMenu")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Menu>();
}
ENGINE_REFLECT_MEMBER(DelayedOpenMenu);

void DelayedOpenMenu::DelayedOpen() {
    // The wait runs elsewhere: the menu's object is inactive while it is closed.
    Engine::Ref<Menu> menu(GetComponent<Menu>());
    // The callback holds a Ref and not this, and looks the menu up again after the wait, since it
    // may have been destroyed in between.
    Tavrin::Common::Runtime::DelayedCall::WaitForFrame([menu] {
        if (Menu* m = menu.Get()) {
            m->Open();
        }
    });
}

} // namespace Game::Scripts::Runtime::UI
