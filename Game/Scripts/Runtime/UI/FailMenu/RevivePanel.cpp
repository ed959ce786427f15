/*
 * Counts an offer down and settles it in one of two ways: the ad reward ends in Revive, while the
 * no-thanks click and the expired timer both end in Decline. m_answered is the state they share:
 * the first answer sets it, and later ones return early. OnEnable clears it together with the
 * elapsed time, so the same panel can make a new offer. The buttons are wired in OnCreate or
 * through their setters, and the no-thanks connection is dropped in OnDestroy.
 */
#include "Game/Scripts/Runtime/UI/FailMenu/RevivePanel.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"

namespace Game::Scripts::Runtime::UI {

using Game::Scripts::Runtime::Characters::Enemy;
using Game::Scripts::Runtime::Characters::Player;

void RevivePanel::Reflect(Engine::TypeBuilder<RevivePanel>& type) {
    type.Name("Game.Scripts.Runtime.UI.RevivePanel")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_reviveTimer", &RevivePanel::_reviveTimer)
        .Field("_reviveImage", &RevivePanel::_reviveImage)
        .Field("_reviveButton", &RevivePanel::_reviveButton)
        .Field("_noThanksButton", &RevivePanel::_noThanksButton)
        .Field("_failGroup", &RevivePanel::_failGroup)
        .Field("_rootMenu", &RevivePanel::_rootMenu);
}
ENGINE_REFLECT_MEMBER(RevivePanel);

void RevivePanel::OnCreate() {
    SetReviveButton(_reviveButton.Get());
    ConnectNoThanks();
}

// OnCreate passes in the button already held, so an authored button gets its callback by the same
// path as one set from code.
void RevivePanel::SetReviveButton(Integrations::NEW::RewardAdButton* button) {
    _reviveButton.Reset(button);
    if (button) {
        button->SetRewardAdCallback(Placement, [this] { Revive(); });
    }
}

void RevivePanel::OnDestroy() {
    DisconnectNoThanks();
}

void RevivePanel::SetNoThanksButton(Engine::Button* button) {
    // The old connection must go first, because ConnectNoThanks does nothing while
    // m_connectedButton still holds a button.
    DisconnectNoThanks();
    _noThanksButton.Reset(button);
    ConnectNoThanks();
}

void RevivePanel::ConnectNoThanks() {
    // If SetNoThanksButton ran before OnCreate, the call from OnCreate finds the button already
    // connected and does not connect it twice.
    if (Engine::Button* button = _noThanksButton.Get(); button && !m_connectedButton) {
        m_noThanks = button->onClick.ConnectScoped([this] { Decline(); });
        m_connectedButton.Reset(button);
    }
}

void RevivePanel::DisconnectNoThanks() {
    m_noThanks.Disconnect();
    m_connectedButton.Reset();
}

void RevivePanel::OnEnable() {
    m_elapsed = 0;
    m_answered = false;
}

void RevivePanel::OnUpdate() {
    if (m_answered) {
        return;
    }
    m_elapsed += Engine::Time::Delta();
    // With a timer of 10 and 2.5 seconds elapsed, t is 0.25 and the ring is filled to 0.75. A
    // timer of zero or less skips the division and keeps the ring full, and the check below then
    // declines on the first update.
    const float t = _reviveTimer > 0 ? std::clamp(m_elapsed / _reviveTimer, 0.0f, 1.0f) : 0.0f;
    if (Engine::Image* ring = _reviveImage.Get()) {
        ring->SetFillAmount(1 - t);
    }
    if (m_elapsed >= _reviveTimer) {
        Decline();
    }
}

// One answer per offer: a reward that comes after a decline, or when the player is alive again (or
// gone), revives nothing and kills nobody; a second decline fails nothing twice.
void RevivePanel::Revive() {
    const Engine::Ref<Player> player = Player::Instance().GetValue();
    if (m_answered || !player || !player->Dead()) {
        return;
    }
    // Set before the player and the menu are called, so that an answer triggered by those calls
    // finds the offer closed.
    m_answered = true;
    player->Revive();
    // Used when no section is active: the player still revives, and the kill call gets an empty
    // list.
    static const std::vector<Enemy*> none;
    const Game::Scripts::Runtime::Level::LevelSection* section =
        Game::Scripts::Runtime::Level::LevelSection::ActiveSection();
    // A copy: the kills may change the section's live list.
    const std::vector<Enemy*> enemies = section ? section->Enemies() : none;
    Enemy::KillAllOnPlayerRevive(enemies, *player);
    if (auto* root = _rootMenu.Get()) {
        root->Close();
    }
}

void RevivePanel::Decline() {
    if (m_answered) {
        return;
    }
    m_answered = true;
    // A missing player skips only the rejection; the fail menu still opens.
    if (const Engine::Ref<Player> player = Player::Instance().GetValue()) {
        player->RejectRevive();
    }
    if (auto* fail = _failGroup.Get()) {
        fail->Open();
    }
}

} // namespace Game::Scripts::Runtime::UI
