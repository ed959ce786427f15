#pragma once

#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace BootSupport {

// The shipped content, booted as the game program boots it.
inline Engine::RuntimeSettings Settings() {
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    return s;
}

// Steps until a level is loaded and no load runs.
inline bool RunUntilLevel(Engine::Runtime& runtime, int maxFrames = 300) {
    using Tavrin::SceneManagement::Runtime::WorldGraphManager;
    for (int i = 0; i < maxFrames; ++i) {
        runtime.Step(1.0f / 60.0f);
        if (WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading()) {
            return true;
        }
    }
    return false;
}

} // namespace BootSupport
