/*
 * Plays whole levels through the sections manager: sections, enemies, hostages and player are
 * generated as JSON, instantiated as prefabs and driven by kills, rescues and frames. Build puts
 * up the level, Start raises the level start through the game events model, and Kill and Save then
 * feed the static events that the manager counts. Results are read from the model properties, the
 * static active section and the events recorded by the fixture. Several tests build more than once
 * in one runtime, so they destroy both roots and step a frame between levels. Waits are counted in
 * frames of 0.02 s. The level-end interstitial is checked twice, against a scripted ads manager
 * and against the real one over the SDK.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Level/SectionsManagerTestSupport.h"
#include "Sdk/Haptics/Haptics.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using Game::Scripts::Integrations::NEW::AdsManager;
using Game::Scripts::Integrations::NEW::IntegrationManager;
using Game::Scripts::Runtime::Damage;
using Game::Scripts::Runtime::DefaultDamageDealer;
using Game::Scripts::Runtime::Characters::DamagableCharacter;
using Game::Scripts::Runtime::Characters::Enemy;
using Game::Scripts::Runtime::Characters::Hostage;
using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::SectionsManager;
using nlohmann::json;

// An ads manager whose gate and interstitial the test decides.
class FakeAds : public AdsManager {
public:
    // Answer of the local gate, changed by a test from case to case.
    bool pass = true;
    int showFrames = 0; // frames an asked interstitial stays requested
    std::vector<std::string> shown;

    // The reason is written in both outcomes, so an old text from an earlier call cannot remain.
    bool IsLocalPassInterstitial(const std::string&, std::string& reason) override {
        reason = pass ? "" : "refused";
        return pass;
    }
    // Records the request and keeps it pending for showFrames frames. Asked in frame 100 with 30,
    // it reads as requested through frame 129; with 0 it is over at once.
    void TryToShowInterstitial(const std::string& placement) override {
        shown.push_back(placement);
        m_requestedUntil = Engine::Time::Frame() + showFrames;
    }
    bool IsRequestedShowingInterstitial() const override { return Engine::Time::Frame() < m_requestedUntil; }

private:
    std::int64_t m_requestedUntil = 0;
};

// One section of the test level: its counted actors and where its transition leads (-1: none).
struct SectionLayout {
    int enemies = 0;
    int hostages = 0;
    // Index of the section as listed in Build, which may differ from its place in the manager's
    // sorted list.
    int next = -1;
};

// A level built from content as the game builds it: sections in a row along +Z, each with its
// enemies and caged hostages, the player, and the manager bound to the shipped models.
class SectionsManagerTest : public ::testing::Test {
protected:
    SectionsManagerTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        // Read and loaded for each test, since every fixture has a runtime with its own assets.
        const auto files = LevelTests::LevelContentFiles();
        EXPECT_TRUE(runtime.Assets().LoadJson(files));
        // The sections and characters stand on no floor, so gravity would pull free bodies away
        // during the longer waits.
        Engine::Physics::SetGravity(Engine::Vector3{0});
        // The haptics record is static; without this a haptic played by an earlier test could
        // satisfy the win check.
        Sdk::Haptics::Haptics::ClearRecord();
        SectionsManager::TransitionEnded.Subscribe(this, [this] { ++transitionsEnded; });
        SectionsManager::OnlyHostagesLeft().Subscribe(this, [this] { ++onlyHostages; });
        // This event and the model's event below write into one vector, so a test can check which
        // of them comes first.
        SectionsManager::LevelFailed().Subscribe(this, [this] { order.push_back("LevelFailed"); });
        events().LevelFailed().Invoked().Subscribe(this, [this] { order.push_back("model LevelFailed"); });
    }
    // The manager's events are static and the handlers capture the fixture, so they must be
    // removed before it goes. The runtime member is still alive in this body, which the model
    // lookup needs.
    ~SectionsManagerTest() override {
        SectionsManager::TransitionEnded.Unsubscribe(this);
        SectionsManager::OnlyHostagesLeft().Unsubscribe(this);
        SectionsManager::LevelFailed().Unsubscribe(this);
        events().LevelFailed().Invoked().Unsubscribe(this);
    }

    // Looks the model up on every call and wraps it, so nothing has to be kept up to date between
    // tests.
    Tavrin::MVVM::Runtime::GameEventsInterface events() {
        return Tavrin::MVVM::Runtime::GameEventsInterface(
            runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model"));
    }
    template <typename T>
    T PropertyValue(const char* id) {
        // The id must belong to a loaded property whose value type is exactly T; a missing one is
        // dereferenced without a check.
        return runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelProperty<T>>(id)->Value();
    }

    json Section(int i, const SectionLayout& layout) const {
        // Base of the ids that tie the level together: "section1" is the section, "section1-stand"
        // its stand point and "section1-jump" the start of its transition.
        const std::string id = "section" + std::to_string(i);
        const float z = static_cast<float>(i) * 10;
        json children = json::array({{{"name", "Stand"}, {"id", id + "-stand"}, {"position", {0, 0, z}}}});
        for (int e = 0; e < layout.enemies; ++e) {
            // The damageable component is what Kill reaches through the character's modules, and
            // Enemy is what the section collects, so an enemy needs both.
            children.push_back(
                {{"name", "Enemy" + std::to_string(e)},
                 {"position", {static_cast<float>(e), 0, z + 4}},
                 {"components",
                  json::array({{{"$type", "Character"}},
                               {{"$type", "Game.Scripts.Runtime.Characters.DamagableCharacter"}},
                               {{"$type", "Game.Scripts.Runtime.Characters.Enemy"}}})}});
        }
        for (int h = 0; h < layout.hostages; ++h) {
            // A hostage has no damageable component: it is completed by a rescue, not by a kill.
            json hostage = {
                {"name", "Hostage"},
                {"components", json::array({{{"$type", "Character"}},
                                            {{"$type", "Game.Scripts.Runtime.Characters.Hostage"}}})}};
            children.push_back({{"name", "Cage" + std::to_string(h)},
                                {"position", {static_cast<float>(h) - 2, 0, z + 3}},
                                {"components", json::array({{{"$type", "Game.Scripts.Runtime.Level.Cage"}}})},
                                {"children", json::array({hostage})}});
        }
        // The transition component is present even on a section that leads nowhere; in that case
        // it simply has no connected section or path.
        json transition = {{"$type", "Game.Scripts.Runtime.Level.Transitions.SectionTransition"}};
        if (layout.next >= 0) {
            const std::string next = "section" + std::to_string(layout.next);
            transition["_connectedSection"] = next;
            // Leads from this section's jump point to the stand point of the next, so section 0
            // with next 1 goes from "section0-jump" to "section1-stand".
            transition["_transition"] = {
                {"$type", "Game.Scripts.Runtime.Level.Transitions.TwoPointTransition"},
                {"_startPoint", id + "-jump"},
                {"_endPoint", next + "-stand"},
                {"_speed", 20}};
            children.push_back({{"name", "Jump"}, {"id", id + "-jump"}, {"position", {0, 0, z + 2}}});
        }
        // Index 0 is the start section, unless a test has cleared withStartSection before
        // building.
        return {{"name", "Section" + std::to_string(i)},
                {"position", {0, 0, z}},
                {"components", json::array({{{"$type", "Engine.Rigidbody"}},
                                            {{"$type", "Engine.BoxCollider"}, {"size", {8, 4, 8}}},
                                            {{"$type", "Game.Scripts.Runtime.Level.LevelSection"},
                                             {"id", id},
                                             {"_startSection", i == 0 && withStartSection},
                                             {"_playerStandPoint", id + "-stand"}},
                                            transition})},
                {"children", children}};
    }

    // Builds and starts the level; the manager comes one frame after the sections and the player.
    void Build(const std::vector<SectionLayout>& sections, bool hostageLevel = false, int winInterType = 0,
               float finishDelay = 0.5f) {
        // Makes the guids of this build unique. The assets of earlier builds stay loaded in the
        // same runtime, so a reused guid would clash or find the old prefab.
        ++builds;
        // The property lives in the shared model and keeps the value of an earlier build, so it is
        // written each time, also for the default 0.
        runtime.Assets()
            .Find<Tavrin::MVVM::Runtime::DataModelProperty<std::int32_t>>("level-win-inter-type")
            ->SetValue(winInterType);
        json objects = json::array();
        for (std::size_t i = 0; i < sections.size(); ++i) {
            objects.push_back(Section(static_cast<int>(i), sections[i]));
        }
        objects.push_back({{"name", "Player"},
                           {"components", json::array({{{"$type", "Character"}},
                                                       {{"$type", "Game.Scripts.Runtime.Characters.Player"},
                                                        {"_team", {{"$asset", "player-team"}}}}})}});
        // A null hostageMode becomes a constant provider with the hostageLevel value; a test that
        // needs a live property sets the member before calling Build. The last argument is the
        // alternative delay, 0.25 s.
        json managerJson = LevelTests::SectionsManagerJson(
            hostageMode.is_null() ? json{{"_mode", "Value"}, {"_value", hostageLevel}} : hostageMode,
            finishDelay, 0.25f);
        // Removing the whole entry leaves the manager with no model at all, which the test of the
        // missing binding relies on.
        if (!withGameEvents) {
            managerJson.erase("_gameEvents");
        }
        json level = {{"$type", "Engine.Prefab"},
                      {"guid", "test-level-" + std::to_string(builds)},
                      {"name", "TestLevel"},
                      {"root", {{"name", "Level"}, {"children", objects}}}};
        json managerPrefab = {
            {"$type", "Engine.Prefab"},
            {"guid", "test-manager-" + std::to_string(builds)},
            {"name", "Manager"},
            {"root", {{"name", "SectionsManager"}, {"components", json::array({managerJson})}}}};
        // A failed assertion here returns from Build and not from the calling test, which goes on
        // with whatever was set up so far.
        ASSERT_TRUE(runtime.Assets().LoadJson(
            {{"test-level.json", {{"assets", json::array({level, managerPrefab})}}}}))
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        root = runtime.Instantiate(
            *runtime.Assets().Find<Engine::Prefab>("test-level-" + std::to_string(builds)));
        // Lets the sections and the player come up, so that the manager finds them ready when it
        // is created.
        Frames(1);
        managerObject = runtime.Instantiate(
            *runtime.Assets().Find<Engine::Prefab>("test-manager-" + std::to_string(builds)));
        manager = managerObject->GetComponent<SectionsManager>();
        ASSERT_NE(manager, nullptr);
        // Fetched anew for each build, as the player of a destroyed level is gone. The pointer is
        // borrowed from the level.
        player = Player::Instance().GetValue().Get();
        ASSERT_NE(player, nullptr);
        Frames(2);
    }
    // Raises the start the way the game does, through the model, so a manager that is not bound to
    // it does not react.
    void Start() {
        events().InvokeLevelStart();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    // The cast cuts off a fraction, and the extra frame makes up for it: one second becomes 50 or
    // 51 steps, depending on rounding.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 1); }
    // The index goes into the manager's list, sorted along the transitions; for a level listed in
    // walking order it equals the index in Build. A bad index throws.
    LevelSection* SectionAt(int i) const { return manager->Sections().at(static_cast<std::size_t>(i)).Get(); }
    DamagableCharacter* EnemyAt(int section, int i) const {
        // The true includes inactive children, so an enemy is found whether or not its section is
        // switched on. Indices follow the hierarchy.
        Enemy* enemy =
            SectionAt(section)->GetComponentsInChildren<Enemy>(true).at(static_cast<std::size_t>(i));
        return enemy->Owner()->Modules().Get<DamagableCharacter>();
    }
    Hostage* HostageAt(int section, int i) const {
        return SectionAt(section)->GetComponentsInChildren<Hostage>(true).at(static_cast<std::size_t>(i));
    }
    // Takes the path of real damage, so an enemy that is already dead decides for itself that a
    // second hit does not count.
    void Kill(int section, int i) { EnemyAt(section, i)->TakeDamage(Damage::Infinity()); }
    // Raises the rescue event directly, without opening the cage or moving the hostage.
    void Save(int section, int i) { Hostage::sSaved.Raise(HostageAt(section, i)); }
    // The integration manager has to exist first, because the locator is reached through it. The
    // fake is registered under the AdsManager type, so code asking for the real one receives it.
    FakeAds* RegisterFakeAds() {
        auto* integrations = Engine::SceneObject::Create("Integrations");
        integrations->AddComponent<IntegrationManager>();
        auto* ads = Engine::SceneObject::Create("Ads")->AddComponent<FakeAds>();
        IntegrationManager::ServiceLocator()->Register<AdsManager>(ads);
        return ads;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    // The level and the manager are two separate instances, and both have to be destroyed before
    // another Build.
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* managerObject = nullptr;
    SectionsManager* manager = nullptr;
    Player* player = nullptr;
    int builds = 0;
    // Read by Build: the hostage-mode provider (a constant of hostageLevel when null), whether the
    // first section is marked as the start and whether the manager is bound to the game events.
    json hostageMode;
    bool withStartSection = true;
    bool withGameEvents = true;
    int transitionsEnded = 0;
    int onlyHostages = 0;
    // Names of the fail events in the order they were raised.
    std::vector<std::string> order;
};

// The counters and the clear rule: each step is a death ('k' section enemy) or a rescue ('s'
// section hostage), in a level of two sections.
struct ClearCase {
    const char* name;
    bool hostageLevel;
    std::vector<SectionLayout> sections;
    // Steps before the start ("early") and after it.
    std::vector<std::pair<char, std::pair<int, int>>> early;
    // Played one after another without a frame between them, so the expected numbers are those
    // right after the last step.
    std::vector<std::pair<char, std::pair<int, int>>> steps;
    int kills;
    // Completed actors over counted actors of the whole level, not of the current section.
    float progress;
    int onlyHostagesLeft;
    // Whether the first section has been cleared, seen by no section being active once the steps
    // are done.
    bool firstCleared;
};

TEST_F(SectionsManagerTest, CountersAndTheClearRuleFollowDeathsAndRescues) {
    // The layout {2, 0, 1} means two enemies, no hostage, next section 1. Progress for two kills
    // out of 2 + 1 enemies is 2/3. In a hostage level hostages join the total: 1 + 1 + 1 actors
    // with one kill and one rescue is 2/3 as well, while outside it the same layout counts two
    // enemies and one kill gives 1/2.
    const std::vector<ClearCase> cases = {
        {"all enemies of the first section",
         false,
         {{2, 0, 1}, {1, 0, -1}},
         {},
         {{'k', {0, 0}}, {'k', {0, 1}}},
         2,
         2.0f / 3,
         0,
         true},
        {"one left", false, {{2, 0, 1}, {1, 0, -1}}, {}, {{'k', {0, 0}}}, 1, 1.0f / 3, 0, false},
        {"a kill in another section counts nothing",
         false,
         {{1, 0, 1}, {1, 0, -1}},
         {},
         {{'k', {1, 0}}},
         0,
         0,
         0,
         false},
        {"a dead enemy dies once",
         false,
         {{2, 0, 1}, {1, 0, -1}},
         {},
         {{'k', {0, 0}}, {'k', {0, 0}}},
         1,
         1.0f / 3,
         0,
         false},
        {"hostage level: only hostages left, then the rescue clears",
         true,
         {{1, 1, 1}, {1, 0, -1}},
         {},
         {{'k', {0, 0}}, {'s', {0, 0}}},
         1,
         2.0f / 3,
         1,
         true},
        {"hostage level without hostages in the section: raised and cleared in one call",
         true,
         {{1, 0, 1}, {0, 1, -1}},
         {},
         {{'k', {0, 0}}},
         1,
         0.5f,
         1,
         true},
        {"hostages are not counted outside hostage levels",
         false,
         {{1, 1, 1}, {1, 0, -1}},
         {},
         {{'k', {0, 0}}},
         1,
         0.5f,
         0,
         true},
        {"an enemy killed before the start completes at the start",
         false,
         {{2, 0, 1}, {1, 0, -1}},
         {{'k', {0, 0}}},
         {{'k', {0, 1}}},
         2,
         2.0f / 3,
         0,
         true},
        {"the last enemy killed before the start clears the section at the start",
         false,
         {{1, 0, 1}, {1, 0, -1}},
         {{'k', {0, 0}}},
         {},
         1,
         0.5f,
         0,
         true},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The fixture is shared by all cases, so the counters are set back; the handlers stay
            // subscribed.
            transitionsEnded = 0;
            onlyHostages = 0;
            Build(c.sections, c.hostageLevel);
            auto apply = [&](const std::pair<char, std::pair<int, int>>& step) {
                if (step.first == 'k') {
                    Kill(step.second.first, step.second.second);
                } else {
                    Save(step.second.first, step.second.second);
                }
            };
            // The manager exists but the level has not started. These deaths must not be lost:
            // they are expected in the counters once Start has run.
            for (const auto& step : c.early) {
                apply(step);
            }
            Start();
            for (const auto& step : c.steps) {
                apply(step);
            }
            EXPECT_EQ(PropertyValue<std::int32_t>("level-kills"), c.kills);
            EXPECT_NEAR(PropertyValue<float>("level-ui-progress"), c.progress, 1e-5f);
            EXPECT_EQ(onlyHostages, c.onlyHostagesLeft);
            // Read before the finish delay can pass, so a cleared section shows as null and not
            // yet as the next section.
            EXPECT_EQ(LevelSection::ActiveSection() == nullptr, c.firstCleared);
            // The old level has to be gone before the next case, as its active section and its
            // manager's static subscriptions would interfere. The frame carries out the
            // destruction.
            Engine::Destroy(root);
            Engine::Destroy(managerObject);
            Frames(1);
        }
    }
}

TEST_F(SectionsManagerTest, HostageModeFromAModelPropertyIsHeardOnlyUntilTheLevelStarts) {
    // Built on the shipped level model, so the mode can be switched while the manager is already
    // listening.
    json property = {{"$type", "Tavrin.MVVM.Runtime.Members.BoolProperty"},
                     {"guid", "test-hostage-mode"},
                     {"name", "HostageMode"},
                     {"_model", {{"$asset", "level-model"}}},
                     {"_value", false},
                     {"_defaultValue", false}};
    ASSERT_TRUE(
        runtime.Assets().LoadJson({{"test-hostage-mode.json", {{"assets", json::array({property})}}}}))
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    auto* mode = runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelProperty<bool>>("test-hostage-mode");
    // Has to be set before Build, which hands it to the manager in place of the constant.
    hostageMode = {{"_mode", "Property"}, {"_property", "test-hostage-mode"}};
    Build({{1, 1, -1}});
    // The property is false at this point, so no hostage counter exists at all, although the
    // section has a hostage.
    EXPECT_EQ(manager->HostageCounter(), nullptr);
    mode->SetValue(true);
    ASSERT_NE(manager->HostageCounter(), nullptr);
    EXPECT_EQ(manager->HostageCounter()->AllProgressCount, 1);
    Start();
    // The mode is fixed by the start. Dropping the counter here would let the kill below clear the
    // section with the hostage still caged.
    mode->SetValue(false);
    EXPECT_NE(manager->HostageCounter(), nullptr) << "no effect once the level started";
    Kill(0, 0);
    EXPECT_NE(LevelSection::ActiveSection(), nullptr) << "the hostage still holds the section";
    Save(0, 0);
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr);
}

TEST_F(SectionsManagerTest, AnEnemyKilledBeforeItsSectionIsActiveCompletesThatSectionWhenItComes) {
    Build({{1, 0, 1}, {1, 0, -1}});
    Start();
    Kill(1, 0); // reached early, from the first section
    // The kill is kept but not counted, because its section is not the active one yet.
    EXPECT_EQ(PropertyValue<std::int32_t>("level-kills"), 0);
    Kill(0, 0);
    // Covers the finish delay of 0.5 s and the way to the second section, which has nobody left
    // when it becomes active.
    Seconds(2);
    EXPECT_EQ(transitionsEnded, 1);
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr) << "the second section cleared as it came";
    EXPECT_EQ(PropertyValue<std::int32_t>("level-kills"), 2);
    EXPECT_NEAR(PropertyValue<float>("level-ui-progress"), 1, 1e-5f);
    // The second section waits its own finish delay before the level counts as won.
    Seconds(1);
    EXPECT_TRUE(manager->LevelWon());
}

TEST_F(SectionsManagerTest, ALevelWithoutAStartSectionDoesNotStart) {
    withStartSection = false;
    Build({{1, 0, -1}});
    // The error is logged while the level is being set up, not thrown into the test, so Start can
    // still be called.
    EXPECT_GE(log.Count(Engine::LogType::Exception), 1u);
    Start();
    EXPECT_FALSE(manager->LevelStarted());
}

TEST_F(SectionsManagerTest, AManagerWithoutItsGameEventsSaysSoByNameAndLeavesTheLevelAlone) {
    withGameEvents = false;
    Build({{1, 0, -1}});
    // The message carries the object's name with the suffix given to instances, so the reader of
    // the log can find the manager at fault.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "SectionsManager(Clone): no game events model is bound"))
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
    // The check for the model has to come before anything else is set up; otherwise sections would
    // already be listed or active here.
    EXPECT_TRUE(manager->Sections().empty()) << "nothing is set up half way";
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr);
    Start();
    EXPECT_FALSE(manager->LevelStarted());
}

TEST_F(SectionsManagerTest, SectionsAreSortedAlongTheirTransitionsAndACycleEndsTheWalk) {
    // 0 -> 2 -> 1 -> 2 (a cycle), 3 unconnected.
    Build({{1, 0, 2}, {1, 0, 2}, {1, 0, 1}, {1, 0, -1}});
    // The walk begins at the start section: 0 leads to 2, 2 to 1, and 1 back to 2, which was
    // visited and ends it. Section 3 is on no transition and is put at the end instead of being
    // left out.
    std::vector<std::string> names;
    for (const auto& s : manager->Sections()) {
        names.push_back(s->Owner().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Section0", "Section2", "Section1", "Section3"}));
}

TEST_F(SectionsManagerTest, WithoutAnAdsManagerTheLevelIsStillWonAndFailed) {
    // No ads manager is registered in this test, so both the win and the fail must get by without
    // one.
    Build({{1, 0, 1}, {1, 0, -1}});
    Start();
    Kill(0, 0);
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr);
    // Long enough for the 0.5 s delay plus the movement at speed 20 to the next stand point.
    Seconds(3);
    EXPECT_EQ(LevelSection::ActiveSection(), SectionAt(1)) << "moved on to the next section";
    EXPECT_EQ(transitionsEnded, 1);
    Kill(1, 0);
    Seconds(1);
    EXPECT_TRUE(manager->LevelWon());
    // The end of the last section raises the event too, although there is no section left to move
    // to.
    EXPECT_EQ(transitionsEnded, 2);
    // Asserted first, because back() on an empty record is undefined.
    ASSERT_FALSE(Sdk::Haptics::Haptics::Played().empty());
    EXPECT_EQ(Sdk::Haptics::Haptics::Played().back(), Sdk::Haptics::HapticPreset::LightImpact)
        << "the win haptic";

    // The fail: a second level whose player rejects the revive.
    Engine::Destroy(root);
    Engine::Destroy(managerObject);
    Frames(1);
    Build({{1, 0, -1}});
    Start();
    player->TakeDamage(Damage::Infinity(&DefaultDamageDealer::Instance()));
    ASSERT_TRUE(player->Dead());
    // Death alone does not fail the level, as a revive is still possible; the rejection does. The
    // static event is expected before the model's.
    player->RejectRevive();
    EXPECT_EQ(order, (std::vector<std::string>{"LevelFailed", "model LevelFailed"}));
}

TEST_F(SectionsManagerTest, TheLevelEndInterstitialIsAskedThroughTheGateAndWaitedFor) {
    struct Case {
        const char* name;
        // The three conditions for showing: the gate agrees, an interstitial is loaded, and the
        // inter type is the one the manager handles itself (0 here, 1 leaves it to another part).
        bool pass;
        bool available;
        int winInterType;
        bool immediate;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"passed and loaded: shown and waited for",
         true,
         true,
         0,
         false,
         {SectionsManager::LevelEndPlacement}},
        {"another part shows it", true, true, 1, false, {}},
        {"refused by the gate", false, true, 0, false, {}},
        {"none loaded", true, false, 0, false, {}},
        {"immediate: no wait and no interstitial", true, true, 0, true, {}},
    };
    FakeAds* ads = RegisterFakeAds();
    // Longer than the few frames checked after the delay, so a manager that does not wait would
    // have won too early.
    ads->showFrames = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->pass = c.pass;
        ads->shown.clear();
        Sdk::Publisher::Advertising::Instance().SetAdAvailable(
            Sdk::Publisher::AdType::Interstitial, SectionsManager::LevelEndPlacement, c.available);
        Build({{1, 0, -1}}, false, c.winInterType);
        Start();
        // A static flag that has to be set before the kill, since the kill clears the section and
        // starts the level end.
        SectionsManager::NextTransitionImmediate = c.immediate;
        Kill(0, 0);
        // 0.5 s are 25 frames of 0.02 s, and one more lets the end routine go on. The immediate
        // case has no delay to sit out.
        Frames(c.immediate ? 1 : 26); // the 0.5 s wait
        EXPECT_EQ(ads->shown, c.shown);
        if (!c.shown.empty()) {
            EXPECT_FALSE(manager->LevelWon()) << "waits while the interstitial is up";
            // One frame more than the 30 for which the request stays up.
            Frames(31);
        } else {
            Frames(2);
        }
        EXPECT_TRUE(manager->LevelWon());
        // The flag is used up by the transition it was set for; left standing, it would make the
        // next level end skip its wait.
        EXPECT_FALSE(SectionsManager::NextTransitionImmediate);
        Engine::Destroy(root);
        Engine::Destroy(managerObject);
        Frames(1);
    }
}

// The level end over the real ads manager and the stand-in SDK, each case scripting the SDK's side.
TEST_F(SectionsManagerTest, TheLevelEndOverTheAdsManagerWaitsForTheInterstitialItShowed) {
    struct Case {
        const char* name;
        bool loaded;
        // What the SDK does once a show is asked for. A failing show is still a call, so the call
        // count depends on loaded alone and not on this.
        Sdk::Publisher::ShowOutcome outcome;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"shown, then closed", true, Sdk::Publisher::ShowOutcome::CloseOnly, true},
        {"the show fails", true, Sdk::Publisher::ShowOutcome::ShowFailure, false},
        {"none loaded", false, Sdk::Publisher::ShowOutcome::CloseOnly, false},
    };
    auto* rules =
        runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::StringProperty>("Rules", "test-ad-rules");
    rules->SetValue(std::string("0,0,level_end"));
    auto* levelNumber = runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::IntProperty>(
        "LevelNumber", "test-level-number");
    levelNumber->SetValue(1);
    Engine::ReadContext ctx;
    // Turns the ids in the JSON fields below into the assets created above.
    ctx.resolveAsset = [&](const std::string& guid) { return runtime.Assets().Find(guid); };
    auto* integrations = Engine::SceneObject::Create("Integrations");
    // Kept off until the fields are filled, so that neither the bootstrap nor the ads manager
    // starts with its references empty.
    integrations->SetActive(false);
    auto* bootstrap = integrations->AddComponent<IntegrationManager>();
    Engine::Detail::ReadFieldsOf(bootstrap->Type(), bootstrap, {{"_levelNumber", "test-level-number"}}, ctx);
    auto* ads = Engine::SceneObject::Create("Ads", integrations)->AddComponent<AdsManager>();
    Engine::Detail::ReadFieldsOf(ads->Type(), ads, {{"_rawParams", "test-ad-rules"}}, ctx);
    auto& sdkAds = Sdk::Publisher::Advertising::Instance();
    sdkAds.SetTypeAvailable(Sdk::Publisher::AdType::Interstitial, true);
    // A shown interstitial stays open for 20 frames, longer than the few frames between its show
    // and the check of LevelWon.
    sdkAds.SetOpenFrames(20);
    // Reported before the objects are switched on, so the managers meet an SDK that is already
    // initialized.
    Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
    integrations->SetActive(true);
    // No level scene is loaded through the graph in this test, so its event is raised by hand.
    Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                 Engine::Scene{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdkAds.SetAdAvailable(Sdk::Publisher::AdType::Interstitial, SectionsManager::LevelEndPlacement,
                              c.loaded);
        sdkAds.SetShowOutcome(Sdk::Publisher::AdType::Interstitial, c.outcome);
        // The SDK keeps its calls across the cases; the mark lets each case look at its own.
        const std::size_t mark = sdkAds.Calls().size();
        Build({{1, 0, -1}});
        Start();
        Kill(0, 0);
        // 25 frames of delay and two more for the request to go through the ads manager to the
        // SDK.
        Frames(27); // the 0.5 s wait
        const std::vector<std::string> calls(sdkAds.Calls().begin() + static_cast<std::ptrdiff_t>(mark),
                                             sdkAds.Calls().end());
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowInterstitialVideo level_end"),
                  c.loaded ? 1 : 0);
        EXPECT_EQ(ads->IsShowingInterstitial(), c.shown);
        if (c.shown) {
            EXPECT_FALSE(manager->LevelWon()) << "waits while the interstitial is up";
            // More than the 20 open frames, so the interstitial has closed and the level end has
            // gone on.
            Frames(25);
        } else {
            Frames(3);
        }
        EXPECT_TRUE(manager->LevelWon());
        // Neither state may remain set, also not after a failed show, or the next level end would
        // wait for an interstitial that is not there.
        EXPECT_FALSE(ads->IsShowingInterstitial());
        EXPECT_FALSE(ads->IsRequestedShowingInterstitial());
        Engine::Destroy(root);
        Engine::Destroy(managerObject);
        Frames(1);
    }
}

TEST_F(SectionsManagerTest, ARejectedReviveAsksForTheFailInterstitialThenFails) {
    FakeAds* ads = RegisterFakeAds();
    Build({{1, 0, -1}});
    Start();
    player->TakeDamage(Damage::Infinity(&DefaultDamageDealer::Instance()));
    player->RejectRevive();
    // Read without a frame in between: the request and both fail events happen within
    // RejectRevive. The fake's showFrames is 0, so nothing is pending.
    EXPECT_EQ(ads->shown, (std::vector<std::string>{SectionsManager::LevelFailPlacement}));
    EXPECT_EQ(order, (std::vector<std::string>{"LevelFailed", "model LevelFailed"}));
}

TEST_F(SectionsManagerTest, ADeadPlayerAtTheEndOfTheWaitIsWaitedForUntilReviveOrRejection) {
    // Revived: the level goes on and is won after its last section.
    Build({{1, 0, 1}, {1, 0, -1}});
    Start();
    Kill(0, 0);
    // The player dies during the finish delay, after the section was cleared, so the running
    // routine has to notice it at the end of its wait.
    player->TakeDamage(Damage::Infinity(&DefaultDamageDealer::Instance()));
    // Several times the delay of 0.5 s, which shows that the routine is held by the dead player
    // and not by the clock.
    Seconds(3);
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr) << "a dead player is not moved on";
    EXPECT_EQ(transitionsEnded, 0);
    player->Revive();
    Seconds(3);
    EXPECT_EQ(LevelSection::ActiveSection(), SectionAt(1));
    Kill(1, 0);
    Seconds(1);
    EXPECT_TRUE(manager->LevelWon());

    // Rejected on the last section: no win, and the routine ends.
    Engine::Destroy(root);
    Engine::Destroy(managerObject);
    Frames(1);
    // The first level has raised the event already, so the count is set back before the second.
    transitionsEnded = 0;
    Build({{1, 0, -1}});
    Start();
    Kill(0, 0);
    player->TakeDamage(Damage::Infinity(&DefaultDamageDealer::Instance()));
    Seconds(2);
    EXPECT_EQ(transitionsEnded, 0);
    // Ends the wait the other way. The transition still reports its end, so listeners are not left
    // waiting, but the level is not won.
    player->RejectRevive();
    Frames(2);
    EXPECT_FALSE(manager->LevelWon());
    EXPECT_EQ(transitionsEnded, 1);
}

TEST_F(SectionsManagerTest, EnemiesBoundsFollowTheCurrentSelectionAndSubscriptionsGoWithTheManager) {
    Build({{1, 0, -1}});
    Start();
    Frames(2);
    // The test enemies have no physics rig: the unit box stays.
    EXPECT_EQ(SectionsManager::CurrentSectionEnemiesBounds().size(), Engine::Vector3(1));
    // Counted while the manager lives. The events are static and may have other subscribers, so
    // the difference is compared and not the total.
    const auto died = DamagableCharacter::sDied.Count();
    const auto saved = Hostage::sSaved.Count();
    // The level stays, so a drop of exactly one in each event can be put down to the manager.
    Engine::Destroy(managerObject);
    Frames(1);
    EXPECT_EQ(DamagableCharacter::sDied.Count(), died - 1);
    EXPECT_EQ(Hostage::sSaved.Count(), saved - 1);
}

} // namespace
