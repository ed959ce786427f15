/*
 * Each time the panel is enabled it closes the items of the menu group on its own object, then
 * opens one of two menus. The choice is made from the player singleton at that moment, so the
 * player must already count as dead when the panel is enabled.
 */
#include "Game/Scripts/Runtime/UI/FailMenu/FailMenuPanel.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"

namespace Game::Scripts::Runtime::UI {

using Game::Scripts::Runtime::Characters::Player;

void FailMenuPanel::Reflect(Engine::TypeBuilder<FailMenuPanel>& type) {
    type.Name("Game.Scripts.Runtime.UI.FailMenuPanel")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_reviveGroup", &FailMenuPanel::_reviveGroup)
        .Field("_failGroup", &FailMenuPanel::_failGroup);
}
ENGINE_REFLECT_MEMBER(FailMenuPanel);

// A missing player, a living one and one that cannot be revived all give false, which sends
// OnEnable to the fail group.
bool FailMenuPanel::CanOfferRevive() {
    const Engine::Ref<Player> player = Player::Instance().GetValue();
    return player && player->Dead() && player->CanBeRevived();
}

void FailMenuPanel::OnCreate() {
    m_group.Reset(GetComponent<Tavrin::Components::Runtime::MenuGroup>());
}

void FailMenuPanel::OnEnable() {
    // Closing comes first, so that the menu opened below is not closed along with the others.
    if (auto* group = m_group.Get()) {
        group->CloseAllItems();
    }
    Tavrin::Components::Runtime::Menu* next = CanOfferRevive() ? _reviveGroup.Get() : _failGroup.Get();
    if (next) {
        next->Open();
    }
}

} // namespace Game::Scripts::Runtime::UI
