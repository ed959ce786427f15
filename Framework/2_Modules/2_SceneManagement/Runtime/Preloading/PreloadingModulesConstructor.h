#pragma once

#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::SceneManagement::Runtime {

class PreloadingModulesManager;

// Decides how the preloading steps run.
class PreloadingModulesConstructor : public Engine::Asset {
public:
    // The routine that runs the steps on the manager.
    virtual Engine::Routine LoadingBehavior(PreloadingModulesManager& manager) = 0;

    static void Reflect(Engine::TypeBuilder<PreloadingModulesConstructor>& type);
};

// Publishes what the game is doing right now, for the loading screen.
class IPreloadingPurposeSetter {
public:
    virtual ~IPreloadingPurposeSetter() = default;
    virtual std::string GetDefaultPurpose() const = 0;
    virtual void SetPurpose(const std::string& purpose) = 0;
};

} // namespace Tavrin::SceneManagement::Runtime
