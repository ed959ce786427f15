#pragma once

#include <cstdint>

#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"

namespace Game::Scripts::Runtime::UI {

// The revive offer: a countdown ring while the player may buy a revive with a rewarded ad; declining,
// or the countdown running out, rejects the revive and opens the fail menu.
class RevivePanel : public Engine::Component {
public:
    static constexpr const char* Placement = "revive";

    float Elapsed() const { return m_elapsed; }
    Engine::Button* NoThanksButton() const { return _noThanksButton.Get(); }
    Integrations::NEW::RewardAdButton* ReviveButton() const { return _reviveButton.Get(); }

    // The reward was granted: the player lives again and the active section's enemies die.
    void Revive();
    // Rejects the revive and opens the fail menu. Each offer takes one answer.
    void Decline();

    // Authoring from code.
    void SetReviveTimer(float seconds) { _reviveTimer = seconds; }
    void SetReviveImage(Engine::Image* image) { _reviveImage.Reset(image); }
    void SetNoThanksButton(Engine::Button* button);
    void SetReviveButton(Integrations::NEW::RewardAdButton* button);
    void SetFailGroup(Tavrin::Components::Runtime::Menu* menu) { _failGroup.Reset(menu); }
    void SetRootMenu(Tavrin::Components::Runtime::Menu* menu) { _rootMenu.Reset(menu); }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<RevivePanel>& type);

private:
    void ConnectNoThanks();
    void DisconnectNoThanks();

    /// Length of the countdown (unit: seconds of game time).
    float _reviveTimer = 10;
    /// The countdown ring.
    Engine::Ref<Engine::Image> _reviveImage;
    Engine::Ref<Integrations::NEW::RewardAdButton> _reviveButton;
    Engine::Ref<Engine::Button> _noThanksButton;
    /// Opened on decline.
    Engine::Ref<Tavrin::Components::Runtime::Menu> _failGroup;
    /// Closed after a granted revive.
    Engine::Ref<Tavrin::Components::Runtime::Menu> _rootMenu;

    float m_elapsed = 0;
    // The offer was answered (revived or declined); set again at each enable.
    bool m_answered = false;
    // The button heard, so that a replacement is connected once it goes.
    Engine::Ref<Engine::Button> m_connectedButton;
    Engine::ScopedConnection m_noThanks;
};

} // namespace Game::Scripts::Runtime::UI
