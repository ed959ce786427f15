/*
 * Registers the start-up settings with reflection and turns the configured graph managers into a
 * list of scene-manager modules. The list is built afresh from the current flag and array on each
 * call, so the caller owns the vector, while its entries point at the same manager objects the
 * settings refer to.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/WorldGraphProjectSettings.h"

#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesConstructor.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraph.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Tavrin::SceneManagement::Runtime {

void WorldGraphProjectSettings::Reflect(Engine::TypeBuilder<WorldGraphProjectSettings>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.WorldGraphProjectSettings")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<ProjectSettings::Runtime::ProjectSettingsAsset<>>()
        .Field("_executeInitSequence", &WorldGraphProjectSettings::_executeInitSequence)
        .Field("_initGraph", &WorldGraphProjectSettings::_initGraph)
        .Field("_executePreloading", &WorldGraphProjectSettings::_executePreloading)
        .Field("_preloadingScene", &WorldGraphProjectSettings::_preloadingScene)
        .Field("_preloadingConstructor", &WorldGraphProjectSettings::_preloadingConstructor)
        .Field("_useGraphManagers", &WorldGraphProjectSettings::_useGraphManagers)
        .Field("_managers", &WorldGraphProjectSettings::_managers);
}
ENGINE_REFLECT_MEMBER(WorldGraphProjectSettings);

std::vector<ISceneManagerModule*> WorldGraphProjectSettings::GetSceneManagerModules() const {
    std::vector<ISceneManagerModule*> out;
    if (_useGraphManagers) {
        // Nothing is filtered here: a null slot stays null through the conversion to the interface
        // pointer, so [A, null, B] gives three entries with the second one null.
        for (WorldGraphManager* manager : _managers) {
            out.push_back(manager);
        }
    }
    return out;
}

} // namespace Tavrin::SceneManagement::Runtime
