/*
 * Exercises the boot and shutdown order of the runtime, the platform clock, the seeded random
 * source and the object and list pools. The startup hooks are declared at file scope, so they
 * write to the shared journal only while a flag is raised around one Boot call. The boot test then
 * compares positions in that journal, where hook entries stand among lifecycle entries from the
 * loaded content. Tests that rely on static state set it themselves before they read it.
 */
#include "TestSupport.h"

using namespace Engine;
using EngineTests::Journal;

namespace {

bool g_recordStartup = false;
ENGINE_STARTUP(AfterCodeLoaded, "test: code loaded") {
    if (g_recordStartup) {
        Journal().push_back("code-loaded");
    }
}
ENGINE_STARTUP(BeforeFirstScene, "test: before scene") {
    if (g_recordStartup) {
        // The check travels in the text: the bool is formatted as true or false, so the boot test
        // finds "before-scene assets=true" only if assets were loaded by this phase.
        Journal().push_back(
            fmt::format("before-scene assets={0}", Runtime::Current().Assets().All().size() > 0));
        EXPECT_TRUE(Runtime::Current().LoadedScenes().empty());
    }
}
ENGINE_STARTUP(AfterFirstScene, "test: after scene") {
    if (g_recordStartup) {
        Journal().push_back(fmt::format("after-scene {0}", Runtime::Current().ActiveScene().Name()));
    }
}

using BootTest = EngineTests::RuntimeTest;

TEST_F(BootTest, PhasesRunAroundContentAndTheFirstBuildScene) {
    Journal().clear();
    g_recordStartup = true;
    const bool booted = runtime.Boot();
    g_recordStartup = false;
    ASSERT_TRUE(booted);
    ASSERT_GE(Journal().size(), 4u);
    // Gives the index of the first match, or the journal's size when there is none, so a missing
    // left-hand entry cannot satisfy the EXPECT_LT checks below.
    auto pos = [&](const std::string& s) {
        return std::find(Journal().begin(), Journal().end(), s) - Journal().begin();
    };
    EXPECT_LT(pos("code-loaded"), pos("before-scene assets=true"));
    // The first scene's components are created and enabled before the last phase, started after it.
    EXPECT_LT(pos("a.create"), pos("after-scene Lifecycle"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.start"), 0);
    runtime.Step(0.02f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.start"), 1);
    EXPECT_EQ(runtime.BuildList().size(), 2u);
    EXPECT_EQ(runtime.ActiveScene().BuildIndex(), 0);
}

class QuitListener : public Component {
public:
    static inline int quits = 0, destroys = 0;
    void OnAppQuit() override { ++quits; }
    void OnDestroy() override { ++destroys; }
};

TEST_F(BootTest, ShutdownSendsQuitThenDestroysPersistentObjectsToo) {
    // The counters are static and outlive a test, so they start from zero here.
    QuitListener::quits = QuitListener::destroys = 0;
    SceneObject::Create("plain")->AddComponent<QuitListener>();
    auto* keep = SceneObject::Create("kept");
    keep->AddComponent<QuitListener>();
    keep->KeepAcrossLoads();
    runtime.Shutdown();
    EXPECT_EQ(QuitListener::quits, 2);
    EXPECT_EQ(QuitListener::destroys, 2);
    EXPECT_TRUE(runtime.AllRoots().empty());
}

TEST(PlatformTest, LocalClockFollowsTheZoneAndFixedTime) {
    Platform::Reset();
    Platform::SetUtcNow(1767139200); // 2025-12-31 00:00:00 UTC, a Wednesday
    Platform::SetZoneOffsetMinutes(-90);
    const LocalDateTime t = Platform::LocalNow();
    // Midnight less 90 minutes is 22:30 on the day before, a Tuesday, which is 2 when Sunday
    // counts as 0.
    EXPECT_EQ(t, (LocalDateTime{2025, 12, 30, 22, 30, 0, 2}));
    Platform::AdvanceClock(86400 * 2);
    // Two days on, the local time is 2026-01-01 22:30, a Thursday, hence day 4.
    EXPECT_EQ(Platform::LocalNow().year, 2026);
    EXPECT_EQ(Platform::LocalNow().dayOfWeek, 4);
    Platform::OpenUrl("market://details");
    EXPECT_EQ(Platform::OpenedUrls().back(), "market://details");
    Platform::Reset();
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
    Random::InitState(7);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) {
        a.push_back(Random::Range(0, 5));
    }
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 5), a[i]);
        EXPECT_LT(a[i], 5);
    }
    // The integer form excludes its upper bound, yet an empty range gives the bound back instead
    // of failing.
    EXPECT_EQ(Random::Range(3, 3), 3);
    const float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
}

TEST(ObjectPoolTest, ReusesReleasedItemsAndRefusesDoubleRelease) {
    int created = 0, destroyed = 0;
    ObjectPool<int*>::Settings s;
    s.create = [&] {
        ++created;
        return new int(0);
    };
    s.onDestroy = [&](int*& p) {
        ++destroyed;
        delete p;
    };
    // Limits the idle items kept: a fills the single place, so b is destroyed when it is released.
    s.maxSize = 1;
    ObjectPool<int*> pool(s);
    int* a = pool.Get();
    int* b = pool.Get();
    pool.Release(a);
    EXPECT_THROW(pool.Release(a), InvalidOperationError);
    pool.Release(b); // past the maximum size: destroyed
    EXPECT_EQ(destroyed, 1);
    // The idle item is handed out again without calling create, so the count of created items
    // stays at 2.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(pool.CountActive(), 1);
    pool.Release(a);
    pool.Clear();
    EXPECT_EQ(destroyed, 2);
    ObjectPool<int*>::Settings none;
    EXPECT_THROW(ObjectPool<int*>{none}, ArgumentNullError);
}

TEST(CollectionPoolTest, ScopedListsComeBackCleared) {
    std::vector<int>* first;
    {
        ListPool<int>::Scoped list;
        list->push_back(3);
        first = &*list;
    }
    ListPool<int>::Scoped again;
    // Equal addresses show that the same vector came back; first is only compared here, not
    // dereferenced, since its scope has ended.
    EXPECT_EQ(&*again, first);
    EXPECT_TRUE(again->empty());
}

} // namespace
