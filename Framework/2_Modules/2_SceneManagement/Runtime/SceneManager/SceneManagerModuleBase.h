#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/ISceneManagerModule.h"

namespace Tavrin::SceneManagement::Runtime {

// A scene-manager module authored as a data asset.
class SceneManagerModuleBase : public Engine::Asset, public ISceneManagerModule {
public:
    void Init() override = 0;
    void BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) override = 0;
    void AfterAllStartScenesLoaded() override = 0;
    void Destruct() override = 0;

    // Runs a routine on the scene manager's persistent engine object.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);

    static void Reflect(Engine::TypeBuilder<SceneManagerModuleBase>& type);
};

} // namespace Tavrin::SceneManagement::Runtime
