/*
 * Completes a list of tweens at once if the last interstitial or rewarded video closed no more
 * than the configured number of seconds ago, and leaves them alone otherwise. The closing time
 * comes from the ads manager, which must be registered in the integration locator before
 * TryForceStop is called.
 */
#include "Game/Scripts/Integrations/Ads/UI/AfterInterForceTween.h"

#include <memory>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"

namespace Game::Scripts::Integrations::NEW {

void AfterInterForceTween::Reflect(Engine::TypeBuilder<AfterInterForceTween>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AfterInterForceTween")
        .Module("Game.Scripts.Integrations")
        .Base<Engine::Component>()
        .Field("_tweens", &AfterInterForceTween::_tweens)
        .Field("_forceCompleteDuration", &AfterInterForceTween::_forceCompleteDuration);
}
ENGINE_REFLECT_MEMBER(AfterInterForceTween);

void AfterInterForceTween::SetTweens(std::vector<Tavrin::Tweening::Runtime::TweenRunnerBase*> tweens) {
    _tweens.assign(tweens.begin(), tweens.end());
}

void AfterInterForceTween::TryForceStop() {
    IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator();
    if (!locator) {
        throw Engine::InvalidOperationError(
            "Service of type Game.Scripts.Integrations.NEW.AdsManager is not registered");
    }
    const AdsManager* ads = locator->Get<AdsManager>();
    // With the default of 1 s and a close at 50 s, a call at 50.6 s goes on and one at 51.5 s
    // returns. Before the first close the stored time is so low that the method returns here.
    if (Engine::Time::Now() - ads->LastInterTime() > _forceCompleteDuration) {
        return;
    }
    for (const auto& tween : _tweens) {
        // Entries that no longer resolve to a runner are skipped, so one missing tween does not
        // keep the rest from completing.
        if (auto* runner = tween.Get()) {
            runner->StopAndReset();
            std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> handle;
            Tavrin::Tweening::Runtime::TweeningExtentions::ConstructTweenAndComplete(*runner, handle, false);
        }
    }
}

} // namespace Game::Scripts::Integrations::NEW
