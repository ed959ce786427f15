#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using Sdk::GameAnalytics::GameAnalyticsSdk;
using Sdk::Publisher::PublisherSdk;
using Strings = std::vector<std::string>;

class SdkStandInTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(SdkStandInTest, RemoteValuesReachEveryListenerAndLateSubscribersGetTheLastValuesOnce) {
    auto& sdk = GameAnalyticsSdk::Instance();
    int early = 0;
    int late = 0;
    sdk.SubscribeRemoteConfigsUpdated([&] { ++early; });
    EXPECT_FALSE(sdk.IsRemoteConfigsReady());
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("coins", "none"), "none");

    sdk.DeliverRemoteValues({{"coins", "5"}});
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(sdk.IsRemoteConfigsReady());
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("coins"), "5");

    const auto token = sdk.SubscribeRemoteConfigsUpdated([&] { ++late; });
    EXPECT_EQ(late, 1) << "values that arrived before the subscription are replayed";
    EXPECT_EQ(early, 1);

    sdk.UnsubscribeRemoteConfigsUpdated(token);
    sdk.DeliverRemoteValues({{"coins", "6"}});
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(sdk.Calls(), (Strings{"SubscribeRemoteConfigsUpdated", "IsRemoteConfigsReady",
                                    "GetRemoteConfigsValueAsString coins", "RemoteConfigsUpdated (1 values)",
                                    "IsRemoteConfigsReady", "GetRemoteConfigsValueAsString coins",
                                    "SubscribeRemoteConfigsUpdated", "ReplayRemoteConfigsUpdated",
                                    "UnsubscribeRemoteConfigsUpdated", "RemoteConfigsUpdated (1 values)"}));
}

TEST_F(SdkStandInTest, PublisherReportsItsInitialisationOnceAndRecordsTheAnalyticsCalls) {
    auto& sdk = PublisherSdk::Instance();
    int initialised = 0;
    sdk.SubscribeInitialized([&] { ++initialised; });
    sdk.InitializeAfterFrames(1);
    runtime.Step(0.02f);
    EXPECT_FALSE(sdk.IsInitialized());
    runtime.Step(0.02f);
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.ReportInitialized();
    EXPECT_EQ(initialised, 1);

    sdk.TryGetAnalyticsService()->SetABProperties("ab", {{"coins", std::int64_t{5}}, {"on", true}});
    sdk.SetAnalyticsServiceAvailable(false);
    EXPECT_EQ(sdk.TryGetAnalyticsService(), nullptr);
    EXPECT_EQ(sdk.Calls(),
              (Strings{"SubscribeInitialized", "IsInitialized", "Initialized", "IsInitialized",
                       "ResolveAnalyticsService -> found", "SetABProperties ab {coins=5, on=true}",
                       "ResolveAnalyticsService -> none"}));
    ASSERT_EQ(sdk.ABPropertiesCalls().size(), 1u);
    EXPECT_EQ(sdk.ABPropertiesCalls()[0].eventName, "ab");
}

TEST(SdkStandInContentTest, TheContentSettingsDriveBothStandIns) {
    Engine::LogCapture log;
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_TEST_DATA_DIR "/Sdk";
    Engine::Runtime runtime(settings);
    ASSERT_TRUE(runtime.Boot());
    auto& publisher = PublisherSdk::Instance();
    auto& remote = GameAnalyticsSdk::Instance();
    std::vector<int> initialisedAt;
    std::vector<int> deliveredAt;
    publisher.SubscribeInitialized([&] { initialisedAt.push_back(static_cast<int>(Engine::Time::Frame())); });
    remote.SubscribeRemoteConfigsUpdated(
        [&] { deliveredAt.push_back(static_cast<int>(Engine::Time::Frame())); });
    for (int i = 0; i < 6; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(initialisedAt.size(), 1u);
    EXPECT_EQ(deliveredAt.size(), 1u);
    EXPECT_LT(initialisedAt.at(0), deliveredAt.at(0)) << "2 frames before initialisation, 3 before values";
    EXPECT_EQ(publisher.TryGetAnalyticsService(), nullptr);
    EXPECT_EQ(remote.GetRemoteConfigsValueAsString("theme"), "night");
    EXPECT_EQ(remote.GetRemoteConfigsValueAsString("coins"), "5");
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

} // namespace
