/*
 * Registers the base preloading step and a step that simply waits, so that their settings are
 * known to reflection.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModule.h"

#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesManager.h"

namespace Tavrin::SceneManagement::Runtime {

void PreloadingModule::Reflect(Engine::TypeBuilder<PreloadingModule>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.PreloadingModule")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Component>()
        .Field("_purpose", &PreloadingModule::_purpose)
        .Field("_timeout", &PreloadingModule::_timeout);
}
ENGINE_REFLECT_MEMBER(PreloadingModule);

// Purpose and timeout come from the base registration, so only the delay is added.
void PreloadingDelayModule::Reflect(Engine::TypeBuilder<PreloadingDelayModule>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.PreloadingDelayModule")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<PreloadingModule>()
        .Field("_delay", &PreloadingDelayModule::_delay);
}
ENGINE_REFLECT_MEMBER(PreloadingDelayModule);

// The step lasts as long as the delay unless its timeout is shorter: with a delay of 5 and a
// timeout of 2, LinerPreloadingConstructor gives it up after 2 seconds.
Engine::Routine PreloadingDelayModule::Load() {
    co_await Engine::Wait::Seconds(_delay);
}

} // namespace Tavrin::SceneManagement::Runtime
