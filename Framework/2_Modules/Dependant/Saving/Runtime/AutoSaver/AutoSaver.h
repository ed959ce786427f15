#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutosavingSettings.h"

namespace Tavrin::Saving::Runtime {

// Tells the save system when to write everything: on a game-time timer and on application state
// changes. It never touches files itself.
class AutoSaver : public Engine::Component {
public:
    // Stores the settings and keeps the object across scene loads.
    void Initialize(const AutosavingSettings& settings);

    void OnUpdate() override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    const AutosavingSettings& Settings() const { return _settings; }
    float TimePassed() const { return _timePassed; }

    /// While false, no request raises onBeforeAutoSave.
    bool saveAllowed = true;
    Core::Runtime::MulticastEvent<> onBeforeAutoSave;

private:
    void Request();

    AutosavingSettings _settings;
    float _timePassed = 0.0f;
};

} // namespace Tavrin::Saving::Runtime
