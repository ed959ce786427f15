#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/Behaviours/ModulesOwnerBehaviour.h"

namespace Tavrin::SceneManagement::Runtime {

class PreloadingModulesConstructor;
class PreloadingModule;

// Drives the preloading steps: each is instantiated from its template under this object and
// initialised on its own, not all at once when the owner starts.
class PreloadingModulesManager : public Common::Runtime::ModulesOwnerBehaviour<PreloadingModulesManager> {
public:
    static constexpr const char* POSTFIX_NAME = "[preloader]";

    // A new "<constructor name>[preloader]" object in the active scene, and its loading routine.
    static Engine::Routine BeginLoad(PreloadingModulesConstructor* constructor);

    // Runs the constructor's loading behaviour on this manager until it ends.
    Engine::Routine Load();
    // Instantiates the template as a child, then Init and LateInit at once, DelayedInit next frame.
    PreloadingModule* CreateModule(const PreloadingModule* moduleTemplate);

    PreloadingModulesConstructor* Constructor() const { return _constructor; }

    static void Reflect(Engine::TypeBuilder<PreloadingModulesManager>& type);

protected:
    void OnStart() override {}

private:
    /// How the steps run.
    PreloadingModulesConstructor* _constructor = nullptr;
};

} // namespace Tavrin::SceneManagement::Runtime
