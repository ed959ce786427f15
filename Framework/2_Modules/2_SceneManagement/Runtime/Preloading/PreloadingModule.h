#pragma once

#include <string>

#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/Behaviours/ModuleBehaviour.h"

namespace Tavrin::SceneManagement::Runtime {

class PreloadingModulesManager;

// One preloading step, instantiated from its template by the manager.
class PreloadingModule : public Common::Runtime::ModuleBehaviour<PreloadingModulesManager> {
public:
    void LateInit() override {}
    void DelayedInit() override {}
    // The step's work; the sequence goes on when it ends.
    virtual Engine::Routine Load() = 0;
    virtual std::string GetPurpose() const { return _purpose; }

    const Core::Runtime::Optional<float>& Timeout() const { return _timeout; }
    void SetPurposeText(std::string purpose) { _purpose = std::move(purpose); }
    void SetTimeout(Core::Runtime::Optional<float> timeout) { _timeout = timeout; }

    static void Reflect(Engine::TypeBuilder<PreloadingModule>& type);

private:
    /// What the game is doing during this step.
    std::string _purpose;
    /// Seconds of real time after which a step that has not ended is given up; off by default.
    Core::Runtime::Optional<float> _timeout;
};

// A step that only waits.
class PreloadingDelayModule : public PreloadingModule {
public:
    Engine::Routine Load() override;
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }

    static void Reflect(Engine::TypeBuilder<PreloadingDelayModule>& type);

protected:
    void Init() override {}

private:
    /// Seconds of game time the step holds the sequence.
    float _delay = 5.0f;
};

} // namespace Tavrin::SceneManagement::Runtime
