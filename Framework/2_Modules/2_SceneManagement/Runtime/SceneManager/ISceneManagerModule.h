#pragma once

#include <string>
#include <vector>

namespace Tavrin::SceneManagement::Runtime {

// A module of the scene manager's start-up sequence.
class ISceneManagerModule {
public:
    virtual ~ISceneManagerModule() = default;
    virtual void Init() = 0;
    // Given the paths of the scenes that were loaded when the application started.
    virtual void BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) = 0;
    virtual void AfterAllStartScenesLoaded() = 0;
    virtual void Destruct() = 0;
};

} // namespace Tavrin::SceneManagement::Runtime
