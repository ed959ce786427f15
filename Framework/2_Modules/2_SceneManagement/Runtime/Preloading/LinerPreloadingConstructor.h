#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModule.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesConstructor.h"

namespace Tavrin::Scripts::Runtime {

// Runs the steps one after another in list order, publishing each step's purpose.
class LinerPreloadingConstructor : public SceneManagement::Runtime::PreloadingModulesConstructor,
                                   public SceneManagement::Runtime::IPreloadingPurposeSetter {
public:
    Engine::Routine LoadingBehavior(SceneManagement::Runtime::PreloadingModulesManager& manager) override;
    std::string GetDefaultPurpose() const override { return _defaultPurpose; }
    void SetPurpose(const std::string& purpose) override;

    // Authoring.
    void SetActivePurpose(MVVM::Runtime::ValueProvider<MVVM::Runtime::NullableString> purpose) {
        _activePurpose = std::move(purpose);
    }
    void SetDefaultPurpose(std::string purpose) { _defaultPurpose = std::move(purpose); }
    void SetFinishPurpose(Core::Runtime::Optional<std::string> purpose) {
        _finishPurpose = std::move(purpose);
    }
    std::vector<Engine::Ref<SceneManagement::Runtime::PreloadingModule>>& EditModules() { return _modules; }

    static void Reflect(Engine::TypeBuilder<LinerPreloadingConstructor>& type);

private:
    /// Where the current purpose goes: the model property the loading screen shows.
    MVVM::Runtime::ValueProvider<MVVM::Runtime::NullableString> _activePurpose;
    /// The purpose shown before the first step.
    std::string _defaultPurpose;
    /// When enabled, the purpose shown after each step.
    Core::Runtime::Optional<std::string> _finishPurpose;
    /// The step templates, in run order.
    std::vector<Engine::Ref<SceneManagement::Runtime::PreloadingModule>> _modules;
};

} // namespace Tavrin::Scripts::Runtime
