#pragma once

#include "Framework/0_Core/Types/Runtime/Optional.h"

namespace Tavrin::Saving::Runtime {

// When the autosaver asks for a save.
struct AutosavingSettings {
    /// Seconds of game time between timed saves ("In seconds"); off means no timed saves.
    Core::Runtime::Optional<float> autosaveInterval{120.0f};
    /// Save when the application quits.
    bool onApplicationQuit = true;
    /// Save when the application loses focus.
    bool onApplicationLooseFocus = false;
    /// Save when the application is paused (sent to the background).
    bool onApplicationPause = false;
};

} // namespace Tavrin::Saving::Runtime
