#pragma once

// The logic autoplay of headless runs: plays the current level through its sections manager a given
// number of times (frees the hostages of the active section through their cages, kills its enemies,
// waits for the move to the next section) and, once the manager has won the level, loads the next
// one behind the transition screen; after the last completion it asks the game to quit (which saves).

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

class LevelCompleter {
public:
    /// Frames a level may take to be loaded and ready before the run gives up on it.
    static constexpr long FrameBudget = 1200;
    /// Frames a level may take from its start to its win.
    static constexpr long PlayBudget = 3600;
    /// The game-events model whose level-started event starts a level.
    static constexpr const char* GameEventsModel = "gameevents-model";

    explicit LevelCompleter(long count) : m_left(count), m_count(count) {
        using Game::Scripts::Runtime::Level::SectionsManager;
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        SectionsManager::TransitionEnded.Subscribe(this, [this] { m_sectionDone = true; });
        WorldGraphManager::AfterLevelCompletion().Subscribe(
            this, [this](WorldGraphManager*, Tavrin::SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
                m_won = true;
            });
    }
    ~LevelCompleter() {
        using Game::Scripts::Runtime::Level::SectionsManager;
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        SectionsManager::TransitionEnded.Unsubscribe(this);
        if (Engine::Runtime::TryCurrent()) {
            WorldGraphManager::AfterLevelCompletion().Unsubscribe(this);
        }
    }
    LevelCompleter(const LevelCompleter&) = delete;
    LevelCompleter& operator=(const LevelCompleter&) = delete;

    // Once per frame.
    void Step(Engine::Runtime& runtime) {
        if (m_left <= 0 || m_failed) {
            return;
        }
        switch (m_state) {
        case State::Loading:
            WaitForLevel(runtime);
            break;
        case State::Starting:
            StartLevel(runtime);
            break;
        case State::Playing:
            Play(runtime);
            break;
        }
    }

    long Done() const { return m_count - m_left; }
    // Every completion asked for was made.
    bool Finished() const { return m_left <= 0; }
    bool Failed() const { return m_failed; }

private:
    enum class State { Loading, Starting, Playing };
    using Section = Game::Scripts::Runtime::Level::LevelSection;

    void WaitForLevel(Engine::Runtime& runtime) {
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        if (!WorldGraphManager::CurrentManager() || WorldGraphManager::IsLoading() ||
            !WorldGraphManager::Level().Loaded() || TransitionUp()) {
            if (++m_waited > FrameBudget) {
                Fail(runtime,
                     fmt::format("{0} could not be loaded within {1} frames", PendingLevel(), FrameBudget));
            }
            return;
        }
        m_waited = 0;
        m_level = WorldGraphManager::Level().Handle()->Name();
        m_loadedAtStep = Engine::Time::FixedNow();
        m_state = State::Starting;
    }

    // The level starts after at least one physics step of the loaded level.
    void StartLevel(Engine::Runtime& runtime) {
        if (Engine::Time::FixedNow() <= m_loadedAtStep) {
            return;
        }
        auto* model = runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>(GameEventsModel);
        if (!model) {
            Fail(runtime,
                 fmt::format("The level {0} cannot be started: no model \"{1}\"", m_level, GameEventsModel));
            return;
        }
        m_won = false;
        m_sectionDone = false;
        m_handled = Engine::Ref<Section>();
        m_state = State::Playing;
        try {
            Tavrin::MVVM::Runtime::GameEventsInterface(model).InvokeLevelStart();
        } catch (const std::exception& e) {
            Fail(runtime, fmt::format("The level {0} could not be started: {1}", m_level, e.what()));
        }
    }

    void Play(Engine::Runtime& runtime) {
        if (m_won) {
            Completed(runtime);
            return;
        }
        if (++m_waited > PlayBudget) {
            Section* active = Section::ActiveSection();
            Fail(runtime, fmt::format("The level {0} was not ended within {1} frames (section {2})", m_level,
                                      PlayBudget, active ? active->Owner().Name() : m_lastSection));
            return;
        }
        // One section at a time: the next is played once the cleared one's routine has ended.
        if (m_handled && !m_sectionDone) {
            return;
        }
        Section* active = Section::ActiveSection();
        if (!active || active == m_handled.Get()) {
            return;
        }
        m_sectionDone = false;
        m_handled = active;
        m_lastSection = active->Owner().Name();
        ClearSection(*active);
    }

    static void ClearSection(Section& section) {
        using Game::Scripts::Runtime::Damage;
        using Game::Scripts::Runtime::Characters::DamagableCharacter;
        for (auto* hostage : section.Hostages()) {
            if (hostage && hostage->Owner()->Owner().ActiveInHierarchy()) {
                if (auto* cage = hostage->Cage()) {
                    cage->DestructCage();
                }
            }
        }
        for (auto* enemy : section.Enemies()) {
            ::Character* character = enemy ? enemy->Owner() : nullptr;
            auto* damagable = character ? character->Modules().Get<DamagableCharacter>() : nullptr;
            if (damagable && !damagable->Dead() && character->Owner().ActiveInHierarchy()) {
                damagable->TakeDamage(Damage::Infinity());
            }
        }
    }

    void Completed(Engine::Runtime& runtime) {
        --m_left;
        m_waited = 0;
        m_state = State::Loading;
        Engine::Log::Info(fmt::format("Completed {0} ({1} of {2})", m_level, Done(), m_count));
        if (m_left <= 0) {
            runtime.RequestQuit();
            return;
        }
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        Tavrin::SceneManagement::Runtime::SceneHandle* next = nullptr;
        WorldGraphManager* manager = WorldGraphManager::CurrentManager();
        if (!manager || !manager->TryGetNextLevel(next)) {
            // The next start of the game begins again at the first level.
            Fail(runtime, fmt::format("There is no level after {0}", m_level));
            return;
        }
        Game::Scripts::Runtime::WorldsManagement::WorldGraphWithTransition::LoadNextLevel();
    }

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
    State m_state = State::Loading;
    std::string m_level;
    std::string m_lastSection = "none";
    double m_loadedAtStep = 0;
    bool m_won = false;
    bool m_sectionDone = false;
    Engine::Ref<Section> m_handled;
};
