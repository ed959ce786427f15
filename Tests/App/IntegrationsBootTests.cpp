/*
 * Boots the shipped content and steps it until the A/B tests manager, found through the game's
 * service locator, reports its remote values ready. It then checks both ends of the flow: the
 * values that reached the content's properties and the single report made to the publisher SDK.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"
#include "Game/Scripts/Integrations/ABTests/AdsGlobalParams.h"
#include "Game/Scripts/Integrations/Analytics/AnalyticsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"
#include "Support/TempStorage.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Tavrin::MVVM::Runtime::Members::BoolProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

// The shipped game: the start scene's bootstrap receives the remote values the content configures.
TEST(IntegrationsBootTest, TheStartSceneBootstrapAppliesTheShippedRemoteValues) {
    // Declared outside the inner block, so the capture and the storage folder outlast the runtime.
    Engine::LogCapture log;
    TestSupport::TempStorage storage{"integrations-boot"};
    {
        Engine::RuntimeSettings settings;
        settings.contentRoot = TV_CONTENT_DIR;
        Engine::Runtime runtime(settings);
        ASSERT_TRUE(runtime.Boot());
        ABTestsManager* manager = nullptr;
        // Polls for up to 300 frames, five seconds of game time. The locator can still be null in
        // early frames, and the manager stays null until TryGet fills it in.
        for (int i = 0; i < 300 && !(manager && manager->IsRemoteConfigsReady()); ++i) {
            runtime.Step(1.0f / 60.0f);
            auto* locator = IntegrationManager::ServiceLocator();
            if (locator) {
                locator->TryGet(manager);
            }
        }
        ASSERT_NE(manager, nullptr) << "the start scene registers the A/B tests manager";
        ASSERT_TRUE(manager->IsRemoteConfigsReady());
        EXPECT_TRUE(IntegrationManager::ServiceLocator()->IsRegistered<AnalyticsManager>());

        auto& assets = runtime.Assets();
        // A property without a value is parsed as an empty text, so the numbers expected below
        // show that a value did arrive.
        const AdsGlobalParams ads(
            assets.Find<StringProperty>("abtests-ads-global-params")->Value().value_or(""));
        EXPECT_EQ(ads.MinInterLevel(), 3);
        EXPECT_FLOAT_EQ(ads.InterCooldown(), 45.5f);
        EXPECT_TRUE(assets.Find<BoolProperty>("abtests-bg-buildings")->Value());

        const auto& reported = Sdk::Publisher::PublisherSdk::Instance().ABPropertiesCalls();
        // Stops the test before the first element is read from an empty list.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].properties.size(), 3u);
        EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty())
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
        runtime.Shutdown();
    }
}

} // namespace
