/*
 * A coroutine step that either locks app-open ads and finishes at once, or suspends until the
 * integrator has no status to report or its ad has loaded or failed.
 */
#include "Game/Scripts/Runtime/Preloading/AppOpenPreloadingModule.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegration/AppOpenIntegrator.h"

namespace Game::Scripts::Runtime::Preloading {

using Integrations::NEW::AppOpenIntegrator;
using Integrations::NEW::AppOpenStatus;

void AppOpenPreloadingModule::Reflect(Engine::TypeBuilder<AppOpenPreloadingModule>& type) {
    type.Name("Game.Scripts.Runtime.Preloading.AppOpenPreloadingModule")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::SceneManagement::Runtime::PreloadingModule>()
        .Field("_showLaunch", &AppOpenPreloadingModule::_showLaunch);
}
ENGINE_REFLECT_MEMBER(AppOpenPreloadingModule);

Engine::Routine AppOpenPreloadingModule::Load() {
    const bool offline = Engine::Platform::Reachability() == Engine::NetworkReachability::NotReachable;
    // Being offline is tested first, so the log names the missing connection even when the ads are
    // also switched off.
    if (offline || _showLaunch.Value() <= 0) {
        AppOpenIntegrator::SetLockState(true);
        Engine::Log::InfoF("App-open ads are locked for this run: {0}",
                           offline ? "no internet connection" : "they are switched off");
        co_return;
    }
    co_await Engine::Wait::Until([] {
        const auto status = AppOpenIntegrator::RunStatus();
        // The null test must stay in front, since the status is dereferenced after it. Any status
        // other than these two keeps the step waiting.
        return !status || *status == AppOpenStatus::Loaded || *status == AppOpenStatus::Fail;
    });
}

} // namespace Game::Scripts::Runtime::Preloading
