/*
 * Loads the shipped remote configuration model and SDK settings and checks that the parameter
 * texts parse, first with the defaults and then with the delivered values. Between the two passes
 * it builds a small bootstrap, configures the SDK and steps the runtime until the manager reports
 * ready.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"
#include "Game/Scripts/Integrations/ABTests/AdFeatureParams.h"
#include "Game/Scripts/Integrations/ABTests/AdsGlobalParams.h"
#include "Game/Scripts/Integrations/ABTests/ItemsOpeningABParams.h"
#include "Game/Scripts/Integrations/ABTests/LevelObjectParams.h"
#include "Game/Scripts/Integrations/ABTests/LevelThemeParams.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"
#include "Sdk/GameAnalyticsSdk/RemoteConfigSettings.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Tavrin::MVVM::Runtime::DataModel;
using Tavrin::MVVM::Runtime::Members::BoolProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

// The remote configuration model and values the game ships: every default and every remote text
// parses into its set. Only these files are loaded; the rest of the content needs other areas.
TEST(ShippedRemoteConfigTest, DefaultsAndRemoteValuesParseIntoTheirSets) {
    Engine::LogCapture log;
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(settings);
    ASSERT_TRUE(runtime.Assets().LoadFile(TV_CONTENT_DIR "/ABTests/RemoteConfigModel.json"));
    ASSERT_TRUE(runtime.Assets().LoadFile(TV_CONTENT_DIR "/Sdk/RemoteConfig.json"));
    auto* model = runtime.Assets().Find<DataModel>("abtests-remote-config-model");
    ASSERT_NE(model, nullptr);
    // A missing property is recorded as a failure with its guid and yields an empty text, so the
    // test goes on without dereferencing null.
    auto text = [&](const char* guid) {
        auto* p = runtime.Assets().Find<StringProperty>(guid);
        EXPECT_NE(p, nullptr) << guid;
        return p ? p->Value().value_or("") : std::string();
    };
    // Reads the properties afresh on each call, so the same checks cover the defaults now and the
    // remote texts later.
    auto parseAll = [&] {
        EXPECT_NO_THROW(AdsGlobalParams(text("abtests-ads-global-params")));
        EXPECT_NO_THROW(AdFeatureParams(text("abtests-try-weapon-params")));
        EXPECT_NO_THROW(LevelObjectParams(text("abtests-level-object-params")));
        EXPECT_NO_THROW(LevelThemeParams(text("abtests-level-theme-params")));
        EXPECT_NO_THROW(ItemsOpeningABParams(text("abtests-items-opening-params")));
    };
    parseAll();

    auto* root = Engine::SceneObject::Create("Integrations");
    // Kept inactive until SetModel has run, so the manager does not start without its model.
    root->SetActive(false);
    root->AddComponent<IntegrationManager>();
    auto* manager = Engine::SceneObject::Create("ABTests", root)->AddComponent<ABTestsManager>();
    manager->SetModel(model);
    root->SetActive(true);
    auto& sdk = Sdk::GameAnalytics::GameAnalyticsSdk::Instance();
    sdk.Configure(*runtime.Assets().FindFirst<Sdk::GameAnalytics::RemoteConfigSettings>());
    // Values are given up to 100 steps of 0.02, two simulated seconds, and the loop ends as soon
    // as they arrive. The assertion after it tells arrival from running out of steps.
    for (int i = 0; i < 100 && !manager->IsRemoteConfigsReady(); ++i) {
        runtime.Step(0.02f);
    }
    ASSERT_TRUE(manager->IsRemoteConfigsReady());
    // Only meaningful once the manager is ready; before that it would parse the defaults a second
    // time.
    parseAll();
    EXPECT_EQ(AdsGlobalParams(text("abtests-ads-global-params")).MinInterLevel(), 3);
    // The placements the level flow asks for.
    EXPECT_TRUE(AdsGlobalParams(text("abtests-ads-global-params")).HasPlacement("level_end"));
    EXPECT_TRUE(AdsGlobalParams(text("abtests-ads-global-params")).HasPlacement("level_fail"));
    EXPECT_TRUE(runtime.Assets().Find<BoolProperty>("abtests-bg-buildings")->Value());
    // The capture began before the content was loaded, so an error logged during loading or
    // start-up fails the test as well.
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

} // namespace
