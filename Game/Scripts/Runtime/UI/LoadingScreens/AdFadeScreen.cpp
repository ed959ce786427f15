/*
 * Shows or hides the fade as the ads manager reports a change through onChangedInterState.
 * Enabling subscribes first and then hides, so the screen starts out hidden until the next report.
 * The manager is kept in m_ads, so Unsubscribe reaches the one that Subscribe used without asking
 * the locator again.
 */
#include "Game/Scripts/Runtime/UI/LoadingScreens/AdFadeScreen.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"

namespace Game::Scripts::Runtime::UI {

using Integrations::NEW::AdsManager;
using Integrations::NEW::IntegrationManager;

void AdFadeScreen::Reflect(Engine::TypeBuilder<AdFadeScreen>& type) {
    type.Name("Game.Scripts.Runtime.UI.AdFadeScreen").Module("Game.Scripts.Runtime").Base<FadeScreen>();
}
ENGINE_REFLECT_MEMBER(AdFadeScreen);

void AdFadeScreen::OnEnable() {
    Subscribe();
    Hide();
}

// Without the bootstrap's locator this fails as the locator does for a missing service.
void AdFadeScreen::Subscribe() {
    IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator();
    if (!locator) {
        throw Engine::InvalidOperationError(
            "Service of type Game.Scripts.Integrations.NEW.AdsManager is not registered");
    }
    AdsManager* ads = locator->Get<AdsManager>();
    // The subscription is identified by the method and this; Unsubscribe has to name the same pair
    // to remove it.
    ads->onChangedInterState.Subscribe<&AdFadeScreen::OnChangedInterState>(this);
    m_ads.Reset(ads);
}

void AdFadeScreen::Unsubscribe() {
    // If the manager is already gone, only the reset remains to be done. A second call finds m_ads
    // empty and changes nothing.
    if (AdsManager* ads = m_ads.Get()) {
        ads->onChangedInterState.Unsubscribe<&AdFadeScreen::OnChangedInterState>(this);
    }
    m_ads.Reset();
}

void AdFadeScreen::OnChangedInterState(bool requested) {
    if (requested) {
        Show();
    } else {
        Hide();
    }
}

} // namespace Game::Scripts::Runtime::UI
