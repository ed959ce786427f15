/*
 * Plays the shipped levels from boot to the end with the autoplay and checks what came of it
 * through signals, models and log lines. One test wins four levels and records sections, kills,
 * causes of death and which props did something; another locks the player's gun so that enemies
 * win and the fail screen has to reload the level; the last kills the player directly and rejects
 * the revive. Listeners are attached to static signals under the address of a local variable, so
 * each has to be removed before that variable goes.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../App/LevelCompleter.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ActivateLever.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Box.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ExplosionObject.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Fan.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Saw.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/SpikeWall.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Tutorials/ShotTutorial.h"
#include "Game/Scripts/Runtime/UI/FailMenu/RevivePanel.h"
#include "Game/Scripts/Runtime/WorldsManagement/WorldGraphEventWithTransitionInvokeButton.h"
#include "Support/TempStorage.h"

using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::SectionsManager;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// The shipped levels played through their sections managers, as the game program's autoplay plays them.
class LevelPlayBootTest : public ::testing::Test {
protected:
    // The game program's default seed, whatever ran before in this process.
    LevelPlayBootTest() { Engine::Random::InitState(Engine::Random::DefaultSeed); }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    // Steps for at most 300 frames, five seconds of game time, and returns false if no level is
    // ready by then. A loaded level alone isn't enough, as a load may still be running.
    bool RunUntilLevel(Engine::Runtime& runtime) {
        for (int i = 0; i < 300; ++i) {
            runtime.Step(1.0f / 60.0f);
            if (WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading()) {
                return true;
            }
        }
        return false;
    }
    // The observer's lines since the log was last cleared, without their common prefix. It leaves
    // the log as it is, so a second call returns the same lines again.
    std::vector<std::string> Lifecycle() const {
        const std::string prefix = "LevelLifecycleLogger (LevelLifecycleLog): ";
        std::vector<std::string> out;
        for (const std::string& text : log.Texts(Engine::LogType::Log)) {
            if (text.starts_with(prefix)) {
                out.push_back(text.substr(prefix.size()));
            }
        }
        return out;
    }
    // The id must name an existing property whose value type is exactly T, such as std::int32_t
    // for "level-kills"; the result of the lookup is dereferenced directly.
    template <typename T>
    T ModelValue(Engine::Runtime& runtime, const char* id) {
        return runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelProperty<T>>(id)->Value();
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"level-play"};
};

// What the props of the levels were seen doing while the autoplay played them.
struct PropsAtWork {
    // Names of the props seen working. An entry stays once added, so it doesn't matter that the
    // prop later stops or its level is unloaded.
    std::set<std::string> worked;

    // Has to run after each frame, because several of these states can pass, such as a spinning
    // fan, and the props change with the level.
    void Sample(Engine::Runtime& runtime) {
        using namespace Game::Scripts::Runtime::Level::InteractiveEnvironment;
        // A lever that has been completed counts even if it is no longer activated at this moment.
        for (auto* lever : runtime.FindObjectsOfType<ActivateLever>()) {
            Note("lever", lever->Activated() || lever->CompletionCount() > 0);
        }
        for (auto* box : runtime.FindObjectsOfType<Box>()) {
            Note("box", !box->DetachedFragments().empty());
        }
        // A saw counts as working once a static rope mesh hangs among its children.
        for (auto* saw : runtime.FindObjectsOfType<Saw>()) {
            Note("saw", !saw->GetComponentsInChildren<Game::Scripts::Runtime::StaticRopeMesh>().empty());
        }
        for (auto* fan : runtime.FindObjectsOfType<Fan>()) {
            auto* body = fan->GetComponent<Engine::Rigidbody>();
            // Asks for an angular speed above 1, so a fan that barely turns isn't counted. A fan
            // without a body is simply not noted.
            Note("fan", body && glm::length(body->AngularVelocity()) > 1.0f);
        }
        for (auto* drone : runtime.FindObjectsOfType<Drone>(true)) {
            // The two kinds are noted under separate names, so both must be seen. Whatever isn't
            // of the fly-up type goes under the kamikaze name.
            Note(drone->GetFlyOutType() == Drone::FlyOutType::FlyUp ? "fly-up drone" : "kamikaze drone",
                 drone->FlyingOff() || drone->Dead());
        }
        for (auto* barrel : runtime.FindObjectsOfType<ExplosionObject>(true)) {
            Note("barrel", barrel->Exploded());
        }
    }
    // A member function rather than a lambda, so that the subscription and its removal can both
    // name it together with the object's address.
    void CrateRang() { worked.insert("sound crate"); }
    void Note(const std::string& what, bool didItsWork) {
        if (didItsWork) {
            worked.insert(what);
        }
    }
};

TEST_F(LevelPlayBootTest, TheAutoplayWinsEveryShippedLevelWithRopesAndEveryPropDoesItsWork) {
    using Game::Scripts::Runtime::Characters::DamagableCharacter;
    using Game::Scripts::Runtime::Characters::Hostage;
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    std::vector<std::string> activated;
    // The address of the list serves as the key under which the listener is removed later. Level
    // and section name are joined, so that "Section0" of one level differs from that of the next.
    LevelSection::sSectionActivated.Subscribe(&activated, [&](LevelSection& s) {
        activated.push_back(WorldGraphManager::Level().Handle()->Name() + "/" + s.Owner().Name());
    });
    std::vector<float> progressAtWin;
    std::vector<int> killsAtWin;
    // Takes both values while the completion is only about to happen, one entry per win.
    WorldGraphManager::BeforeLevelCompletion().Subscribe(
        &progressAtWin,
        [&](WorldGraphManager*, Tavrin::SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
            progressAtWin.push_back(ModelValue<float>(runtime, "level-ui-progress"));
            killsAtWin.push_back(ModelValue<std::int32_t>(runtime, "level-kills"));
        });
    // No death may come from anywhere but a rope's work or a prop: every killing hit names a dealer
    // (the victim itself for rope hits, the torn bone's dealer, a prop) or the object that carried it.
    std::vector<std::string> unexplained;
    std::set<std::string> causes;
    DamagableCharacter::sDied.Subscribe(&unexplained, [&](DamagableCharacter* victim, const auto& result) {
        causes.insert(Autoplay::CauseOfDeath(*victim, result));
        // A killing hit with neither a dealer nor an agent is recorded under the victim's name, so
        // a failing test shows who died without a cause.
        if (!result.Damage.Dealer && !result.Damage.Agent) {
            unexplained.push_back(victim->Engine::Component::Owner().Name());
        }
    });
    int saved = 0;
    Hostage::sSaved.Subscribe(&saved, [&](Hostage*) { ++saved; });
    PropsAtWork props;
    // The spikes hurt what is tied to them; the crates ring when a rope throws them about.
    DamagableCharacter::sDamaged.Subscribe(&props, [&](const Game::Scripts::Runtime::DamageResult& r) {
        // The cast gives null for a missing dealer and for one that isn't a component. The parent
        // search also accepts a dealer placed on a child object of the wall.
        const auto* dealer = dynamic_cast<const Engine::Component*>(r.Damage.Dealer);
        props.Note("spike wall",
                   dealer && dealer->GetComponentInParent<
                                 Game::Scripts::Runtime::Level::InteractiveEnvironment::SpikeWall>());
    });
    auto* crateSound = runtime.Assets().Find<Tavrin::Core::Runtime::Audio::AudioEvent>("prop-hit-sound");
    ASSERT_NE(crateSound, nullptr);
    crateSound->Invoked().Subscribe<&PropsAtWork::CrateRang>(&props);
    {
        LevelCompleter completer(4);
        // The completer is expected to end the run after four wins; 20000 frames, about five and a
        // half minutes of game time, is only the limit.
        for (int i = 0; i < 20000 && !runtime.QuitRequested(); ++i) {
            runtime.Step(1.0f / 60.0f);
            completer.Step(runtime);
            props.Sample(runtime);
        }
        EXPECT_TRUE(completer.Finished());
        EXPECT_FALSE(completer.Failed());
    }
    // The listeners hold references to locals of this test while most of the signals are static,
    // so they are removed here. Doing it before Shutdown also keeps anything raised there out of
    // the results.
    LevelSection::sSectionActivated.Unsubscribe(&activated);
    WorldGraphManager::BeforeLevelCompletion().Unsubscribe(&progressAtWin);
    DamagableCharacter::sDied.Unsubscribe(&unexplained);
    Hostage::sSaved.Unsubscribe(&saved);
    DamagableCharacter::sDamaged.Unsubscribe(&props);
    crateSound->Invoked().Unsubscribe<&PropsAtWork::CrateRang>(&props);
    // The list is compared in order, so a section skipped, repeated or activated too early fails
    // the test.
    EXPECT_EQ(activated, (std::vector<std::string>{"Level1/Section0", "Level1/Section1", "Level2/Section0",
                                                   "Level2/Section1", "Level3/Section0", "Level3/Section1",
                                                   "Level3/Section2", "Level4/Section0", "Level4/Section1"}));
    // One entry per level: each win must come at full progress, not just near it.
    EXPECT_EQ(progressAtWin, (std::vector<float>{1, 1, 1, 1}));
    // The count falls from 3 to 2 between the first two levels, so kills are counted per level and
    // not added up.
    EXPECT_EQ(killsAtWin, (std::vector<int>{3, 2, 4, 4}));
    EXPECT_EQ(saved, 2) << "both caged hostages are freed by ropes";
    EXPECT_TRUE(unexplained.empty()) << ::testing::PrintToString(unexplained);
    // The autoplay's text for a death it can't attribute must not occur, while at least one death
    // must come from the pit.
    EXPECT_EQ(causes.count("an unknown hand"), 0u) << ::testing::PrintToString(causes);
    EXPECT_TRUE(causes.count("DeathPit")) << ::testing::PrintToString(causes);
    // The whole set is compared, so both a prop that did nothing and an unexpected name fail the
    // test.
    EXPECT_EQ(props.worked, (std::set<std::string>{"barrel", "box", "fan", "fly-up drone", "kamikaze drone",
                                                   "lever", "saw", "sound crate", "spike wall"}));
    EXPECT_EQ(ModelValue<std::int32_t>(runtime, "levelprogress-completed-levels-count"), 4);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    runtime.Shutdown();
}

// A tutorial has stopped the game until the player shoots.
bool TutorialHoldsTime(Engine::Runtime& runtime) {
    for (auto* tutorial : runtime.FindObjectsOfType<Game::Scripts::Runtime::Tutorials::ShotTutorial>()) {
        if (tutorial->HoldsTime()) {
            return true;
        }
    }
    return false;
}

// Runs the same level twice over. In the first case the gun is locked for one attempt, and the
// retry is won. In the second it stays locked, and the completer gives up after the third failure.
TEST_F(LevelPlayBootTest, EnemiesKillThePlayerAndTheLevelIsPlayedAgainThroughTheFailScreenUntilWonOrGivenUp) {
    using Game::Scripts::Runtime::Characters::DamagableCharacter;
    using Game::Scripts::Runtime::Characters::Enemy;
    using Game::Scripts::Runtime::Characters::Player;
    using Game::Scripts::Runtime::Characters::PlayerWeaponController;
    struct Case {
        const char* what;
        // Attempts in which the gun stays locked, so that the enemies walk up to the player unhindered.
        int lockedAttempts;
        // Whether the run ends with the level completed. The expected retries, loads and errors
        // below are chosen by it.
        bool won;
        // How often the player is killed in the whole run, over all attempts.
        long deaths;
    };
    // The 1000 locked attempts are far more than a run can reach, so in the second case the lock
    // lasts until the end.
    for (const Case& c : {Case{"one attempt lost", 1, true, 1}, Case{"every attempt lost", 1000, false, 3}}) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // A new folder for each case keeps the saves of the first from affecting the second. It is
        // declared before the runtime and so outlasts it.
        const TestSupport::TempStorage fresh{"fail-screen"};
        Engine::Runtime runtime(Settings());
        ASSERT_TRUE(runtime.Boot());
        // Who killed the player: a character with the enemy role.
        std::vector<std::string> killers;
        Player::sDamaged.Subscribe(&killers, [&](const Game::Scripts::Runtime::DamageResult& result) {
            const auto* dealer = dynamic_cast<const DamagableCharacter*>(result.Damage.Dealer);
            // Hits the player survives are ignored, so the list grows by one per death and its
            // size is the number of attempts lost.
            if (result.CauseOfDeath) {
                // The role is a module on the character that dealt the damage. A dealer of another
                // kind, or none, turns the cast into null and is recorded as "no enemy".
                killers.push_back(dealer && dealer->Owner()->Modules().Get<Enemy>() ? "an enemy"
                                                                                    : "no enemy");
            }
        });
        std::set<std::string> seen;
        bool quit = false;
        {
            LevelCompleter completer(1);
            for (int i = 0; i < 20000 && !quit; ++i) {
                runtime.Step(1.0f / 60.0f);
                completer.Step(runtime);
                quit = runtime.QuitRequested();
                // Looked up anew in each frame, because the level is reloaded during the run and
                // there may be no player in between.
                Player* player = Player::Instance().GetValue().Get();
                // With one locked attempt this holds while no death has been recorded. After the
                // first death 1 < 1 is false and the test leaves the flag alone, so the next
                // attempt can be won.
                if (player && static_cast<int>(killers.size()) < c.lockedAttempts) {
                    // Free for the one shot a start tutorial stops the game for.
                    player->Owner()->Modules().Get<PlayerWeaponController>()->LockShoot =
                        !TutorialHoldsTime(runtime);
                }
                // The names are collected over the whole run, since the panel and the button are
                // on screen only for part of it. The set drops the repeats.
                for (auto* panel : runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::RevivePanel>()) {
                    seen.insert(panel->Owner().Name());
                }
                for (auto* button :
                     runtime.FindObjectsOfType<Game::Scripts::Runtime::WorldsManagement::
                                                   WorldGraphEventWithTransitionInvokeButton>()) {
                    seen.insert(button->Owner().Name());
                }
            }
            // The run ends by itself, never by the frames running out.
            EXPECT_TRUE(quit);
            EXPECT_EQ(completer.Finished(), c.won);
            EXPECT_EQ(completer.Failed(), !c.won);
            // The first attempt isn't a retry: two attempts make one retry, and three make two.
            EXPECT_EQ(completer.Retries(), c.won ? 1 : 2);
        }
        Player::sDamaged.Unsubscribe(&killers);
        // Builds a list with one "an enemy" per expected death, so both the number of deaths and
        // each killer are checked.
        EXPECT_EQ(killers, std::vector<std::string>(c.deaths, "an enemy"));
        // The fail screen offered the revive, then its fail menu's reload button reloaded the level.
        EXPECT_EQ(seen, (std::set<std::string>{"Revive", "Reload"}));
        const std::vector<std::string> lifecycle = Lifecycle();
        // Two lines per death, so 2 in the first case and 6 in the second.
        EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "Level failed (Level1)"), 2 * c.deaths)
            << "from the sections manager and from the game events";
        // The first load plus the reloads: one reload before the win, two before giving up.
        EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "After level load (Level1)"), c.won ? 2 : 3);
        EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "Before level completion (Level1)"),
                  c.won ? 1 : 0);
        const std::vector<std::string> texts = log.Texts(Engine::LogType::Log);
        EXPECT_EQ(std::count(texts.begin(), texts.end(),
                             "The fail screen opened in Level1, showing the revive offer"),
                  c.deaths);
        // Expected once in both cases: the second attempt is reached either way, and a further
        // reload must not report the same number again.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Reloaded Level1 (attempt 2)"), 1);
        // Giving up is logged as an error, so the lost case expects exactly this one line and the
        // won case none.
        EXPECT_EQ(log.Texts(Engine::LogType::Error),
                  c.won ? std::vector<std::string>{}
                        : std::vector<std::string>{
                              "The level Level1 was failed 3 times; stopping after 0 of 1 completions"});
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
        runtime.Shutdown();
    }
}

// Skips the autoplay and the fail screen: the player is killed by a direct call and the revive is
// turned down in code, which leaves only the path from the player's death to the failure lines in
// the log.
TEST_F(LevelPlayBootTest, APlayerKilledWhoseReviveIsRejectedFailsTheLevelAndTheObserversLogIt) {
    using Game::Scripts::Runtime::Characters::Player;
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(RunUntilLevel(runtime));
    // One more frame after the load, so the level's objects have been updated before the start
    // event is raised.
    runtime.Step(1.0f / 60.0f);
    Tavrin::MVVM::Runtime::GameEventsInterface(
        runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model"))
        .InvokeLevelStart();
    runtime.Step(1.0f / 60.0f);
    Player* player = Player::Instance().GetValue().Get();
    // The player is used directly from here on, so the test stops if the level has none.
    ASSERT_NE(player, nullptr);
    // Unlimited damage kills whatever health the content gives the player, and the shared default
    // dealer stands for no particular character.
    const auto result = player->TakeDamage(
        Game::Scripts::Runtime::Damage::Infinity(&Game::Scripts::Runtime::DefaultDamageDealer::Instance()));
    EXPECT_TRUE(result.Successful);
    ASSERT_TRUE(player->Dead());
    // Comes after the check that the player is dead, since a revive can only be turned down once
    // there is a death. The failure must then show within the next frame.
    player->RejectRevive();
    runtime.Step(1.0f / 60.0f);
    const std::vector<std::string> lifecycle = Lifecycle();
    // Makes sure there is a last line to read below.
    ASSERT_GE(lifecycle.size(), 2u);
    EXPECT_EQ(lifecycle.back(), "Level failed (Level1)");
    EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "Level started (Level1)"), 1);
    EXPECT_EQ(std::count(lifecycle.begin(), lifecycle.end(), "Before level completion (Level1)"), 0);
    // The failed level must not be counted as completed in the progress model.
    EXPECT_EQ(ModelValue<std::int32_t>(runtime, "levelprogress-completed-levels-count"), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    runtime.Shutdown();
}

} // namespace
