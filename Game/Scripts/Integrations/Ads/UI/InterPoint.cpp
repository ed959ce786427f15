/*
 * Asks the ads manager for an interstitial, on a button click or a direct call, provided an
 * optional type filter matches and the component has been enabled long enough. OnCreate finds the
 * manager and hooks up the button, OnEnable restarts the delay, and TryShowInter makes both checks
 * before passing the placement on. The manager's own level, cooldown and placement rules still
 * apply after that.
 */
#include "Game/Scripts/Integrations/Ads/UI/InterPoint.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Selectable.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"

namespace Game::Scripts::Integrations::NEW {

void InterPoint::TypeData::Reflect(Engine::TypeBuilder<TypeData>& type) {
    type.Name("Game.Scripts.Integrations.NEW.InterPoint+TypeData")
        .Module("Game.Scripts.Integrations")
        .Field("_type", &TypeData::_type)
        .Field("_requireType", &TypeData::_requireType);
}
ENGINE_REFLECT_MEMBER(InterPoint::TypeData);

void InterPoint::Reflect(Engine::TypeBuilder<InterPoint>& type) {
    type.Name("Game.Scripts.Integrations.NEW.InterPoint")
        .Module("Game.Scripts.Integrations")
        .Base<Engine::Component>()
        .Field("_typeFilter", &InterPoint::_typeFilter)
        .Field("_minDelayAfterActivation", &InterPoint::_minDelayAfterActivation)
        .Field("_placement", &InterPoint::_placement)
        .Field("_activateButtonCallback", &InterPoint::_activateButtonCallback);
}
ENGINE_REFLECT_MEMBER(InterPoint);

void InterPoint::OnCreate() {
    AdsManager* ads = nullptr;
    // The lookup is made once and not repeated later. If the manager is not registered at this
    // moment, m_ads stays empty and TryShowInter ends after its log line.
    if (IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator();
        locator && locator->TryGet(ads)) {
        m_ads.Reset(ads);
    }
    if (_activateButtonCallback) {
        if (auto* button = Owner().GetComponent<Engine::Button>()) {
            m_click = button->onClick.ConnectScoped([this] { TryShowInter(); });
        }
    }
}

void InterPoint::OnEnable() {
    m_enableTime = Engine::Time::Now();
}

void InterPoint::TryShowInter() {
    if (_typeFilter.Enabled && !_typeFilter.Value.IsRequire()) {
        return;
    }
    // Enabled at 100 s with the default delay of 15 s, a call at 110 s gives 10 and returns, while
    // one at 115 s gives 15 and goes on. Enabling the component again starts the wait over.
    const double elapsed = Engine::Time::Now() - m_enableTime;
    if (elapsed < _minDelayAfterActivation) {
        return;
    }
    Engine::Log::InfoF("{0} at {1} after {2:.1f} s", LogText, _placement, elapsed);
    if (AdsManager* ads = m_ads.Get()) {
        ads->TryToShowInterstitial(_placement);
    }
}

} // namespace Game::Scripts::Integrations::NEW
