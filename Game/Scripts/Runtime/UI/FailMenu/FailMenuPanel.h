#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/MenuGroup.h"

namespace Game::Scripts::Runtime::UI {

// The fail screen: the revive offer when the dead player may still be revived, else the fail menu.
class FailMenuPanel : public Engine::Component {
public:
    // Whether the revive may be offered now.
    static bool CanOfferRevive();

    void SetReviveGroup(Tavrin::Components::Runtime::Menu* menu) { _reviveGroup.Reset(menu); }
    void SetFailGroup(Tavrin::Components::Runtime::Menu* menu) { _failGroup.Reset(menu); }

    void OnCreate() override;
    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<FailMenuPanel>& type);

private:
    Engine::Ref<Tavrin::Components::Runtime::Menu> _reviveGroup;
    Engine::Ref<Tavrin::Components::Runtime::Menu> _failGroup;
    Engine::Ref<Tavrin::Components::Runtime::MenuGroup> m_group;
};

} // namespace Game::Scripts::Runtime::UI
