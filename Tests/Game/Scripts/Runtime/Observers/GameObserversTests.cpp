/*
 * Checks how level lifecycle signals reach the observers placed under a manager, and how one such
 * observer copies values between a level's load and its start. The test observers write their
 * object's name and the call into one journal, so comparing it with a list of strings checks both
 * order and number of calls. Signals come from static events and from a game events model loaded
 * from content, and destroying the manager must cut off both. The cacher tests reuse the fixture
 * but have no manager: they call the lifecycle methods directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"
#include "Game/Scripts/Runtime/Observers/GameObserversManager.h"
#include "Game/Scripts/Runtime/Observers/OutGameplayCacher.h"

using namespace Game::Scripts::Runtime::GameObservers;
using Game::Scripts::Runtime::Level::SectionsManagerEvents;
using Game::Scripts::Runtime::Observers::OutGameplayCacher;
using Tavrin::MVVM::Runtime::DataModel;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// The list lives until the process ends and is shared by all tests, so entries stay until someone
// clears them. The fixture clears it on construction, and tests clear it again after MakeManager
// to drop the init lines.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every call it gets, prefixed with its object's name.
class RecordingObserver : public GameObserver {
public:
    void LateInit() override { Note("late"); }
    void OnBeforeLevelUnload() override { Note("unload"); }
    void OnBeforeLevelLoad() override { Note("load"); }
    void OnAfterLevelLoad() override { Note("loaded"); }
    void OnLevelStarted() override { Note("started"); }
    void OnLevelFailed() override { Note("failed"); }
    void OnBeforeLevelCompletion() override { Note("completing"); }
    void OnAfterLevelCompletion() override { Note("completed"); }

    // Taken inside Init, so it proves that the manager was already set when Init ran, not merely
    // some time later.
    GameObserversManager* managerAtInit = nullptr;

protected:
    void Init() override {
        managerAtInit = ObserversManager();
        Note("init");
    }

private:
    void Note(const std::string& what) { Journal().push_back(Owner().Name() + ":" + what); }
};
// Behaves like its base and differs only in type, which lets the lookup by type tell C from A and
// B.
class OtherObserver : public RecordingObserver {};

class ObserversTest : public ::testing::Test {
protected:
    // Settings is static because it runs before the members exist: the runtime needs its content
    // root at construction, and the model file is loaded through that runtime.
    ObserversTest() : runtime(Settings()) {
        Journal().clear();
        EXPECT_TRUE(runtime.Assets().LoadFile(TV_CONTENT_DIR "/Models/GameEvents.json"));
        gameEvents = runtime.Assets().Find<DataModel>("gameevents-model");
    }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    // manager { A, hidden (inactive) { H }, B { C (other kind) } }
    GameObserversManager* MakeManager(DataModel* model) {
        root = Engine::SceneObject::Create("root");
        // Kept inactive while the tree is built, so that the manager wakes at SetActive(true)
        // below with its model set and its observers in place.
        root->SetActive(false);
        auto* manager = root->AddComponent<GameObserversManager>();
        manager->GameEvents().SetModel(model);
        Engine::SceneObject::Create("A", root)->AddComponent<RecordingObserver>();
        auto* hidden = Engine::SceneObject::Create("hidden", root);
        // Stays off when the root is switched on, so H must never show up in the journal or among
        // the manager's observers.
        hidden->SetActive(false);
        Engine::SceneObject::Create("H", hidden)->AddComponent<RecordingObserver>();
        auto* b = Engine::SceneObject::Create("B", root);
        b->AddComponent<RecordingObserver>();
        Engine::SceneObject::Create("C", b)->AddComponent<OtherObserver>();
        root->SetActive(true);
        return manager;
    }
    // Covers the static events only. The model's start and fail events have to be invoked
    // separately by a test that needs them.
    static void RaiseEverything() {
        WorldGraphManager::Level().BeforeUnload.Raise(nullptr, nullptr);
        WorldGraphManager::Level().BeforeLoad.Raise(nullptr, nullptr);
        WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr, Engine::Scene());
        WorldGraphManager::BeforeLevelCompletion().Raise(nullptr, nullptr, Engine::Scene());
        WorldGraphManager::AfterLevelCompletion().Raise(nullptr, nullptr, Engine::Scene());
        SectionsManagerEvents::LevelFailed().Raise();
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    DataModel* gameEvents = nullptr;
    Engine::SceneObject* root = nullptr;
};

// Every Init runs before the first LateInit, so an observer may rely in LateInit on the others
// being initialised. Within a pass a parent comes before its child: B, then C.
TEST_F(ObserversTest, TheActiveObserversAreInitialisedInHierarchyOrderInTwoPasses) {
    GameObserversManager* manager = MakeManager(gameEvents);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"A:init", "B:init", "C:init", "A:late", "B:late", "C:late"}));
    ASSERT_EQ(manager->Observers().size(), 3u);
    for (const auto& observer : manager->Observers()) {
        EXPECT_EQ(observer->ObserversManager(), manager);
        // The unchecked cast holds because every observer MakeManager creates derives from
        // RecordingObserver.
        EXPECT_EQ(static_cast<RecordingObserver*>(observer.Get())->managerAtInit, manager);
    }
    EXPECT_EQ(Engine::TypeOf<GameObserversManager>().ExecutionOrder(), -1000);
}

// Nine signals are sent and six are forwarded, each to three observers, which gives 18 entries.
// The start comes through the model, the others through static events.
TEST_F(ObserversTest, TheLevelLifecycleReachesEveryObserverInOrder) {
    GameObserversManager* manager = MakeManager(gameEvents);
    Journal().clear();
    WorldGraphManager::Level().BeforeUnload.Raise(nullptr, nullptr);
    WorldGraphManager::Environment().BeforeUnload.Raise(nullptr, nullptr);
    WorldGraphManager::Environment().BeforeLoad.Raise(nullptr, nullptr);
    WorldGraphManager::Level().BeforeLoad.Raise(nullptr, nullptr);
    WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr, Engine::Scene());
    WorldGraphManager::BeforeLevelReload().Raise(nullptr, nullptr, Engine::Scene());
    manager->GameEvents().InvokeLevelStart();
    WorldGraphManager::BeforeLevelCompletion().Raise(nullptr, nullptr, Engine::Scene());
    WorldGraphManager::AfterLevelCompletion().Raise(nullptr, nullptr, Engine::Scene());
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "A:unload", "B:unload", "C:unload", "A:load", "B:load", "C:load", "A:loaded",
                             "B:loaded", "C:loaded", "A:started", "B:started", "C:started", "A:completing",
                             "B:completing", "C:completing", "A:completed", "B:completed", "C:completed"}))
        << "the environment workflow and the reload are not forwarded";
}

// The manager listens to both sources and does not merge them, so one failure can call
// OnLevelFailed twice on each observer: 2 x 3 = 6 entries. An observer's reaction to failure has
// to bear the repeat.
TEST_F(ObserversTest, AFailureOfTheSectionsManagerArrivesTwiceAndOneOfTheModelOnce) {
    GameObserversManager* manager = MakeManager(gameEvents);
    Journal().clear();
    // The sections manager raises its own event, then the model's.
    SectionsManagerEvents::LevelFailed().Raise();
    manager->GameEvents().InvokeLevelFail();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:failed", "B:failed", "C:failed", "A:failed", "B:failed",
                                                   "C:failed"}));
    Journal().clear();
    manager->GameEvents().InvokeLevelFail();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:failed", "B:failed", "C:failed"}));
}

// C would also match a search for RecordingObserver, since its type derives from it, but A comes
// earlier in the hierarchy and wins.
TEST_F(ObserversTest, TryGetObserverGivesTheFirstOfTheTypeOrNothing) {
    GameObserversManager* manager = MakeManager(gameEvents);
    OtherObserver* other = nullptr;
    ASSERT_TRUE(manager->TryGetObserver(other));
    EXPECT_EQ(other->Owner().Name(), "C");
    RecordingObserver* first = nullptr;
    ASSERT_TRUE(manager->TryGetObserver(first));
    EXPECT_EQ(first->Owner().Name(), "A");
    OutGameplayCacher* none = nullptr;
    EXPECT_FALSE(manager->TryGetObserver(none));
}

TEST_F(ObserversTest, ADestroyedManagerOrObserverIsNoLongerCalled) {
    GameObserversManager* manager = MakeManager(gameEvents);
    // Removed at once, not at the end of a frame, so the very next signal must already skip C.
    Engine::DestroyImmediate(manager->Owner().FindChild("B/C"));
    Journal().clear();
    WorldGraphManager::Level().BeforeLoad.Raise(nullptr, nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:load", "B:load"}));

    // Copied out before the root is destroyed, because the manager's own member is gone
    // afterwards. The model belongs to the runtime's assets, so its events can still be invoked
    // through the copy.
    Tavrin::MVVM::Runtime::GameEventsInterface events = manager->GameEvents();
    Engine::DestroyImmediate(root);
    Journal().clear();
    RaiseEverything();
    events.InvokeLevelStart();
    events.InvokeLevelFail();
    EXPECT_TRUE(Journal().empty());
}

// The failure surfaces as one logged exception when the tree is activated. The static events
// outlive every manager, so a subscription made before the failure would show up in the journal
// here.
TEST_F(ObserversTest, WithoutAGameEventsModelCreationFailsBeforeAnyLevelSubscription) {
    MakeManager(nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
    Journal().clear();
    RaiseEverything();
    EXPECT_TRUE(Journal().empty());
    // Teardown has to cope with a setup that stopped halfway; the exception count must stay at 1.
    Engine::DestroyImmediate(root);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u) << "destroying it does not fail";
}

// A copy of the source value follows it between a level's load and its start only.
class CacherTest : public ObserversTest {
protected:
    CacherTest() {
        using Tavrin::MVVM::Runtime::Members::IntProperty;
        original = runtime.Assets().Create<IntProperty>("original");
        cache = runtime.Assets().Create<IntProperty>("cache");
        auto* object = Engine::SceneObject::Create("cacher");
        cacher = object->AddComponent<OutGameplayCacher>();
        // Both references are set before the entry is copied into the list, and nothing is
        // followed until a test calls OnAfterLevelLoad.
        OutGameplayCacher::Entry entry;
        entry._original.SetReference(original);
        entry._cache.SetReference(cache);
        cacher->CacheEntries().push_back(entry);
    }
    Tavrin::MVVM::Runtime::Members::IntProperty* original = nullptr;
    Tavrin::MVVM::Runtime::Members::IntProperty* cache = nullptr;
    OutGameplayCacher* cacher = nullptr;
};

// A load copies the current value at once (3) and then passes on changes (5). Either the start or
// an unload ends this, so 9 arrives only with the next load and the final 1 not at all.
TEST_F(CacherTest, TheCacheFollowsFromTheLoadUntilTheStart) {
    original->SetValue(3);
    EXPECT_EQ(cache->Value(), 0) << "nothing before a load";
    cacher->OnAfterLevelLoad();
    EXPECT_EQ(cache->Value(), 3);
    original->SetValue(5);
    EXPECT_EQ(cache->Value(), 5);
    cacher->OnLevelStarted();
    original->SetValue(9);
    EXPECT_EQ(cache->Value(), 5) << "during play the cache keeps the value at the start";
    cacher->OnBeforeLevelUnload();
    cacher->OnAfterLevelLoad();
    EXPECT_EQ(cache->Value(), 9);
    cacher->OnBeforeLevelUnload();
    original->SetValue(1);
    EXPECT_EQ(cache->Value(), 9);
}

// The two properties belong to the runtime's assets and outlive the cacher, so destroying it has
// to end the subscription. The cache stays at 0, the value copied at the load.
TEST_F(CacherTest, ACacherDestroyedWhileFollowingLeavesNoSubscriptionBehind) {
    cacher->OnAfterLevelLoad();
    Engine::DestroyImmediate(&cacher->Owner());
    original->SetValue(7); // would write through the freed entry
    EXPECT_EQ(cache->Value(), 0);
}

TEST_F(CacherTest, AnUnboundEntryDoesNotStopTheOthersFromLettingGo) {
    cacher->CacheEntries().reserve(2); // the followed entry must not move
    cacher->OnAfterLevelLoad();
    // This entry has neither reference set and was never followed. The start must get past it and
    // still release the first one, otherwise the 7 would reach the cache.
    cacher->CacheEntries().emplace_back();
    cacher->OnLevelStarted();
    original->SetValue(7);
    EXPECT_EQ(cache->Value(), 0);
}

TEST_F(CacherTest, AWhiteListWithoutTheCurrentGraphNeitherCopiesNorFollows) {
    // The list is switched on but left without a graph, so the entry is passed over at load:
    // neither the first copy (3) nor the later change (4) arrives.
    cacher->CacheEntries()[0]._worldGraphWhiteList.Enabled = true;
    original->SetValue(3);
    cacher->OnAfterLevelLoad();
    original->SetValue(4);
    EXPECT_EQ(cache->Value(), 0) << "with no world graph manager no graph is current";
}

} // namespace
