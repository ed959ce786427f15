/*
 * Drives the static calls of SceneManager against a test runtime that already has
 * Scenes/Start.json open. Plain loads show their result at once, while the async calls return
 * routines that the fixture hands to the manager's engine and that go on as frames are stepped.
 * Callbacks write to the journal and messages are read back from a log, so the cases can check
 * order as well as outcome. Two path rules are kept apart: Compare ignores case, Except does not.
 */
#include <gtest/gtest.h>

#include "SceneFlowFixtures.h"

using namespace Tavrin::SceneManagement::Runtime;
using SceneFlowTests::Journal;
using Strings = std::vector<std::string>;

namespace {

class SceneManagerTest : public SceneFlowTests::StartupTest {
protected:
    // Gives the tests an active scene to compare with and to load other scenes next to.
    SceneManagerTest() { runtime.LoadScene("Scenes/Start.json"); }
    SceneHandle* Handle(const std::string& key) { return Asset<SceneHandle>("h-" + key); }
    // The routine is moved into the engine, so the caller keeps nothing to wait on and steps
    // frames instead.
    void Run(Engine::Routine routine) { SceneManager::GetEngine().StartRoutine(std::move(routine)); }
};

TEST_F(SceneManagerTest, PathComparisonIgnoresCaseAndHandlesNeedTheBuildFlag) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c :
         {Case{"Scenes/A.json", "Scenes/A.json", true}, Case{"Scenes/A.json", "scenes/a.JSON", true},
          Case{"Scenes/A.json", "Scenes/A.jso", false}, Case{"", "", true},
          Case{"Scenes/A.json", "Scenes/B.json", false}}) {
        EXPECT_EQ(SceneManager::Compare(std::string(c.a), std::string(c.b)), c.equal) << c.a << " vs " << c.b;
    }
    SceneHandle* start = Handle("start");
    EXPECT_TRUE(SceneManager::Compare(start, "SCENES/START.JSON"));
    EXPECT_TRUE(SceneManager::Compare(start, runtime.ActiveScene()));
    // The path stays the same and only the flag changes, so the flag alone turns the match off.
    start->SetPath(start->Path(), false);
    EXPECT_FALSE(SceneManager::Compare(start, "Scenes/Start.json"));
    // The cast picks the handle overload, since a bare nullptr names no type; a null handle gives
    // false.
    EXPECT_FALSE(SceneManager::Compare(static_cast<const SceneHandle*>(nullptr), "Scenes/Start.json"));
}

TEST_F(SceneManagerTest, ExceptComparesPathsExactly) {
    const std::vector<SceneHandle*> handles{Handle("start"), Handle("start2"), Handle("level1")};
    // Start2 stays in the result because "scenes/start2.json" differs from its path in case; under
    // Compare the two would match.
    EXPECT_EQ(SceneManager::Except(handles, Strings{"Scenes/Start.json", "scenes/start2.json"}),
              (std::vector<SceneHandle*>{Handle("start2"), Handle("level1")}));
    EXPECT_EQ(SceneManager::Except(handles, runtime.LoadedScenes()),
              (std::vector<SceneHandle*>{Handle("start2"), Handle("level1")}));
}

TEST_F(SceneManagerTest, LogLinesNameTheSendersTypeAndObject) {
    SceneManager::Log("hello", Asset<WorldGraphManager>("m-levels"));
    SceneManager::Log("careful", SceneManager::logger, Engine::LogType::Warning);
    EXPECT_EQ(log.Texts(Engine::LogType::Log).back(), "WorldGraphManager (LevelsManager): hello");
    EXPECT_EQ(log.Texts(Engine::LogType::Warning).back(), "SceneManager (SceneManager): careful");
}

TEST_F(SceneManagerTest, SetActiveSceneReportsWhatHappened) {
    SceneHandle* start = Handle("start");
    SceneHandle* level = Handle("level1");
    SceneManager::LoadScene(level, Engine::SceneLoadMode::Additive);
    // An additive load leaves the active scene as it was, so start is still active and the call
    // reports no change.
    EXPECT_FALSE(SceneManager::SetActiveScene(start)) << "already active";
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    EXPECT_EQ(SceneManager::GetActiveScene().Path(), "Scenes/Level1.json");
    EXPECT_FALSE(SceneManager::SetActiveScene(level));

    // False also stands for a handle whose scene is not loaded, and that case leaves a log line.
    EXPECT_FALSE(SceneManager::SetActiveScene(Handle("level2")));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "SceneManager (SceneManager): Scene for handle Level2 ("));
    EXPECT_EQ(SceneManager::GetSceneFromHandle(Handle("level2")), Engine::Scene());
}

TEST_F(SceneManagerTest, LoadCallbacksRunInOrderOnceForTheNextLoadOfTheirPath) {
    SceneHandle* level = Handle("level1");
    auto record = [](const char* tag) {
        return [tag](Engine::Scene scene, Engine::SceneLoadMode mode) {
            Journal().push_back(std::string(tag) + ":" + scene.Name() +
                                (mode == Engine::SceneLoadMode::Additive ? ":additive" : ":single"));
        };
    };
    // Both routines start before a frame is stepped, so both callbacks are waiting for the path
    // when its first load finishes.
    Run(SceneManager::LoadSceneAsync(level, Engine::SceneLoadMode::Additive, record("first")));
    Run(SceneManager::LoadSceneAsync(level, Engine::SceneLoadMode::Additive, record("second")));
    Frames(3);
    // Two loads of the path ran; the callbacks fired on the first one only.
    EXPECT_EQ(Journal(), (Strings{"first:Level1:additive", "second:Level1:additive"}));
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Level1.json", "Scenes/Level1.json"}));
}

TEST_F(SceneManagerTest, CallbacksMatchTheLoadedPathByTheSameRuleAsHandles) {
    // This path differs from the one in the content only in case, so an exact comparison would
    // leave the callback unfired.
    SceneHandle* shouting = runtime.Assets().Create<SceneHandle>("Shouting");
    shouting->SetPath("SCENES/LEVEL1.JSON");
    Run(SceneManager::LoadSceneAsync(
        shouting, Engine::SceneLoadMode::Additive,
        [](Engine::Scene scene, Engine::SceneLoadMode) { Journal().push_back("loaded:" + scene.Path()); }));
    // The engine reports the scene under its own spelling of the path.
    const Engine::Scene scene = runtime.LoadScene("Scenes/Level1.json", Engine::SceneLoadMode::Additive);
    EXPECT_EQ(Journal(), (Strings{"loaded:Scenes/Level1.json"}));
    (void)scene;
}

TEST_F(SceneManagerTest, AFailedLoadDropsItsCallback) {
    SceneHandle* missing = runtime.Assets().Create<SceneHandle>("Missing");
    missing->SetPath("Scenes/Missing.json");
    Run(SceneManager::LoadSceneAsync(
        missing, Engine::SceneLoadMode::Additive,
        [](Engine::Scene, Engine::SceneLoadMode) { Journal().push_back("late"); }));
    // Gives the load time to fail, which has to remove the waiting callback.
    Frames(3);
    // A scene that appears under the path later does not fire the old callback.
    runtime.sceneLoaded(runtime.ActiveScene(), Engine::SceneLoadMode::Additive);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(SceneManagerTest, UnloadAndLoadingAdditively) {
    SceneManager::LoadScenesAdditive({Handle("level1"), Handle("level2")});
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Level1.json", "Scenes/Level2.json"}));
    EXPECT_EQ(SceneManager::GetLoadedScenesPaths(), LoadedPaths());
    // UnloadSceneAsync is given a scene, so the handle is first resolved to the scene loaded for
    // it.
    Run(SceneManager::UnloadSceneAsync(SceneManager::GetSceneFromHandle(Handle("level1"))));
    Frames(2);
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Level2.json"}));
}

} // namespace
