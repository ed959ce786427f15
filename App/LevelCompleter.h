#pragma once

// Drives the world graph manager for headless runs: completes the current level a given number of
// times, loading the next level behind the transition screen between completions, then asks the
// game to quit (which saves).

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

class LevelCompleter {
public:
    explicit LevelCompleter(long count) : m_left(count), m_count(count) {}

    // Once per frame: acts only while a level is loaded, no load runs and the transition is down.
    void Step(Engine::Runtime& runtime) {
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        if (m_left <= 0 || !WorldGraphManager::CurrentManager() || WorldGraphManager::IsLoading() ||
            !WorldGraphManager::Level().Loaded() || TransitionUp()) {
            return;
        }
        const std::string level = WorldGraphManager::Level().Handle()->Name();
        WorldGraphManager::TryCompleteLevel();
        --m_left;
        Engine::Log::Info(fmt::format("Completed {0} ({1} of {2})", level, m_count - m_left, m_count));
        if (m_left > 0) {
            Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition::LoadNextLevel();
        } else {
            runtime.RequestQuit();
        }
    }

private:
    static bool TransitionUp() {
        using Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition;
        WorldGraphWithTransition* transition = WorldGraphWithTransition::Instance();
        return transition && transition->Screen() && transition->Screen()->IsScreenOn();
    }

    long m_left;
    long m_count;
};
