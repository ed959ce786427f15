/*
 * Tests the typed interfaces over the shipped data models and the dispatcher that forwards level
 * events into one of them. Each test loads only the model file it needs, finds the model by its
 * asset id and constructs an interface over it. The binding tests write the interface out and
 * follow the stored ids back to member assets, while the others set values or invoke events
 * through the interface and observe the model's side. The dispatcher tests raise the world graph
 * manager's static events and record which model events follow.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Data/Models/Building/BuildingModelInterface.h"
#include "Game/Data/Models/Building/BuildingPiggyBankModelInterface.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Data/Models/Player/PlayerPersistentDataInterface.h"
#include "Game/Data/Models/SceneManager/LevelEventsDispatcher.h"
#include "Game/Data/Models/SceneManager/SceneManagerModelInterface.h"

using namespace Tavrin::MVVM::Runtime;
using Game::Scripts::Runtime::LevelEventsDispatcher;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

Engine::RuntimeSettings ContentSettings() {
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    return s;
}

// Only the model files are loaded: the rest of the content names types this test does not link.
DataModel* LoadModel(Engine::Runtime& runtime, const std::string& file, const std::string& guid) {
    // A non-fatal check, because GoogleTest's fatal assertions can't be used in a function that
    // returns a value. After a failed load the lookup still runs, so callers may receive null.
    EXPECT_TRUE(runtime.Assets().LoadFile(std::string(TV_CONTENT_DIR "/") + file)) << file;
    return runtime.Assets().Find<DataModel>(guid);
}

// The names of the member assets the fields were stored bound to, in field order.
template <typename Interface>
std::vector<std::string> BoundMemberNames(Engine::Runtime& runtime, DataModel* model) {
    Interface typed(model);
    nlohmann::json json;
    Engine::WriteContext ctx;
    // Serializing exposes the bindings without naming each accessor: a bound field is written as
    // its member's id string, which is then looked up to get the asset's name.
    Engine::Serializer<Interface>::Write(typed, json, ctx);
    std::vector<std::string> names;
    // Goes through the reflected fields instead of the JSON object, whose keys are sorted by name
    // by default, so the result keeps declaration order.
    for (const Engine::FieldInfo& field : Engine::TypeOf<Interface>().Fields()) {
        // This field refers to the model itself, not to one of its members.
        if (field.name == "_model") {
            continue;
        }
        // On a non-const JSON object, indexing a missing key inserts null. A field that was not
        // written is therefore treated as unbound and doesn't throw.
        const nlohmann::json& stored = json[field.name];
        Engine::Asset* member =
            stored.is_string() ? runtime.Assets().Find(stored.get<std::string>()) : nullptr;
        // The placeholder keeps the list at full length, so a failed comparison shows which field
        // has no member.
        names.push_back(member ? member->Name() : "<unbound " + field.name + ">");
    }
    return names;
}

// One shipped model with its expected bindings. The modelAsset id finds the model among the loaded
// assets, whereas sourceGUID is compared with the GUID the model itself reports. The function
// pointer hides the interface type, so that one test body serves them all.
struct ShippedCase {
    const char* name;
    const char* file;
    const char* modelAsset;
    std::vector<std::string> (*bind)(Engine::Runtime&, DataModel*);
    std::vector<std::string> members;
    std::string sourceGUID;
};

class ShippedModelsTest : public ::testing::TestWithParam<ShippedCase> {
protected:
    ShippedModelsTest() : runtime(ContentSettings()) {}
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// Every generated interface, constructed over its shipped model, finds every member by the hashes in
// its code.
TEST_P(ShippedModelsTest, EveryFieldBindsToItsMemberOfTheShippedModel) {
    const ShippedCase& c = GetParam();
    DataModel* model = LoadModel(runtime, c.file, c.modelAsset);
    // Fatal, because the model is dereferenced right after this.
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GUID(), c.sourceGUID);
    EXPECT_EQ(c.bind(runtime, model), c.members);
    // The log capture is a member declared before the runtime, so this count covers construction,
    // loading and binding alike.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

// The member lists are compared as vectors, so their order matters: they follow the interface's
// field order. The last argument builds each test's name from the case name, which must therefore
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, ShippedModelsTest,
    ::testing::Values(
        ShippedCase{"GameEvents",
                    "Models/GameEvents.json",
                    "gameevents-model",
                    &BoundMemberNames<GameEventsInterface>,
                    {"LevelStarted", "PlayerDied", "LevelFailed"},
                    GameEventsInterface::SourceGUID},
        ShippedCase{"SceneManager",
                    "MVVM/LevelProgress.json",
                    "levelprogress-model",
                    &BoundMemberNames<SceneManagerModelInterface>,
                    {"NextLevelGUID", "CompletedLevelsCount", "CurrentLevelNumber", "BeforeLevelLoaded",
                     "AfterLevelLoaded", "BeforeLevelCompletion", "AfterLevelCompletion"},
                    SceneManagerModelInterface::SourceGUID},
        ShippedCase{"PlayerPersistentData",
                    "Models/PlayerPersistentData.json",
                    "playerdata-model",
                    &BoundMemberNames<PlayerPersistentDataInterface>,
                    {"LevelMoney", "AllMoney", "LevelHammers", "LevelKeys", "AllKeys", "AllHammers", "SkipRV",
                     "Gems"},
                    PlayerPersistentDataInterface::SourceGUID},
        ShippedCase{"Building",
                    "Models/Building.json",
                    "building-model",
                    &BoundMemberNames<BuildingModelInterface>,
                    {"AvailableBuildCount", "OpenedBuildsCount", "CurrentBuildNumber", "MaxEnteredBuild",
                     "BuildingState", "RequestedHouseResources", "InvestedHouseResources",
                     "LeftHouseResources", "BuildingProgress", "BuildingAttractionPoint", "BuildingName",
                     "IsCompleteAnimation", "OnBuilding", "OnBuilt", "SelectPreviousHouse", "SelectNextHouse",
                     "OnNewLocationUnlocked", "AddHammersRewarded", "EntryPrice"},
                    BuildingModelInterface::SourceGUID},
        ShippedCase{
            "BuildingPiggyBank",
            "Models/BuildingPiggyBank.json",
            "piggybank-model",
            &BoundMemberNames<BuildingPiggyBankModelInterface>,
            {"Capacity", "CollectedCurrency", "Fill", "SelectionCapacityReward", "ClaimCollectedCurrencies"},
            BuildingPiggyBankModelInterface::SourceGUID}),
    [](const auto& info) { return std::string(info.param.name); });

class ModelInterfacesTest : public ::testing::Test {
protected:
    ModelInterfacesTest() : runtime(ContentSettings()) {}
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(ModelInterfacesTest, TheGameEventsRaiseTheirModelEvents) {
    GameEventsInterface events(LoadModel(runtime, "Models/GameEvents.json", "gameevents-model"));
    std::vector<std::string> raised;
    // The address of raised serves as the subscriber key on three separate events, so the
    // subscriptions don't collide.
    events.LevelStarted().Invoked().Subscribe(&raised, [&] { raised.push_back("started"); });
    events.PlayerDied().Invoked().Subscribe(&raised, [&] { raised.push_back("died"); });
    events.LevelFailed().Invoked().Subscribe(&raised, [&] { raised.push_back("failed"); });
    events.InvokeLevelStart();
    events.InvokePlayerDeath();
    events.InvokeLevelFail();
    EXPECT_EQ(raised, (std::vector<std::string>{"started", "died", "failed"}));

    // An interface without a model can be constructed; the error only comes when an event is
    // invoked through it.
    GameEventsInterface unset;
    EXPECT_THROW(unset.InvokeLevelStart(), Engine::NullReferenceError);
}

TEST_F(ModelInterfacesTest, TypedValuesReachTheModelMembers) {
    PlayerPersistentDataInterface data(
        LoadModel(runtime, "Models/PlayerPersistentData.json", "playerdata-model"));
    data.AllMoney().SetValue(120);
    data.SkipRV().SetValue(2);
    // Reads the value from the member asset found by its own id, which shows that the interface
    // wrote to the model and not to a copy.
    EXPECT_EQ(runtime.Assets().Find<Members::IntProperty>("playerdata-all-money")->Value(), 120);
    EXPECT_EQ(runtime.Assets().Find<Members::IntProperty>("playerdata-skip-rv")->Value(), 2);

    SceneManagerModelInterface scene(LoadModel(runtime, "MVVM/LevelProgress.json", "levelprogress-model"));
    // The accessor speaks of a scene, but the member it writes has an id that speaks of a level.
    scene.NextSceneGUID().SetValue(std::string("abc"));
    EXPECT_EQ(runtime.Assets().Find<Members::StringProperty>("levelprogress-next-level-guid")->Value(),
              "abc");

    BuildingModelInterface houses(LoadModel(runtime, "Models/Building.json", "building-model"));
    auto* point = Engine::SceneObject::Create("point");
    // The point's transform is passed as a plain component reference, and the check below compares
    // addresses, so the same object must come back.
    houses.BuildingAttractionPoint().SetValue(Engine::Ref<Engine::Component>(&point->GetTransform()));
    EXPECT_EQ(houses.BuildingAttractionPoint().Value().Get(), &point->GetTransform());
}

// Dispatchers over the shipped scene-manager model, with the level events raised as the world graph
// manager raises them.
class DispatcherTest : public ModelInterfacesTest {
protected:
    DispatcherTest() {
        model = LoadModel(runtime, "MVVM/LevelProgress.json", "levelprogress-model");
        // The listener is a local that is gone after the constructor, yet its subscriptions have
        // to go on working. They can because the events belong to the model's members, which the
        // interface only gives access to.
        SceneManagerModelInterface listener(model);
        Count(listener.BeforeLevelLoaded(), "before-load");
        Count(listener.AfterLevelLoaded(), "after-load");
        Count(listener.BeforeLevelCompletion(), "before-completion");
        Count(listener.AfterLevelCompletion(), "after-completion");
    }
    // The name is taken by value and copied into the callback, which runs long after this call has
    // returned.
    void Count(Event<>& e, std::string name) {
        e.Invoked().Subscribe(this, [this, name] { raised.push_back(name); });
    }
    LevelEventsDispatcher* MakeDispatcher() {
        auto* object = Engine::SceneObject::Create("dispatcher");
        // Kept inactive until the model is set, so the dispatcher doesn't become active without
        // one.
        object->SetActive(false);
        auto* dispatcher = object->AddComponent<LevelEventsDispatcher>();
        dispatcher->SceneManagerModel().SetModel(model);
        object->SetActive(true);
        return dispatcher;
    }
    // Raises seven events, of which four should be forwarded. The level's unload, the level reload
    // and the environment's load are there to show that the dispatcher ignores them. The events
    // are static and so shared by all tests in the process, which makes it matter that dispatchers
    // stop listening.
    static void RaiseLevelEvents() {
        WorldGraphManager::Level().BeforeUnload.Raise(nullptr, nullptr);
        WorldGraphManager::Level().BeforeLoad.Raise(nullptr, nullptr);
        WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr, Engine::Scene());
        WorldGraphManager::BeforeLevelReload().Raise(nullptr, nullptr, Engine::Scene());
        WorldGraphManager::Environment().BeforeLoad.Raise(nullptr, nullptr);
        WorldGraphManager::BeforeLevelCompletion().Raise(nullptr, nullptr, Engine::Scene());
        WorldGraphManager::AfterLevelCompletion().Raise(nullptr, nullptr, Engine::Scene());
    }

    DataModel* model = nullptr;
    std::vector<std::string> raised;
};

TEST_F(DispatcherTest, AnEnabledDispatcherRepublishesTheFourLevelEvents) {
    MakeDispatcher();
    RaiseLevelEvents();
    EXPECT_EQ(raised, (std::vector<std::string>{"before-load", "after-load", "before-completion",
                                                "after-completion"}));
}

TEST_F(DispatcherTest, ADisabledDispatcherRaisesNothingAndEnablingRestoresIt) {
    LevelEventsDispatcher* dispatcher = MakeDispatcher();
    dispatcher->SetEnabled(false);
    RaiseLevelEvents();
    EXPECT_TRUE(raised.empty());
    dispatcher->SetEnabled(true);
    RaiseLevelEvents();
    // Four and not eight: events raised while the dispatcher was disabled are dropped, not kept
    // for later.
    EXPECT_EQ(raised.size(), 4u);
}

// Each dispatcher holds its own subscription and forwards independently, so one load yields two
// model events.
TEST_F(DispatcherTest, TwoDispatchersOverOneModelRaiseEachEventTwice) {
    MakeDispatcher();
    MakeDispatcher();
    WorldGraphManager::Level().BeforeLoad.Raise(nullptr, nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"before-load", "before-load"}));
}

TEST_F(DispatcherTest, ADestroyedDispatcherLeavesNoForwardBehind) {
    LevelEventsDispatcher* dispatcher = MakeDispatcher();
    // Destroys the owning object at once, so the dispatcher is already gone when the static events
    // are raised next.
    Engine::DestroyImmediate(&dispatcher->Owner());
    RaiseLevelEvents();
    EXPECT_TRUE(raised.empty());
}

} // namespace
