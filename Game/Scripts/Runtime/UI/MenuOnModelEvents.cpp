/*
 * Links two lists of model events to one menu: OnEnable connects each event to Open or Close, and
 * OnDisable drops the connections. The lists are read only at the enable, so an event added later
 * waits for the next one. The menu is looked up at each event instead, so a new menu counts at
 * once.
 */
#include "Game/Scripts/Runtime/UI/MenuOnModelEvents.h"

namespace Game::Scripts::Runtime::UI {

void MenuOnModelEvents::Reflect(Engine::TypeBuilder<MenuOnModelEvents>& type) {
    type.Name("Game.Scripts.Runtime.UI.MenuOnModelEvents")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_menu", &MenuOnModelEvents::_menu)
        .Field("_openOn", &MenuOnModelEvents::_openOn)
        .Field("_closeOn", &MenuOnModelEvents::_closeOn);
}
ENGINE_REFLECT_MEMBER(MenuOnModelEvents);

void MenuOnModelEvents::OnEnable() {
    m_connections.Clear();
    // An unbound event fails here; what was connected before it stays connected until the disable.
    for (Tavrin::MVVM::Runtime::Event<>& e : _openOn) {
        m_connections += e.Invoked().Connect<&MenuOnModelEvents::Open>(this);
    }
    for (Tavrin::MVVM::Runtime::Event<>& e : _closeOn) {
        m_connections += e.Invoked().Connect<&MenuOnModelEvents::Close>(this);
    }
}

void MenuOnModelEvents::OnDisable() {
    m_connections.Clear();
}

// An event that arrives while no menu is set is ignored.
void MenuOnModelEvents::Open() {
    if (Tavrin::Components::Runtime::Menu* menu = _menu.Get()) {
        menu->Open();
    }
}

void MenuOnModelEvents::Close() {
    if (Tavrin::Components::Runtime::Menu* menu = _menu.Get()) {
        menu->Close();
    }
}

} // namespace Game::Scripts::Runtime::UI
