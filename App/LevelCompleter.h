#pragma once

// The autoplay of headless runs: a player who wins a given number of levels through the engine's
// input queue alone. It taps the start control, then shoots ropes (press, drag, release at screen
// points) at what it sees through the main camera: cage bars to free hostages, enemies tied to the
// props of their section and to each other. It reads the scene to choose its aim and listens to the
// game's events to log what happened, but it calls nothing that acts in the game; only the level
// change after a win goes through the transition screen, as the win menu's button would. When the
// player dies it answers the fail screen as a player would: "no thanks" to the revive offer, then the
// fail menu's reload button; a level failed too often stops the run. A hint that stops the game
// until a shot is answered with a tap on the aim panel.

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
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Tutorials/ShotTutorial.h"
#include "Game/Scripts/Runtime/UI/FailMenu/RevivePanel.h"
#include "Game/Scripts/Runtime/UI/LevelStartButton.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphEventWithTransitionInvokeButton.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphWithTransition.h"

class LevelCompleter {
public:
    /// Frames a level may take to be loaded and ready before the run gives up on it.
    static constexpr long FrameBudget = 1200;
    /// Frames a level may take from its start to its win.
    static constexpr long PlayBudget = 4800;
    /// Frames the start control may take to start the level once tapped, and the fail menu's reload
    /// button to start the reload.
    static constexpr long StartBudget = 120;
    /// Frames from the player's death until the fail screen has taken the taps that reload the level.
    static constexpr long FailScreenBudget = 1200;
    /// Frames a player looks at a menu before tapping it.
    static constexpr int TapDelay = 30;
    /// Failures of one level that stop the run.
    static constexpr int MaxFailures = 3;

    /// Frames of play in the first level before a run with a revive asked for kills the player.
    static constexpr long ReviveKillFrame = 90;

    explicit LevelCompleter(long count, bool reviveOnce = false)
        : m_left(count), m_count(count), m_reviveOnce(reviveOnce) {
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
        // The player dies of a hit: its death is logged with the hit, which names the killer.
        Player::sDamaged.Subscribe(this, [this](const auto& result) { OnPlayerHit(result); });
        SectionsManager::LevelFailed().Subscribe(this, [this] { OnLevelFailed(); });
    }
    ~LevelCompleter() {
        using Game::Scripts::Runtime::Characters::DamagableCharacter;
        using Game::Scripts::Runtime::Characters::Player;
        using Game::Scripts::Runtime::Level::SectionsManager;
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        SectionsManager::TransitionEnded.Unsubscribe(this);
        DamagableCharacter::sDied.Unsubscribe(this);
        Player::sDamaged.Unsubscribe(this);
        SectionsManager::LevelFailed().Unsubscribe(this);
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
        case State::Failing:
            AnswerFailScreen(runtime);
            break;
        case State::Reloading:
            AwaitReload(runtime);
            break;
        }
    }

    long Done() const { return m_count - m_left; }
    // Every completion asked for was made.
    bool Finished() const { return m_left <= 0; }
    bool Failed() const { return m_failed; }
    // Enemy deaths by what killed them.
    const std::map<std::string, int>& Kills() const { return m_kills; }
    // Levels played again after a failure, in the whole run.
    int Retries() const { return m_retries; }
    // One line on the whole run.
    std::string Summary(long frames, long shots, int exitStatus) const {
        std::vector<std::string> kills;
        int total = 0;
        for (const auto& [cause, count] : m_kills) {
            kills.push_back(fmt::format("{0} {1}", count, cause));
            total += count;
        }
        return fmt::format(
            "Summary: {0} of {1} levels won, {2} {3}, {4} shots, {5} kills ({6}), {7} frames, exit {8}",
            Done(), m_count, m_retries, m_retries == 1 ? "retry" : "retries", shots, total,
            kills.empty() ? std::string("none") : fmt::format("{}", fmt::join(kills, ", ")), frames,
            exitStatus);
    }

private:
    enum class State { Loading, Starting, Playing, Failing, Reloading };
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
        if (m_failures > 0) {
            Engine::Log::Info(fmt::format("Reloaded {0} (attempt {1})", m_level, m_failures + 1));
        }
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
        const Engine::Vector2 centre = Tap(*start);
        Engine::Log::Info(fmt::format("Tapped the start control of {0} at ({1:.0f}, {2:.0f})", m_level,
                                      centre.x, centre.y));
        m_tapped = true;
        m_waited = 0;
    }

    // A click at the centre of the control; where it was.
    static Engine::Vector2 Tap(const Engine::Component& control) {
        auto* rect = control.GetComponent<Engine::RectTransform>();
        const Engine::Rect area = rect ? rect->WorldRect() : Engine::Rect{};
        const Engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        Engine::Input::System().Click(centre);
        return centre;
    }

    static bool PlayerDead() {
        const auto player = Game::Scripts::Runtime::Characters::Player::Instance().GetValue();
        return player && player->Dead();
    }

    void Play(Engine::Runtime& runtime) {
        if (m_won) {
            Completed(runtime);
            return;
        }
        if (m_reviveOnce && !m_reviveKilled && Done() == 0 && m_waited >= ReviveKillFrame) {
            KillPlayerForRevive();
        }
        if (PlayerDead()) {
            // A finger on the screen is lifted; the fail screen takes the next taps.
            m_planner.Abort(Engine::Input::System());
            m_state = State::Failing;
            m_waited = 0;
            m_tapWait = TapDelay;
            m_screenSeen = false;
            m_declined = false;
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
        if (AnswerTutorial(runtime, *active, *camera)) {
            return;
        }
        m_planner.Step(*active, *camera, Engine::Input::System());
    }

    // A hint that stopped the game until a shot is answered with a tap on the aim panel, once a
    // finger in flight has been lifted.
    bool AnswerTutorial(Engine::Runtime& runtime, Section& active, const Engine::Camera& camera) {
        using Game::Scripts::Runtime::Tutorials::ShotTutorial;
        const ShotTutorial* waiting = nullptr;
        for (const ShotTutorial* tutorial : runtime.FindObjectsOfType<ShotTutorial>()) {
            if (tutorial->HoldsTime()) {
                waiting = tutorial;
            }
        }
        if (!waiting || !m_planner.Idle()) {
            return false;
        }
        if (const std::optional<Engine::Vector2> at =
                m_planner.Tap(active, camera, Engine::Input::System())) {
            Engine::Log::Info(fmt::format("Tapped the aim panel at ({0:.0f}, {1:.0f}) for {2}", at->x, at->y,
                                          waiting->Owner().Name()));
        }
        return true;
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

    // The revive offer is declined and the fail menu's reload button tapped; the level is then
    // played again, unless it has failed too often.
    void AnswerFailScreen(Engine::Runtime& runtime) {
        using Game::Scripts::Runtime::UI::RevivePanel;
        using Game::Scripts::Runtime::WorldsManagement::WorldGraphEventWithTransitionInvokeButton;
        if (++m_waited > FailScreenBudget) {
            Fail(runtime,
                 fmt::format("The fail screen of {0} did not reload the level within {1} frames of the "
                             "player's death",
                             m_level, FailScreenBudget));
            return;
        }
        RevivePanel* offer = nullptr;
        for (RevivePanel* panel : runtime.FindObjectsOfType<RevivePanel>()) {
            offer = panel;
        }
        WorldGraphEventWithTransitionInvokeButton* reload = nullptr;
        for (auto* button : runtime.FindObjectsOfType<WorldGraphEventWithTransitionInvokeButton>()) {
            if (button->EventType() == WorldGraphEventWithTransitionInvokeButton::Type::Reload) {
                reload = button;
            }
        }
        if (!m_screenSeen && (offer || reload)) {
            m_screenSeen = true;
            Engine::Log::Info(fmt::format("The fail screen opened in {0}, showing {1}", m_level,
                                          offer ? "the revive offer" : "the fail menu"));
        }
        if (m_tapWait > 0) {
            --m_tapWait;
            return;
        }
        if (m_reviveOnce && m_reviveKilled && !m_reviveAnswered) {
            AnswerReviveOffer(runtime, offer, reload);
            return;
        }
        if (offer && !m_declined) {
            if (Engine::Button* noThanks = offer->NoThanksButton();
                noThanks && noThanks->Owner().ActiveInHierarchy() &&
                Engine::CanvasGroup::InteractableAt(noThanks->Owner())) {
                Tap(*noThanks);
                Engine::Log::Info("Tapped \"no thanks\" on the revive offer");
                m_declined = true;
                m_tapWait = TapDelay;
            }
            // Else the countdown runs out and declines.
            return;
        }
        if (!reload || !Engine::CanvasGroup::InteractableAt(reload->Owner())) {
            return;
        }
        if (m_failures >= MaxFailures) {
            Fail(runtime, fmt::format("The level {0} was failed {1} times", m_level, m_failures));
            return;
        }
        Tap(*reload);
        ++m_retries;
        Engine::Log::Info(
            fmt::format("Retry {0} of {1}: tapped the fail menu's reload button", m_failures, m_level));
        m_state = State::Reloading;
        m_waited = 0;
    }

    // The player dies of a hit of its own making, once, for the revive offer to be taken.
    void KillPlayerForRevive() {
        using Game::Scripts::Runtime::Characters::Player;
        m_reviveKilled = true;
        const Engine::Ref<Player> player = Player::Instance().GetValue();
        if (!player || player->Dead()) {
            return;
        }
        Engine::Log::Info(fmt::format("Killing the player in {0} to take the revive offer", m_level));
        // The hit must come from a hostile team; any living enemy of the level lends its team.
        Game::Scripts::Runtime::IDamagable* dealer = nullptr;
        for (auto* character :
             Engine::Runtime::Current()
                 .FindObjectsOfType<Game::Scripts::Runtime::Characters::DamagableCharacter>()) {
            if (!character->Dead() &&
                !Game::Scripts::Runtime::Team::IsNullOrAlly(character->GetTeam(), player->GetTeam())) {
                dealer = character;
                break;
            }
        }
        player->TakeDamage(Game::Scripts::Runtime::Damage(1e9f, true, Engine::Vector3(0), dealer, false));
    }

    // The revive offer's reward button is tapped as soon as it can be pressed; the revive must then
    // be paid: a declined offer fails the run.
    void AnswerReviveOffer(Engine::Runtime& runtime, Game::Scripts::Runtime::UI::RevivePanel* offer,
                           Engine::Component* reload) {
        if (!PlayerDead()) {
            Engine::Log::Info(fmt::format("The player was revived in {0}", m_level));
            m_reviveAnswered = true;
            m_state = State::Playing;
            m_waited = ReviveKillFrame;
            m_handled = Engine::Ref<Section>();
            m_planner.Reset();
            return;
        }
        if (m_reviveTapped && !offer && reload) {
            Fail(runtime,
                 fmt::format("The revive offer of {0} was not paid: the countdown declined it", m_level));
            return;
        }
        auto* button = offer ? offer->ReviveButton() : nullptr;
        if (m_reviveTapped || !button || !button->Owner().ActiveInHierarchy() || !button->CanBePressed() ||
            !Engine::CanvasGroup::InteractableAt(button->Owner())) {
            return;
        }
        Tap(*button);
        Engine::Log::Info(fmt::format("Tapped the revive offer's reward button at {0}", button->Placement()));
        m_reviveTapped = true;
    }

    // The reload tapped has begun: the transition screen goes up, or the level is loading.
    void AwaitReload(Engine::Runtime& runtime) {
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        if (TransitionUp() || WorldGraphManager::IsLoading()) {
            m_state = State::Loading;
            m_waited = 0;
        } else if (++m_waited > StartBudget) {
            Fail(runtime,
                 fmt::format("The level {0} was not reloaded when the fail menu's reload button was tapped",
                             m_level));
        }
    }

    void OnLevelFailed() {
        if (m_left <= 0) {
            return;
        }
        ++m_failures;
        Engine::Log::Info(
            fmt::format("Failed {0} ({1} of {2} failures allowed)", m_level, m_failures, MaxFailures));
    }

    void OnPlayerHit(const Game::Scripts::Runtime::DamageResult& result) {
        if (m_left <= 0 || !result.Successful) {
            return;
        }
        const auto player = Game::Scripts::Runtime::Characters::Player::Instance().GetValue();
        const auto* dealer = dynamic_cast<const Engine::Component*>(result.Damage.Dealer);
        const std::string by =
            dealer ? Autoplay::PathOf(Autoplay::PropRoot(&dealer->Owner()), 2) : "an unknown hand";
        if (result.CauseOfDeath) {
            Engine::Log::Info(fmt::format("Death: the player by {0}, in {1}", by, m_level));
        } else {
            Engine::Log::Info(fmt::format("Hit: the player by {0} for {1:.0f}, health {2:.0f} left", by,
                                          result.Damage.Amount, player ? player->Health() : 0.0f));
        }
    }

    void Completed(Engine::Runtime& runtime) {
        --m_left;
        m_waited = 0;
        m_failures = 0;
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
    // The current level's failures, and the retries of the whole run.
    int m_failures = 0;
    int m_retries = 0;
    int m_tapWait = 0;
    bool m_screenSeen = false;
    bool m_declined = false;
    bool m_reviveOnce = false;
    bool m_reviveKilled = false;
    bool m_reviveTapped = false;
    bool m_reviveAnswered = false;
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
