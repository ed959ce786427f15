/*
 * Registers the build include assets with reflection and works out which scene handles each one
 * contributes. One kind returns its stored list as it stands, while the other walks its world
 * graphs and appends the environment scenes their handles name. Both return a new vector, so a
 * caller can change the result without touching the asset.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/BuildScenesInclude.h"

#include <algorithm>

#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraph.h"

namespace Tavrin::SceneManagement::Runtime {

void BuildScenesInclude::Reflect(Engine::TypeBuilder<BuildScenesInclude>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.BuildScenesInclude")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Asset>();
}
ENGINE_REFLECT_MEMBER(BuildScenesInclude);

void SceneHandlersBuildInclude::Reflect(Engine::TypeBuilder<SceneHandlersBuildInclude>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneHandlersBuildInclude")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<BuildScenesInclude>()
        .Field("_handles", &SceneHandlersBuildInclude::_handles);
}
ENGINE_REFLECT_MEMBER(SceneHandlersBuildInclude);

void WorldGraphsBuildInclude::Reflect(Engine::TypeBuilder<WorldGraphsBuildInclude>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.WorldGraphsBuildInclude")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<BuildScenesInclude>()
        .Field("_worldGraphs", &WorldGraphsBuildInclude::_worldGraphs);
}
ENGINE_REFLECT_MEMBER(WorldGraphsBuildInclude);

// The project settings store only pointers to includes. Turning those into handles is left to
// whoever reads the list and calls GetHandles.
void BuildScenesIncludeProjectSettings::Reflect(
    Engine::TypeBuilder<BuildScenesIncludeProjectSettings>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.BuildScenesIncludeProjectSettings")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<ProjectSettings::Runtime::ProjectSettingsAsset<>>()
        .Field("_includes", &BuildScenesIncludeProjectSettings::_includes);
}
ENGINE_REFLECT_MEMBER(BuildScenesIncludeProjectSettings);

std::vector<SceneHandle*> SceneHandlersBuildInclude::GetHandles() const {
    return _handles;
}

std::vector<SceneHandle*> WorldGraphsBuildInclude::GetHandles() const {
    std::vector<SceneHandle*> handles;
    // Environments are collected apart from the handles so that they follow the handles of all
    // graphs. If one graph holds A and B, both naming environment E, and a second holds C naming
    // F, the result is A, B, C, E, F.
    std::vector<SceneHandle*> environments;
    for (const WorldGraph* graph : _worldGraphs) {
        if (!graph) {
            continue;
        }
        for (SceneHandle* handle : graph->GetAllSceneHandles()) {
            handles.push_back(handle);
            SceneHandle* environment = nullptr;
            // The duplicate check covers environments only. Handles are added without one, so a
            // handle returned by two graphs is listed twice.
            if (handle->TryGetEnvironment(environment) &&
                std::find(environments.begin(), environments.end(), environment) == environments.end()) {
                environments.push_back(environment);
            }
        }
    }
    handles.insert(handles.end(), environments.begin(), environments.end());
    return handles;
}

} // namespace Tavrin::SceneManagement::Runtime
