#pragma once

// Drives the world graph manager for headless runs: completes the current level a given number of
// times, loading the next level behind the transition screen between completions, then asks the
// game to quit (which saves).

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

class LevelCompleter {
public:
    /// Frames a level may take to be loaded and ready before the run gives up on it.
    static constexpr long FrameBudget = 1200;

    explicit LevelCompleter(long count) : m_left(count), m_count(count) {}

    // Once per frame: acts only while a level is loaded, no load runs and the transition is down.
    void Step(Engine::Runtime& runtime) {
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        if (m_left <= 0 || m_failed) {
            return;
        }
        if (!WorldGraphManager::CurrentManager() || WorldGraphManager::IsLoading() ||
            !WorldGraphManager::Level().Loaded() || TransitionUp()) {
            if (++m_waited > FrameBudget) {
                Fail(runtime,
                     fmt::format("{0} could not be loaded within {1} frames", PendingLevel(), FrameBudget));
            }
            return;
        }
        m_waited = 0;
        const std::string level = WorldGraphManager::Level().Handle()->Name();
        try {
            WorldGraphManager::TryCompleteLevel();
        } catch (const std::exception& e) {
            Fail(runtime, fmt::format("{0} could not be completed: {1}", level, e.what()));
            return;
        }
        --m_left;
        Engine::Log::Info(fmt::format("Completed {0} ({1} of {2})", level, Done(), m_count));
        if (m_left > 0) {
            Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition::LoadNextLevel();
        } else {
            runtime.RequestQuit();
        }
    }

    long Done() const { return m_count - m_left; }
    // Every completion asked for was made.
    bool Finished() const { return m_left <= 0; }
    bool Failed() const { return m_failed; }

private:
    static bool TransitionUp() {
        using Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition;
        WorldGraphWithTransition* transition = WorldGraphWithTransition::Instance();
        return transition && transition->Screen() && transition->Screen()->IsScreenOn();
    }
    static std::string PendingLevel() {
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        if (WorldGraphManager::CurrentManager() && WorldGraphManager::Level().Handle()) {
            return fmt::format("The level {0}", WorldGraphManager::Level().Handle()->Name());
        }
        return "The first level";
    }
    void Fail(Engine::Runtime& runtime, const std::string& what) {
        m_failed = true;
        Engine::Log::Error(fmt::format("{0}; stopping after {1} of {2} completions", what, Done(), m_count));
        runtime.RequestQuit();
    }

    long m_left;
    long m_count;
    long m_waited = 0;
    bool m_failed = false;
};
