#pragma once

#include <string>
#include <vector>

#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/LinerPreloadingConstructor.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModule.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/WorldGraphProjectSettings.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "SceneFlowTestSupport.h"

namespace SceneFlowTests {

// A scene-manager module that writes each call into the journal.
class RecordingModule : public Tavrin::SceneManagement::Runtime::WorldGraphManager {
public:
    void Init() override;
    void BeforeStartScenesLoad(const std::vector<std::string>& paths) override;
    void AfterAllStartScenesLoaded() override;
    void Destruct() override;

    std::vector<std::string> initialPaths;
    std::int64_t beforeFrame = -1;
    std::int64_t afterFrame = -1;
};

// Records each purpose it is given.
class RecordingConstructor : public Tavrin::Scripts::Runtime::LinerPreloadingConstructor {
public:
    void SetPurpose(const std::string& purpose) override { Journal().push_back("purpose:" + purpose); }
};

// The flow content loaded, nothing started: tests pick the settings, then Start.
class StartupTest : public RuntimeTest {
protected:
    StartupTest() {
        EXPECT_TRUE(runtime.LoadContent());
        settings = Asset<Tavrin::SceneManagement::Runtime::WorldGraphProjectSettings>("settings-worldgraph");
        recorder = Asset<RecordingModule>("m-recording");
    }
    // Opens the first scene as a launch would, then runs the start-up hook.
    void Start(const std::string& firstScene = "Scenes/Start.json") {
        runtime.LoadScene(firstScene, Engine::SceneLoadMode::Single);
        Tavrin::SceneManagement::Runtime::SceneManager::Init();
    }
    // Steps until the sequence told its modules the start scenes are in, at most n frames.
    bool RunUntilStarted(int n = 200) {
        for (int i = 0; i < n; ++i) {
            if (recorder->afterFrame >= 0) {
                return true;
            }
            runtime.Step(0.02f);
        }
        return recorder->afterFrame >= 0;
    }

    Tavrin::SceneManagement::Runtime::WorldGraphProjectSettings* settings = nullptr;
    RecordingModule* recorder = nullptr;
};

} // namespace SceneFlowTests

namespace SceneFlowTests {

// A step that never ends by itself; it notes when its passes ran.
class HangingStep : public Tavrin::SceneManagement::Runtime::PreloadingModule {
public:
    Engine::Routine Load() override;
    void LateInit() override { Journal().push_back("late-init"); }
    void DelayedInit() override {
        delayedInitFrame = Engine::Runtime::Current().TimeData().frame;
        Journal().push_back("delayed-init");
    }
    std::int64_t loadFrame = -1;
    std::int64_t delayedInitFrame = -1;

protected:
    void Init() override { Journal().push_back("init"); }
};

} // namespace SceneFlowTests

namespace SceneFlowTests {

// A step that ends three frames after its load began; it notes both frames.
class ThreeFrameStep : public Tavrin::SceneManagement::Runtime::PreloadingModule {
public:
    Engine::Routine Load() override;

protected:
    void Init() override {}
};

} // namespace SceneFlowTests
