/*
 * Runs the startup sequence from an opened scene and checks which scenes it loads and when its
 * modules are called. The settings choose the route, with or without preloading, graphs or an init
 * graph, so cases that change them do so before Start. The journal then shows the order of
 * purposes and module calls, the recorder shows which scenes were open at first, and the loaded
 * paths show the result.
 */
#include <gtest/gtest.h>

#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModule.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesManager.h"
#include "SceneFlowFixtures.h"

using namespace Tavrin::SceneManagement::Runtime;
using SceneFlowTests::Journal;
using Strings = std::vector<std::string>;

namespace {

class StartupSequence : public SceneFlowTests::StartupTest {};

TEST_F(StartupSequence, WithoutPreloadingOnlyTheStartScenesNotYetOpenLoad) {
    Start();
    ASSERT_TRUE(RunUntilStarted());
    // Start.json is open already, so just Start2.json is loaded and no scene appears twice.
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Start2.json"}));
    EXPECT_EQ(Journal(), (Strings{"init", "before", "after"}));
    EXPECT_EQ(recorder->initialPaths, (Strings{"Scenes/Start.json"}));
    // The modules hear of the loaded start scenes one frame after the loads.
    EXPECT_EQ(recorder->afterFrame, recorder->beforeFrame + 1);

    Engine::SceneObject* engine = SceneManager::GetEngine().Owner().Root();
    EXPECT_EQ(engine->Name(), "scene_manager_engine");
    EXPECT_EQ(engine->GetScene(), runtime.PersistentScene());
}

TEST_F(StartupSequence, PreloadingReplacesTheOpenedSceneAndRunsItsStepsFirst) {
    settings->SetExecutePreloading(true);
    Start();
    // Checked straight after Start: the preloading scene has already replaced the opened one.
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Preload.json"}));
    ASSERT_TRUE(RunUntilStarted());
    // The opened start scene went with the preloading load, so it loads again.
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Preload.json", "Scenes/Start.json", "Scenes/Start2.json"}));
    // One purpose is reported before the module's init, then each of the two steps reports its own
    // purpose and Done; the before and after calls come last.
    EXPECT_EQ(Journal(), (Strings{"purpose:Starting", "init", "purpose:P1", "purpose:Done", "purpose:P2",
                                  "purpose:Done", "before", "after"}));
    EXPECT_EQ(recorder->initialPaths, (Strings{"Scenes/Start.json"}));

    auto* manager = runtime.FindObjectsOfType<PreloadingModulesManager>().at(0);
    EXPECT_EQ(manager->Owner().Name(), "Preloading[preloader]");
    EXPECT_EQ(manager->Owner().GetScene().Path(), "Scenes/Preload.json");
    // Step objects stay alive under the manager once their step is over.
    ASSERT_EQ(manager->Owner().Children().size(), 2u);
    EXPECT_EQ(manager->Owner().Children()[0]->Name(), "Step1(Clone)");
}

TEST_F(StartupSequence, AnAlreadyOpenPreloadingSceneIsKept) {
    settings->SetExecutePreloading(true);
    Start("Scenes/Preload.json");
    ASSERT_TRUE(RunUntilStarted());
    // Neither start scene was open, so both load beside the kept preloading scene, which is also
    // the initial path the recorder gets.
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Preload.json", "Scenes/Start.json", "Scenes/Start2.json"}));
    EXPECT_EQ(recorder->initialPaths, (Strings{"Scenes/Preload.json"}));
}

TEST_F(StartupSequence, SequenceOffLeavesTheManagerIdleButSetsTheDefaultPurpose) {
    settings->SetExecuteInitSequence(false);
    // Preloading is on as well, to show that turning the sequence off overrides it.
    settings->SetExecutePreloading(true);
    Start();
    Frames(5);
    EXPECT_EQ(Journal(), (Strings{"purpose:Starting"}));
    EXPECT_TRUE(SceneManager::Modules().empty());
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json"}));
    for (Engine::SceneObject* root : runtime.AllRoots()) {
        EXPECT_NE(root->Name(), "scene_manager_engine");
    }
}

TEST_F(StartupSequence, AFailingModuleInitEndsTheSequence) {
    auto* levels = Asset<WorldGraphManager>("m-levels");
    levels->SetWorldGraph(nullptr);
    // The failing manager stands before the recorder, so the empty journal shows that its error
    // keeps the later module from being initialised.
    settings->EditManagers() = {levels, recorder};
    Start();
    Frames(5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Graph not assigned!."));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json"}));
}

TEST_F(StartupSequence, ModulesComeFromTheManagersOnlyWhenGraphsAreUsed) {
    settings->SetUseGraphs(false);
    Start();
    // With graphs off the managers supply no modules, so this wait has to come back false although
    // the start scenes load.
    ASSERT_FALSE(RunUntilStarted(5));
    WorldGraphManager* found = nullptr;
    EXPECT_FALSE(SceneManager::TryGetModule(found));
    EXPECT_EQ(found, nullptr);
    // The start scenes still load.
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Start.json", "Scenes/Start2.json"}));
}

TEST_F(StartupSequence, ModulesAreFoundByTypeAndDestructedAtShutdown) {
    Start();
    ASSERT_TRUE(RunUntilStarted());
    SceneFlowTests::RecordingModule* found = nullptr;
    EXPECT_TRUE(SceneManager::TryGetModule(found));
    EXPECT_EQ(found, recorder);
    // Shut down inside the test, while the journal can still be checked.
    runtime.Shutdown();
    EXPECT_EQ(Journal().back(), "destruct");
}

TEST_F(StartupSequence, WithoutAnInitGraphNoStartSceneLoads) {
    settings->SetInitGraph(nullptr);
    Start("Scenes/Level1.json");
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(LoadedPaths(), (Strings{"Scenes/Level1.json"}));
}

} // namespace
