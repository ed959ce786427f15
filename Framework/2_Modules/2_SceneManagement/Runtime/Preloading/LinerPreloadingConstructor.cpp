/*
 * Runs a list of preloading steps in order as one routine. For each template the manager creates a
 * module, the module's purpose is published, and its Load is started as a separate routine that is
 * awaited up to an optional time limit. A missing template or a step that runs too long is logged,
 * and the list goes on.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/LinerPreloadingConstructor.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesManager.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"

namespace Tavrin::Scripts::Runtime {

using SceneManagement::Runtime::PreloadingModule;
using SceneManagement::Runtime::PreloadingModulesManager;
using SceneManagement::Runtime::SceneManager;

void LinerPreloadingConstructor::Reflect(Engine::TypeBuilder<LinerPreloadingConstructor>& type) {
    type.Name("Tavrin.Scripts.Runtime.LinerPreloadingConstructor")
        .Module("Tavrin.Scripts.Runtime")
        .Base<SceneManagement::Runtime::PreloadingModulesConstructor>()
        .Implements<SceneManagement::Runtime::IPreloadingPurposeSetter>()
        .Field("_activePurpose", &LinerPreloadingConstructor::_activePurpose)
        .Field("_defaultPurpose", &LinerPreloadingConstructor::_defaultPurpose)
        .Field("_finishPurpose", &LinerPreloadingConstructor::_finishPurpose)
        .Field("_modules", &LinerPreloadingConstructor::_modules);
}
ENGINE_REFLECT_MEMBER(LinerPreloadingConstructor);

void LinerPreloadingConstructor::SetPurpose(const std::string& purpose) {
    _activePurpose.SetValue(purpose);
}

// The routine holds manager by reference and uses this object between waits, so both must outlive
// it.
Engine::Routine LinerPreloadingConstructor::LoadingBehavior(PreloadingModulesManager& manager) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        const PreloadingModule* moduleTemplate = _modules[i].Get();
        if (!moduleTemplate) {
            SceneManager::Log(fmt::format("Preloading step {0} has no template and is skipped", i), this,
                              Engine::LogType::Error);
            continue;
        }
        // A module is made for each entry, so a template listed twice runs as two separate steps.
        PreloadingModule* module = manager.CreateModule(moduleTemplate);
        SetPurpose(module->GetPurpose());
        const Engine::RoutineHandle step = manager.StartRoutine(module->Load());
        // Timeout and name are copied before the wait, so the warning below does not depend on the
        // module still being there.
        const Core::Runtime::Optional<float> timeout = module->Timeout();
        const std::string stepName = module->GetSceneObject().Name();
        // An enabled limit is clamped to at least 0, so only a disabled one gives a negative
        // value: -2 enabled becomes 0, disabled becomes -1.
        co_await Engine::Wait::RoutineEnd(step, timeout.Enabled ? std::max(timeout.Value, 0.0f) : -1.0);
        // Still running after the wait means the limit passed first; the step is stopped so that
        // it does not overlap the next one.
        if (runtime.IsRoutineRunning(step)) {
            manager.StopRoutine(step);
            SceneManager::Log(fmt::format("Preloading step \"{0}\" did not end within {1} s and was given up",
                                          stepName, timeout.Value),
                              this, Engine::LogType::Warning);
        }
        // Published after a step that was given up as well, but not after a skipped one, which has
        // already left through continue.
        _finishPurpose.IfEnabled([this](const std::string& purpose) { SetPurpose(purpose); });
    }
}

} // namespace Tavrin::Scripts::Runtime
