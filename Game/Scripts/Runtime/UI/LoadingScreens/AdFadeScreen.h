#pragma once

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/FadeScreen.h"

namespace Game::Scripts::Integrations::NEW {
class AdsManager;
}

namespace Game::Scripts::Runtime::UI {

// Covers the game while an interstitial is asked for, in place of the level loads a fade screen
// covers: shown at once on the request, hidden at once when the ad closed or failed.
class AdFadeScreen : public FadeScreen {
public:
    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<AdFadeScreen>& type);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    const char* LogName() const override { return "Ad fade screen"; }

private:
    void OnChangedInterState(bool requested);

    Engine::Ref<Integrations::NEW::AdsManager> m_ads;
};

} // namespace Game::Scripts::Runtime::UI
