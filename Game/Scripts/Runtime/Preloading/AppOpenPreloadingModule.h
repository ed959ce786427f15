#pragma once

#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModule.h"

namespace Game::Scripts::Runtime::Preloading {

// The start-up step for app-open ads. Offline, or with app-open ads switched off, it locks them for
// the run, so that none loads or shows; otherwise it gives the run's app-open ad the step's time to
// load or fail. With no app-open integrator made yet there is nothing to wait for.
class AppOpenPreloadingModule : public Tavrin::SceneManagement::Runtime::PreloadingModule {
public:
    Engine::Routine Load() override;

    // Authoring from code.
    void SetShowLaunch(int launch) { _showLaunch = Tavrin::MVVM::Runtime::ValueProvider<int>(launch); }

    static void Reflect(Engine::TypeBuilder<AppOpenPreloadingModule>& type);

protected:
    void Init() override {}

private:
    /// The app-open integrator's launch setting; 0 or less switches app-open ads off.
    Tavrin::MVVM::Runtime::ValueProvider<int> _showLaunch{2};
};

} // namespace Game::Scripts::Runtime::Preloading
