// The shipped content as the loader reads it: every asset file and every scene file, with no
// fault, no field its type lacks and nothing past a limit.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Support/TempStorage.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedContentRead, EveryAssetAndSceneFileReadsWithoutAFaultOrAFieldItsTypeLacks) {
    TestSupport::TempStorage storage{"read"};
    Engine::LogCapture log;
    Engine::Runtime runtime(BootSupport::Settings());
    EXPECT_TRUE(runtime.LoadContent());
    std::vector<std::string> scenes;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TV_CONTENT_DIR) / "Scenes")) {
        if (entry.path().extension() == ".json") {
            scenes.push_back(fs::relative(entry.path(), TV_CONTENT_DIR).string());
        }
    }
    ASSERT_GT(scenes.size(), 10u);
    for (const std::string& scene : scenes) {
        EXPECT_TRUE(runtime.LoadScene(scene).IsValid()) << scene;
    }
    EXPECT_EQ(runtime.ContentFailures(), 0);
    // What the reading says names its file; what the scenes do once loaded is not this test's.
    for (const Engine::LogMessage& m : log.Messages()) {
        if (m.type != Engine::LogType::Log && m.message.find(TV_CONTENT_DIR) != std::string::npos) {
            ADD_FAILURE() << m.message;
        }
    }
}

} // namespace
