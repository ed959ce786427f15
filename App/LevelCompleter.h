#pragma once

// The autoplay of headless runs: a player who wins a given number of levels through the engine's
// input queue alone. It taps the start control, then shoots ropes (press, drag, release at screen
// points) at what it sees through the main camera: cage bars to free hostages, enemies tied to the
// props of their section and to each other. It reads the scene to choose its aim and listens to the
// game's events to log what happened, but it calls nothing that acts in the game; only the level
// change after a win goes through the transition screen, as the win menu's button would.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Autoplay/ScreenAim.h"
#include "Autoplay/ShotPlanner.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/UI/LevelStartButton.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

class LevelCompleter {
public:
    /// Frames a level may take to be loaded and ready before the run gives up on it.
    static constexpr long FrameBudget = 1200;
    /// Frames a level may take from its start to its win.
    static constexpr long PlayBudget = 4800;
    /// Frames the start control may take to start the level once tapped.
    static constexpr long StartBudget = 120;

    explicit LevelCompleter(long count) : m_left(count), m_count(count) {
        using Game::Scripts::Runtime::Characters::DamagableCharacter;
        using Game::Scripts::Runtime::Characters::Player;
        using Game::Scripts::Runtime::Level::SectionsManager;
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        SectionsManager::TransitionEnded.Subscribe(this, [this] { m_sectionDone = true; });
        WorldGraphManager::AfterLevelCompletion().Subscribe(
            this, [this](WorldGraphManager*, Tavrin::SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
                m_won = true;
            });
        DamagableCharacter::sDied.Subscribe(
            this, [this](DamagableCharacter* victim, const auto& result) { OnDeath(victim, result); });
        Player::sDied.Subscribe(this, [this] {
            if (m_left > 0) {
                Engine::Log::Info(fmt::format("Death: the player, in {0}", m_level));
            }
        });
    }
    ~LevelCompleter() {
        using Game::Scripts::Runtime::Characters::DamagableCharacter;
        using Game::Scripts::Runtime::Characters::Player;
        using Game::Scripts::Runtime::Level::SectionsManager;
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        SectionsManager::TransitionEnded.Unsubscribe(this);
        DamagableCharacter::sDied.Unsubscribe(this);
        Player::sDied.Unsubscribe(this);
        if (Engine::Runtime::TryCurrent()) {
            WorldGraphManager::AfterLevelCompletion().Unsubscribe(this);
        }
    }
    LevelCompleter(const LevelCompleter&) = delete;
    LevelCompleter& operator=(const LevelCompleter&) = delete;

    // Once per frame, after the frame: what it pushes is read at the next frame's start.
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
    // Enemy deaths by what killed them.
    const std::map<std::string, int>& Kills() const { return m_kills; }
    // One line on the whole run.
    std::string Summary(long frames, long shots, int exitStatus) const {
        std::vector<std::string> kills;
        int total = 0;
        for (const auto& [cause, count] : m_kills) {
            kills.push_back(fmt::format("{0} {1}", count, cause));
            total += count;
        }
        return fmt::format("Summary: {0} of {1} levels won, {2} shots, {3} kills ({4}), {5} frames, exit {6}",
                           Done(), m_count, shots, total,
                           kills.empty() ? std::string("none") : fmt::format("{}", fmt::join(kills, ", ")),
                           frames, exitStatus);
    }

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
        m_tapped = false;
        m_state = State::Starting;
    }

    // A tap on the start control, once the loaded level has run a physics step.
    void StartLevel(Engine::Runtime& runtime) {
        using Game::Scripts::Runtime::UI::LevelStartButton;
        if (Engine::Time::FixedNow() <= m_loadedAtStep) {
            return;
        }
        LevelStartButton* start = nullptr;
        for (LevelStartButton* b : runtime.FindObjectsOfType<LevelStartButton>()) {
            start = b;
        }
        if (m_tapped && !start) {
            // The control went away: the level has started.
            m_won = false;
            m_sectionDone = false;
            m_handled = Engine::Ref<Section>();
            m_waited = 0;
            m_planner.Reset();
            m_state = State::Playing;
            return;
        }
        if (!start) {
            Fail(runtime, fmt::format("The level {0} shows no start control", m_level));
            return;
        }
        if (m_tapped) {
            if (++m_waited > StartBudget) {
                Fail(runtime,
                     fmt::format("The level {0} did not start when its start control was tapped", m_level));
            }
            return;
        }
        auto* rect = start->GetComponent<Engine::RectTransform>();
        const Engine::Rect area = rect ? rect->WorldRect() : Engine::Rect{};
        const Engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        Engine::Input::System().Click(centre);
        Engine::Log::Info(fmt::format("Tapped the start control of {0} at ({1:.0f}, {2:.0f})", m_level,
                                      centre.x, centre.y));
        m_tapped = true;
        m_waited = 0;
    }

    void Play(Engine::Runtime& runtime) {
        if (m_won) {
            Completed(runtime);
            return;
        }
        if (++m_waited > PlayBudget) {
            FailUnwon(runtime);
            return;
        }
        // One section at a time: the next is played once the cleared one's transition has ended.
        Section* active = Section::ActiveSection();
        if (active && active != m_handled.Get() && (!m_handled || m_sectionDone)) {
            m_sectionDone = false;
            m_handled = active;
            m_lastSection = active->Owner().Name();
            m_planner.Enter(*active);
        }
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera || !m_handled || m_handled.Get() != active) {
            return;
        }
        m_planner.Step(*active, *camera, Engine::Input::System());
    }

    void OnDeath(Game::Scripts::Runtime::Characters::DamagableCharacter* victim,
                 const Game::Scripts::Runtime::DamageResult& result) {
        if (m_left <= 0 || !victim) {
            return;
        }
        const std::string cause = Autoplay::CauseOfDeath(*victim, result);
        ++m_kills[cause];
        Engine::Log::Info(fmt::format("Death: {0} by {1}",
                                      Autoplay::PathOf(&victim->Engine::Component::Owner(), 3), cause));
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

    void FailUnwon(Engine::Runtime& runtime) {
        Section* active = Section::ActiveSection();
        std::vector<std::string> left;
        if (active) {
            for (auto* enemy : active->Enemies()) {
                if (Autoplay::Alive(enemy)) {
                    left.push_back(enemy->Owner()->Engine::Component::Owner().Name());
                }
            }
        }
        Fail(runtime,
             fmt::format("The level {0} was not won within {1} frames (section {2}, enemies left: {3})",
                         m_level, PlayBudget, active ? active->Owner().Name() : m_lastSection,
                         left.empty() ? std::string("none") : fmt::format("{}", fmt::join(left, ", "))));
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
    bool m_tapped = false;
    State m_state = State::Loading;
    std::string m_level;
    std::string m_lastSection = "none";
    double m_loadedAtStep = 0;
    bool m_won = false;
    bool m_sectionDone = false;
    Engine::Ref<Section> m_handled;
    Autoplay::ShotPlanner m_planner;
    std::map<std::string, int> m_kills;
};
