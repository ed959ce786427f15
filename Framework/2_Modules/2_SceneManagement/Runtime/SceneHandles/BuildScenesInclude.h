#pragma once

#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"

namespace Tavrin::SceneManagement::Runtime {

class SceneHandle;
class WorldGraph;

// Names scene handles that the build must contain; read when the build is made.
class BuildScenesInclude : public Engine::Asset {
public:
    virtual std::vector<SceneHandle*> GetHandles() const = 0;

    static void Reflect(Engine::TypeBuilder<BuildScenesInclude>& type);
};

// A fixed list of handles.
class SceneHandlersBuildInclude : public BuildScenesInclude {
public:
    std::vector<SceneHandle*> GetHandles() const override;
    std::vector<SceneHandle*>& EditHandles() { return _handles; }

    static void Reflect(Engine::TypeBuilder<SceneHandlersBuildInclude>& type);

private:
    /// The handles, in order.
    std::vector<SceneHandle*> _handles;
};

// Every handle of some graphs, then once each the environment scenes they name.
class WorldGraphsBuildInclude : public BuildScenesInclude {
public:
    std::vector<SceneHandle*> GetHandles() const override;
    std::vector<WorldGraph*>& EditWorldGraphs() { return _worldGraphs; }

    static void Reflect(Engine::TypeBuilder<WorldGraphsBuildInclude>& type);

private:
    /// The graphs, in order.
    std::vector<WorldGraph*> _worldGraphs;
};

// The scenes added to the build beside those of the build list.
class BuildScenesIncludeProjectSettings
    : public ProjectSettings::Runtime::ProjectSettingsAsset<BuildScenesIncludeProjectSettings> {
public:
    static constexpr ProjectSettings::Runtime::ProjectSettingsAttribute Attribute{"Additional Build Scenes"};

    const std::vector<BuildScenesInclude*>& GetBuildSceneIncludes() const { return _includes; }

    static void Reflect(Engine::TypeBuilder<BuildScenesIncludeProjectSettings>& type);

private:
    /// The includes, in order.
    std::vector<BuildScenesInclude*> _includes;
};

} // namespace Tavrin::SceneManagement::Runtime
