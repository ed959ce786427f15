#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DebugContentTestSupport.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Debug/DebugPanelContent.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Level/SectionsManagerTestSupport.h"

namespace {

using namespace Engine::Document;
using Game::Scripts::Runtime::DebugPanelContent;
using Game::Scripts::Runtime::Characters::DamagableCharacter;
using Game::Scripts::Runtime::Characters::Enemy;
using Game::Scripts::Runtime::Characters::Hostage;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::SectionsManager;
using nlohmann::json;

json Actor(const std::string& name, float x, float z, json components, json children = json::array()) {
    return {{"name", name},
            {"position", {x, 0, z}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// A test level of three sections in a row, each with two enemies and a caged hostage; the first
// also holds a hostage that stands in no cage, the last an enemy that cannot be hurt (it has no
// damagable module). The options tab sits on a panel beside it.
class SkipPlatformTest : public ::testing::Test {
protected:
    static constexpr int Sections = 3;

    SkipPlatformTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        const auto files = LevelTests::LevelContentFiles(
            {"/Debug/DebugPanel.json", "/Debug/DebugPanelStyle.json", "/Debug/DebugPanelWidgetsStyle.json"});
        EXPECT_TRUE(runtime.Assets().LoadJson(files));
        Engine::Physics::SetGravity(Engine::Vector3{0});
        events().LevelStarted().Invoked().Subscribe(this, [this] { ++starts; });
        SectionsManager::TransitionEnded.Subscribe(this, [this] { ++transitions; });
    }
    ~SkipPlatformTest() override {
        events().LevelStarted().Invoked().Unsubscribe(this);
        SectionsManager::TransitionEnded.Unsubscribe(this);
    }
    Tavrin::MVVM::Runtime::GameEventsInterface events() {
        return Tavrin::MVVM::Runtime::GameEventsInterface(
            runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model"));
    }

    json Section(int i) const {
        const std::string id = "section" + std::to_string(i);
        const float z = static_cast<float>(i) * 10;
        const json enemy = json::array({{{"$type", "Character"}},
                                        {{"$type", "Game.Scripts.Runtime.Characters.DamagableCharacter"}},
                                        {{"$type", "Game.Scripts.Runtime.Characters.Enemy"}}});
        const json hostage =
            json::array({{{"$type", "Character"}}, {{"$type", "Game.Scripts.Runtime.Characters.Hostage"}}});
        json children =
            json::array({{{"name", "Stand"}, {"id", id + "-stand"}, {"position", {0, 0, z}}},
                         Actor("Enemy0", 0, z + 4, enemy),
                         Actor("Enemy1", 1, z + 4, enemy),
                         Actor("Cage", -2, z + 3,
                               json::array({{{"$type", "Engine.BoxCollider"}, {"size", {1, 1, 1}}},
                                            {{"$type", "Game.Scripts.Runtime.Level.Cage"}}}),
                               json::array({Actor("Hostage", 0, 0, hostage)}))});
        if (i == 0) {
            children.push_back(Actor("Uncaged", -3, z + 3, hostage));
        }
        json transition = {{"$type", "Game.Scripts.Runtime.Level.Transitions.SectionTransition"}};
        if (i + 1 < Sections) {
            const std::string next = "section" + std::to_string(i + 1);
            transition["_connectedSection"] = next;
            transition["_transition"] = {
                {"$type", "Game.Scripts.Runtime.Level.Transitions.TwoPointTransition"},
                {"_startPoint", id + "-jump"},
                {"_endPoint", next + "-stand"},
                {"_speed", 20}};
            children.push_back({{"name", "Jump"}, {"id", id + "-jump"}, {"position", {0, 0, z + 2}}});
        } else {
            children.push_back(Actor("Unhurtable", 2, z + 4,
                                     json::array({{{"$type", "Character"}},
                                                  {{"$type", "Game.Scripts.Runtime.Characters.Enemy"}}})));
        }
        return {{"name", "Section" + std::to_string(i)},
                {"position", {0, 0, z}},
                {"components", json::array({{{"$type", "Engine.Rigidbody"}},
                                            {{"$type", "Engine.BoxCollider"}, {"size", {8, 4, 8}}},
                                            {{"$type", "Game.Scripts.Runtime.Level.LevelSection"},
                                             {"id", id},
                                             {"_startSection", i == 0},
                                             {"_playerStandPoint", id + "-stand"}},
                                            transition})},
                {"children", children}};
    }

    void SetUp() override {
        json objects = json::array();
        for (int i = 0; i < Sections; ++i) {
            objects.push_back(Section(i));
        }
        objects.push_back({{"name", "Player"},
                           {"components", json::array({{{"$type", "Character"}},
                                                       {{"$type", "Game.Scripts.Runtime.Characters.Player"},
                                                        {"_team", {{"$asset", "player-team"}}}}})}});
        const json level = {{"$type", "Engine.Prefab"},
                            {"guid", "skip-level"},
                            {"name", "Level"},
                            {"root", {{"name", "Level"}, {"children", objects}}}};
        const json manager = {
            {"$type", "Engine.Prefab"},
            {"guid", "skip-manager"},
            {"name", "Manager"},
            {"root",
             {{"name", "SectionsManager"},
              {"components", json::array({LevelTests::SectionsManagerJson(
                                 json{{"_mode", "Value"}, {"_value", false}}, 0.5f, 0.25f)})}}}};
        ASSERT_TRUE(
            runtime.Assets().LoadJson({{"skip-level.json", {{"assets", json::array({level, manager})}}}}))
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("skip-level"));
        Frames(1);
        // The cages stand without bars, so no section brings them in by overlap: they are armed here.
        for (auto* cage : runtime.FindObjectsOfType<Game::Scripts::Runtime::Level::Cage>()) {
            cage->OnActorActivated();
        }
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("skip-manager"));

        content = DebugContentTests::AddOptionsPanel(runtime);
        content->GameEvents() = events();
        content->Owner().SetActive(true);
        // Hidden, the panel takes no presses.
        content->LinkedDebugPanel()->ToggleDrawing();
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    void Press(const std::string& label) {
        for (Button* b : content->MainGroupElement()->Query<Button>()) {
            if (b->Text() == label) {
                b->SimulateClick();
                return;
            }
        }
        ADD_FAILURE() << "no button " << label;
    }
    LevelSection* SectionAt(int i) {
        for (LevelSection* s : runtime.FindObjectsOfType<LevelSection>()) {
            if (s->Owner().Name() == "Section" + std::to_string(i)) {
                return s;
            }
        }
        return nullptr;
    }
    // Enemies still alive and hostages still caged in a section.
    std::pair<int, int> Left(int i) {
        int enemies = 0, caged = 0;
        for (Enemy* e : SectionAt(i)->GetComponentsInChildren<Enemy>(true)) {
            auto* d = e->Owner()->Modules().Get<DamagableCharacter>();
            enemies += !d || !d->Dead();
        }
        for (auto* cage : SectionAt(i)->GetComponentsInChildren<Game::Scripts::Runtime::Level::Cage>(true)) {
            caged += cage->Owner().ActiveInHierarchy() && !cage->IsDestructed();
        }
        return {enemies, caged};
    }

    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    DebugPanelContent* content = nullptr;
    int starts = 0;
    int transitions = 0;
};

TEST_F(SkipPlatformTest, SkippingStartsTheLevelOnceAndClearsOneOrEverySection) {
    ASSERT_EQ(LevelSection::ActiveSection(), SectionAt(0));
    // The hostage without a cage says so when made, and stays among the section's hostages.
    EXPECT_EQ(log.Texts(Engine::LogType::Exception),
              (std::vector<std::string>{
                  "Hostage Uncaged is not inside a cage: a hostage must have a Cage in its parents"}));
    EXPECT_EQ(SectionAt(0)->Hostages().size(), 2u);
    log.Clear();
    Press("Skip platform");
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(content->LevelStarted());
    EXPECT_EQ(Left(0), (std::pair{0, 0}));
    Frames(150);
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(LevelSection::ActiveSection(), SectionAt(1));
    // One section only: the next one stands.
    EXPECT_EQ(Left(1), (std::pair{2, 1}));

    // Pressed again in the same level, the level does not start twice.
    Press("Skip all platforms");
    EXPECT_EQ(starts, 1);
    Frames(300);
    EXPECT_EQ(transitions, 2);
    EXPECT_EQ(LevelSection::ActiveSection(), SectionAt(2));
    // The enemy without a damagable module is passed over, and stays.
    EXPECT_EQ(Left(1), (std::pair{0, 0}));
    EXPECT_EQ(Left(2), (std::pair{1, 0}));
    EXPECT_TRUE(content->SkippingAllPlatforms());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));

    // A level load ends it.
    Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().BeforeLoad.Raise(nullptr, nullptr);
    EXPECT_FALSE(content->SkippingAllPlatforms());
    EXPECT_FALSE(content->LevelStarted());
}

} // namespace
