#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"

namespace Game::Scripts::Integrations::NEW {

class AdsManager;

// Finishes its tweens at once right after an interstitial, so that a menu opening behind the ad is
// already in place when the ad closes. For authored events (a menu opening).
class AfterInterForceTween : public Engine::Component {
public:
    void TryForceStop();

    // Authoring from code.
    void SetTweens(std::vector<Tavrin::Tweening::Runtime::TweenRunnerBase*> tweens);
    void SetForceCompleteDuration(float seconds) { _forceCompleteDuration = seconds; }

    static void Reflect(Engine::TypeBuilder<AfterInterForceTween>& type);

private:
    std::vector<Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase>> _tweens;
    /// (unit: seconds of game time after the ad closed)
    float _forceCompleteDuration = 1;
};

} // namespace Game::Scripts::Integrations::NEW
