/*
 * Gives scene-flow tests a fresh runtime each, a shared journal of events and helpers that build
 * handles and graphs in code. Test doubles append to the journal while a test steps the runtime,
 * and the test then reads the entries in order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraph.h"

namespace SceneFlowTests {

inline std::string DataDir(const std::string& sub = "Flow") {
    return std::string(TV_TEST_DATA_DIR "/Framework/2_Modules/2_SceneManagement/") + sub;
}

// One list for the whole process, so entries would carry over between tests if the fixture did not
// clear it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// A runtime per test over the scene-flow test content, with the log captured.
class RuntimeTest : public ::testing::Test {
protected:
    explicit RuntimeTest(const std::string& content = DataDir()) : runtime(Settings(content)) {
        // Runs after the runtime member is built, so entries made during its construction are
        // dropped too.
        Journal().clear();
    }
    // Static, so the constructor can call it while the members are still being initialised.
    static Engine::RuntimeSettings Settings(const std::string& content) {
        Engine::RuntimeSettings s;
        s.contentRoot = content;
        return s;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    template <typename T>
    T* Asset(const std::string& guid) {
        auto* asset = runtime.Assets().Find<T>(guid);
        // Reports a missing asset but does not stop the test; the caller still receives null.
        EXPECT_NE(asset, nullptr) << guid;
        return asset;
    }
    std::vector<std::string> LoadedPaths() const {
        std::vector<std::string> out;
        for (const Engine::Scene& s : runtime.LoadedScenes()) {
            out.push_back(s.Path());
        }
        return out;
    }

    // A handle with one "Entry" passage.
    Tavrin::SceneManagement::Runtime::SceneHandle* MakeHandle(const std::string& name,
                                                              const std::string& path = {}) {
        using namespace Tavrin::SceneManagement::Runtime;
        auto* handle = runtime.Assets().Create<SceneHandle>(name);
        handle->SetPath(path.empty() ? "Scenes/" + name + ".json" : path);
        handle->EditPassages().push_back(SceneHandlePassage::CreateDefault(handle));
        return handle;
    }
    static Tavrin::SceneManagement::Runtime::SceneHandlePassage*
    EntryOf(Tavrin::SceneManagement::Runtime::SceneHandle* handle) {
        // Needs a handle with at least one passage, as MakeHandle creates.
        return handle->Passages().front();
    }
    // A graph whose entry is the first node; each link joins two handles' entry passages.
    Tavrin::SceneManagement::Runtime::WorldGraph*
    MakeGraph(const std::vector<Tavrin::SceneManagement::Runtime::SceneHandle*>& nodes,
              const std::vector<std::pair<Tavrin::SceneManagement::Runtime::SceneHandle*,
                                          Tavrin::SceneManagement::Runtime::SceneHandle*>>& links,
              const std::string& name = "Graph") {
        using namespace Tavrin::SceneManagement::Runtime;
        auto* graph = runtime.Assets().Create<WorldGraph>(name);
        for (SceneHandle* node : nodes) {
            std::vector<Connection> connections;
            for (auto& [from, to] : links) {
                // Links are one-way: {A, B} gives A a connection and B none. A link whose first
                // handle is not among the nodes is left out.
                if (from == node) {
                    connections.emplace_back(EntryOf(from), EntryOf(to));
                }
            }
            graph->EditNodes().emplace_back(node, connections);
        }
        if (!nodes.empty()) {
            graph->SetEntryPoint(EntryOf(nodes.front()));
        }
        // Called by hand because this graph is built in code and not read from content.
        graph->OnAfterDeserialize();
        return graph;
    }

    // Declared before the runtime, so it is built first and destroyed last, and covers the
    // runtime's own construction and shutdown.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

} // namespace SceneFlowTests
