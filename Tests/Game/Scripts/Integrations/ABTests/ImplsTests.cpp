/*
 * Checks two scene components that follow remote properties, one switching an object on and off by
 * a flag and one enabling a canvas from a parameter text. The fixture loads the content and the
 * scene and runs one step, after which each test just writes the property and reads the
 * component's state.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/ABTests/Impls/AdFeatureCanvasSwitcher.h"
#include "Game/Scripts/Integrations/ABTests/Impls/BGBuildingsTest.h"

namespace {

using namespace Game::Scripts::Integrations::NEW::Impls;
using Tavrin::MVVM::Runtime::Members::BoolProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

class ImplsTest : public ::testing::Test {
protected:
    ImplsTest() : runtime(Settings()) {
        EXPECT_TRUE(runtime.LoadContent());
        runtime.LoadScene("Scenes/Impls.json");
        runtime.Step(0.02f);
    }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR "/Game/Integrations";
        return s;
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(ImplsTest, TheBuildingsFollowTheirRemoteFlag) {
    auto* flag = runtime.Assets().Find<BoolProperty>("ab-buildings");
    // Passing true includes inactive objects, which is needed because the buildings start switched
    // off. They must still hear their flag in that state.
    auto* buildings = runtime.FindObjectsOfType<BGBuildingsTest>(true).at(0);
    EXPECT_FALSE(buildings->Owner().ActiveSelf());
    flag->SetValue(true);
    EXPECT_TRUE(buildings->Owner().ActiveSelf());
    flag->SetValue(false);
    EXPECT_FALSE(buildings->Owner().ActiveSelf());
}

TEST_F(ImplsTest, TheCanvasFollowsTheFeatureStartLevelAndIgnoresAMalformedText) {
    auto* raw = runtime.Assets().Find<StringProperty>("ab-feature");
    auto* switcher = runtime.FindObjectsOfType<AdFeatureCanvasSwitcher>().at(0);
    ASSERT_NE(switcher->Canvas(), nullptr);
    EXPECT_TRUE(switcher->Canvas()->Enabled());
    // The first field is the start level: -1 disables the canvas, and 0 further down enables it
    // again.
    raw->SetValue(std::string("-1,1,0"));
    EXPECT_FALSE(switcher->Canvas()->Enabled());

    // The second field is not a number, so the text is rejected as a whole, with one logged error
    // and no exception.
    EXPECT_NO_THROW(raw->SetValue(std::string("-1,one,0")));
    EXPECT_FALSE(switcher->Canvas()->Enabled());
    EXPECT_EQ(switcher->Params.StartLevel(), -1) << "the last good parameters stay";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

    raw->SetValue(std::string("0,1,0"));
    EXPECT_TRUE(switcher->Canvas()->Enabled());
}

} // namespace
