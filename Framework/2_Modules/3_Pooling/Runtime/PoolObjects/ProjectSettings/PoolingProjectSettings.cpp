/*
 * Turns the project settings into live pools at startup. The BeforeFirstScene hook calls
 * BuildPools, which walks the containers in stored order, and a container then initialises its own
 * definitions.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/ProjectSettings/PoolingProjectSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Startup.h"

namespace Tavrin::Pooling::Runtime {

void PoolingProjectSettings::Reflect(Engine::TypeBuilder<PoolingProjectSettings>& type) {
    type.Name("Tavrin.Pooling.Runtime.PoolingProjectSettings")
        .Module("Tavrin.Pooling.Runtime")
        .Base<ProjectSettings::Runtime::ProjectSettingsAsset<>>()
        .Field("_containers", &PoolingProjectSettings::_containers);
}
ENGINE_REFLECT_MEMBER(PoolingProjectSettings);

void PoolingProjectSettings::BuildPools() {
    const PoolingProjectSettings* settings = Get();
    // Absent settings only log a warning, so startup goes on; a later Get on a universal
    // definition then ends in ThrowNotBuilt.
    if (!settings) {
        Engine::Log::Warning("The \"Pooling\" project settings are not loaded; no pool is built.");
        return;
    }
    const auto& containers = settings->Containers();
    for (std::size_t i = 0; i < containers.size(); ++i) {
        // A null entry throws instead, after the containers before it have been built.
        if (!containers[i]) {
            throw Engine::Error(
                fmt::format("PoolObjectsContainer at index {0} is null! Check your project settings.", i));
        }
        containers[i]->Init();
    }
}

ENGINE_STARTUP(BeforeFirstScene, "pools") {
    PoolingProjectSettings::BuildPools();
}

} // namespace Tavrin::Pooling::Runtime
