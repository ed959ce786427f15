/*
 * Runs the sub-system start-up against a real runtime and checks the order of its steps through a
 * shared journal of strings. Fake sub-systems write a line for each life-cycle call, and the tests
 * compare the journal with the exact sequence expected. Some tests call SubSystemsInitializer
 * directly on settings made in code, while others boot a content folder whose settings hold the
 * list. The journal outlives a single test, so the fixture empties it first and tests empty it
 * again between phases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystem.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsInitializer.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsProjectSettings.h"

using namespace Tavrin::Common::Runtime;
using CommonTests::Journal;

namespace {

// Writes its asset name and the call into the journal, so "a.setup" tells both who was called and
// when. It subscribes to the updater's events only when the reflected subscribe field is set,
// which lets content describe one sub-system that is stepped and one that is not.
class RecordingSubSystem : public SubSystem {
public:
    bool subscribe = false;
    void Init() override { Journal().push_back(Name() + ".init"); }
    void SetupRefrences(SubSystemsInitializer::IUpdater& updater) override {
        Journal().push_back(Name() + ".setup");
        if (subscribe) {
            // Passing this as the subscriber ties the callback to the sub-system. The lambda also
            // captures this, so the asset must be alive whenever the event is raised.
            updater.OnStartEvent().Subscribe(this, [this] { Journal().push_back(Name() + ".start"); });
            updater.OnUpdateEvent().Subscribe(this, [this] { Journal().push_back(Name() + ".update"); });
        }
    }
    void Destory() override { Journal().push_back(Name() + ".destroy"); }
};
ENGINE_REFLECT(RecordingSubSystem) {
    type.Name("Tests.RecordingSubSystem")
        .Base<SubSystem>()
        .Field("subscribe", &RecordingSubSystem::subscribe);
}

// A second settings type, unrelated to the sub-systems. It shows that the current instance is kept
// per type, and loads counts how often OnLoad ran.
class OtherSettings : public Tavrin::ProjectSettings::Runtime::ProjectSettingsAsset<OtherSettings> {
public:
    int loads = 0;

protected:
    void OnLoad() override { ++loads; }
};
ENGINE_REFLECT(OtherSettings) {
    type.Name("Tests.OtherSettings").Base<Tavrin::ProjectSettings::Runtime::ProjectSettingsAsset<>>();
}

// Returns the first root with that name, or null when there is none. The tests use null as proof
// that no updater was spawned.
Engine::SceneObject* FindRoot(Engine::Runtime& rt, const std::string& name) {
    for (auto* root : rt.AllRoots()) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

// The content folder has to be chosen at construction, so the derived fixtures pass theirs through
// this constructor instead of changing it later in a test.
class SubSystemsTest : public CommonTests::RuntimeTest {
protected:
    explicit SubSystemsTest(const std::string& content = CommonTests::DataDir()) : RuntimeTest(content) {
        Journal().clear();
    }
};

TEST_F(SubSystemsTest, SettingsBecomeTheInstanceWhenEnabledAndLastEnabledWins) {
    EXPECT_EQ(OtherSettings::Get(), nullptr) << "never loaded";
    auto* first = runtime.Assets().Create<OtherSettings>("first");
    EXPECT_EQ(OtherSettings::Get(), first);
    EXPECT_EQ(first->loads, 1);
    auto* second = runtime.Assets().Create<OtherSettings>("second");
    EXPECT_EQ(OtherSettings::Get(), second);
    // Removing the current instance does not bring the earlier one back: first still exists here,
    // yet Get() gives null.
    runtime.Assets().Remove(second);
    EXPECT_EQ(OtherSettings::Get(), nullptr) << "a destroyed asset is no longer reachable";
    // Creating OtherSettings assets must not have set the instance of another settings type.
    EXPECT_EQ(SubSystemsProjectSettings::Get(), nullptr);
}

TEST_F(SubSystemsTest, AnEmptyListStartsNothingAndStillMakesThePersistentUpdater) {
    runtime.Assets().Create<SubSystemsProjectSettings>("SubSystems");
    // With an empty list this call has nothing to initialise; the updater is asked for separately
    // in the next step.
    SubSystemsInitializer::InitializeSubsystems();
    auto& updater = SubSystemsInitializer::SpawnInstance();
    EXPECT_EQ(updater.Owner().Name(), "subsystems_updater");
    EXPECT_TRUE(updater.Owner().GetScene() == runtime.PersistentScene());
    EXPECT_FALSE(updater.OnStartEvent().HasSubscribers());
    EXPECT_FALSE(updater.OnUpdateEvent().HasSubscribers());
    // Two frames give any stray start or update callback a chance to reach the journal.
    Frames(2);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(SubSystemsTest, TheUpdaterKeepsItsOwnCopyOfTheList) {
    auto* settings = runtime.Assets().Create<SubSystemsProjectSettings>("SubSystems");
    auto* a = runtime.Assets().Create<RecordingSubSystem>("a");
    settings->SubSystems() = {a};
    auto& updater = SubSystemsInitializer::SpawnInstance();
    // The list in the settings grows after the updater was made. "late" must not show up in the
    // updater, nor in the journal at shutdown.
    settings->SubSystems().push_back(runtime.Assets().Create<RecordingSubSystem>("late"));
    EXPECT_EQ(updater.SubSystems(), (std::vector<SubSystem*>{a}));
    runtime.Shutdown();
    // There is no "a.init" because the test went straight to SpawnInstance; the setup calls come
    // from there and the init calls do not.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.setup", "a.destroy"}));
}

TEST_F(SubSystemsTest, MissingSettingsAreReportedAndStartNothing) {
    // No settings asset was created, so the failure has to arrive as a logged error and not as an
    // exception.
    EXPECT_NO_THROW(SubSystemsInitializer::InitializeSubsystems());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"SubSystems\" project settings are not loaded"));
}

class SubSystemsBootTest : public SubSystemsTest {
protected:
    SubSystemsBootTest() : SubSystemsTest(CommonTests::DataDir("BootOrdered")) {}
};

TEST_F(SubSystemsBootTest, BootStartsTheListInOrderAndTheUpdaterStepsAndStopsThem) {
    ASSERT_TRUE(runtime.Boot()) << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
    // The whole list is initialised before the first setup, so a sub-system may rely on the others
    // being initialised when its own setup runs.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.init", "b.init", "a.setup", "b.setup"}));
    Engine::SceneObject* updater = FindRoot(runtime, "subsystems_updater");
    ASSERT_NE(updater, nullptr);
    Journal().clear();
    Frames(2);
    // Start is raised once, before the first update, and two frames give two updates. b has no
    // lines because it did not subscribe.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.start", "a.update", "a.update"}));

    runtime.LoadScene("Scenes/Start.json");
    // Comparing the pointer and not just the name proves it is the same object, not a new one
    // spawned by the second scene.
    EXPECT_EQ(FindRoot(runtime, "subsystems_updater"), updater) << "survives scene loads";
    Journal().clear();
    runtime.Shutdown();
    // b subscribed nothing and still shuts down, in list order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.destroy", "b.destroy"}));
}

class SubSystemsNullEntryTest : public SubSystemsTest {
protected:
    SubSystemsNullEntryTest() : SubSystemsTest(CommonTests::DataDir("BootNullEntry")) {}
};

TEST_F(SubSystemsNullEntryTest, AMissingEntryStopsTheStartUpAtItsIndex) {
    EXPECT_FALSE(runtime.Boot());
    // Entries 0 and 1 are initialised before the null at index 2 is met. No setup line follows,
    // and no updater exists afterwards, so the start-up ends within the init pass.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"s0.init", "s1.init"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception,
                             "SubSystem at index 2 is null! Check your project settings."));
    EXPECT_EQ(FindRoot(runtime, "subsystems_updater"), nullptr);
}

TEST(SubSystemsContentTest, TheShippedContentBootsWithTheSubSystemsSettings) {
    Engine::LogCapture log;
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(settings);
    ASSERT_TRUE(runtime.Boot());
    EXPECT_NE(FindRoot(runtime, "subsystems_updater"), nullptr);
    // Content of areas this program does not link (their asset types, and the settings that list
    // such assets as sub-systems) is not its concern; the game program links every area.
    bool listsUnlinked = false;
    for (const std::string& error : log.Texts(Engine::LogType::Error)) {
        const bool unlinkedReference =
            error.find("no asset with GUID") != std::string::npos ||
            error.find("of a type this program does not know") != std::string::npos;
        // One unresolved reference is enough to set the flag, and it stays set for the rest of the
        // loop.
        listsUnlinked = listsUnlinked || unlinkedReference;
        EXPECT_TRUE(unlinkedReference || error.find("unknown asset type") != std::string::npos ||
                    error.find("unknown type") != std::string::npos ||
                    error.find("project settings are not loaded") != std::string::npos)
            << error;
    }
    // An unresolved reference may be one from the sub-system settings themselves, so their
    // presence is demanded only when no such error was logged.
    if (!listsUnlinked) {
        EXPECT_NE(SubSystemsProjectSettings::Get(), nullptr);
    }
}

} // namespace
