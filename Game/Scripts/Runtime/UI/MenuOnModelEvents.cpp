#include "Game/Scripts/Runtime/UI/MenuOnModelEvents.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::MVVM::Runtime::DataModelEvent;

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
    Unsubscribe();
    // An unbound event fails here; what was subscribed before it stays recorded.
    for (Tavrin::MVVM::Runtime::Event<>& e : _openOn) {
        e.Invoked().Subscribe<&MenuOnModelEvents::Open>(this);
        m_opening.emplace_back(e.Member());
    }
    for (Tavrin::MVVM::Runtime::Event<>& e : _closeOn) {
        e.Invoked().Subscribe<&MenuOnModelEvents::Close>(this);
        m_closing.emplace_back(e.Member());
    }
}

void MenuOnModelEvents::OnDisable() {
    Unsubscribe();
}

void MenuOnModelEvents::Unsubscribe() {
    for (const auto& member : m_opening) {
        if (DataModelEvent<void>* e = member.Get()) {
            e->Invoked().Unsubscribe<&MenuOnModelEvents::Open>(this);
        }
    }
    for (const auto& member : m_closing) {
        if (DataModelEvent<void>* e = member.Get()) {
            e->Invoked().Unsubscribe<&MenuOnModelEvents::Close>(this);
        }
    }
    m_opening.clear();
    m_closing.clear();
}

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
