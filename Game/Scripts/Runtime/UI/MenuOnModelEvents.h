#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"

namespace Game::Scripts::Runtime::UI {

// A menu opened and closed by model events, while this component is enabled: the fail screen opens
// on the player's death and goes when a level loads. It sits outside the menu, whose object is
// inactive while it is closed.
class MenuOnModelEvents : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<MenuOnModelEvents>& type);

    Tavrin::Components::Runtime::Menu* Target() const { return _menu.Get(); }

    // Authoring from code.
    void SetMenu(Tavrin::Components::Runtime::Menu* menu) { _menu.Reset(menu); }
    std::vector<Tavrin::MVVM::Runtime::Event<>>& OpenOn() { return _openOn; }
    std::vector<Tavrin::MVVM::Runtime::Event<>>& CloseOn() { return _closeOn; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void Close();

    Engine::Ref<Tavrin::Components::Runtime::Menu> _menu;
    /// Any of these opens the menu.
    std::vector<Tavrin::MVVM::Runtime::Event<>> _openOn;
    /// Any of these closes it.
    std::vector<Tavrin::MVVM::Runtime::Event<>> _closeOn;

    // What the last enable connected, so a disable (or a field changed meanwhile) ends exactly that.
    Engine::ScopedConnections m_connections;
};

} // namespace Game::Scripts::Runtime::UI
