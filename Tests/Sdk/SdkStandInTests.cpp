/*
 * Checks the local analytics, publisher and advertising SDK classes that the game can run against.
 * Each is reached through its Instance and records its calls as text, and the tests compare those
 * records with exact lists, so order and repetition count as much as content. Anything delayed,
 * such as initialisation, remote values or the end of an ad, moves forward with runtime steps and
 * not inside the call that asked for it. One test takes its setup from content settings; the
 * others set the state by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/StandInCalls.h"
#include "Engine/Engine.h"
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"
#include "Sdk/PublisherSdk/PublisherSdkSettings.h"

namespace {

using Sdk::GameAnalytics::GameAnalyticsSdk;
using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;
using Sdk::Publisher::PublisherSdk;
using Sdk::Publisher::ShowOutcome;
using Strings = std::vector<std::string>;

class SdkStandInTest : public ::testing::Test {
protected:
    // Declared before the runtime, so it is constructed first and destroyed last and can also
    // capture what the runtime logs while starting and shutting down.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(SdkStandInTest, RemoteValuesReachEveryListenerAndLateSubscribersGetTheLastValuesOnce) {
    auto& sdk = GameAnalyticsSdk::Instance();
    int early = 0;
    int late = 0;
    sdk.SubscribeRemoteConfigsUpdated([&] { ++early; });
    EXPECT_FALSE(sdk.IsRemoteConfigsReady());
    // Before any delivery the caller's default comes back; after it the delivered value does.
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("coins", "none"), "none");

    sdk.DeliverRemoteValues({{"coins", "5"}});
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(sdk.IsRemoteConfigsReady());
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("coins"), "5");

    // The token identifies this one subscription, so the late listener can be removed further down
    // while the early one stays.
    const auto token = sdk.SubscribeRemoteConfigsUpdated([&] { ++late; });
    EXPECT_EQ(late, 1) << "values that arrived before the subscription are replayed";
    // The replay goes to the new subscriber alone.
    EXPECT_EQ(early, 1);

    sdk.UnsubscribeRemoteConfigsUpdated(token);
    sdk.DeliverRemoteValues({{"coins", "6"}});
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
    // The queries made by this test are recorded too, so adding or moving one above changes this
    // list.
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
    // A delay of 1 lets one whole step pass: not initialised after the first step, initialised
    // after the second.
    sdk.InitializeAfterFrames(1);
    runtime.Step(0.02f);
    EXPECT_FALSE(sdk.IsInitialized());
    runtime.Step(0.02f);
    EXPECT_TRUE(sdk.IsInitialized());
    // A repeated report must not notify again. The list below holds a single "Initialized" for the
    // same reason.
    sdk.ReportInitialized();
    EXPECT_EQ(initialised, 1);

    sdk.TryGetAnalyticsService()->SetABProperties("ab", {{"coins", std::int64_t{5}}, {"on", true}});
    // Switching the service off makes the lookup return null, which is how callers learn that it
    // is missing.
    sdk.SetAnalyticsServiceAvailable(false);
    EXPECT_EQ(sdk.TryGetAnalyticsService(), nullptr);
    EXPECT_EQ(sdk.Calls(),
              (Strings{"SubscribeInitialized", "IsInitialized", "Initialized", "IsInitialized",
                       "ResolveAnalyticsService -> found", "SetABProperties ab {coins=5, on=true}",
                       "ResolveAnalyticsService -> none"}));
    // An assert, since the next line indexes the first element.
    ASSERT_EQ(sdk.ABPropertiesCalls().size(), 1u);
    EXPECT_EQ(sdk.ABPropertiesCalls()[0].eventName, "ab");
}

TEST(SdkStandInContentTest, TheContentSettingsDriveBothStandIns) {
    Engine::LogCapture log;
    Engine::RuntimeSettings settings;
    // The content root has to be in the settings when the runtime is constructed, so this test
    // builds its own instead of using the fixture.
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
    // Six steps cover both delays from the settings, 2 frames and 3 frames, with room to spare.
    for (int i = 0; i < 6; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(initialisedAt.size(), 1u);
    EXPECT_EQ(deliveredAt.size(), 1u);
    // at() throws on an empty list, so an event that never came ends the test here with an error
    // instead of reading past the end.
    EXPECT_LT(initialisedAt.at(0), deliveredAt.at(0)) << "2 frames before initialisation, 3 before values";
    EXPECT_EQ(publisher.TryGetAnalyticsService(), nullptr);
    EXPECT_NE(publisher.Resolve<Sdk::Publisher::WebPagePresenter>(), nullptr);
    auto& ads = Advertising::Instance();
    // Availability is looked up from the particular to the general: an entry for the placement
    // decides if there is one, otherwise an entry for the type, and with neither the ad is
    // unavailable.
    EXPECT_TRUE(ads.IsAdAvailable(AdType::RewardedVideo, "shop")) << "every placement of the type";
    EXPECT_FALSE(ads.IsAdAvailable(AdType::RewardedVideo, "chest")) << "its own entry wins";
    EXPECT_TRUE(ads.IsAdAvailable(AdType::Interstitial, "level_end"));
    EXPECT_FALSE(ads.IsAdAvailable(AdType::Interstitial, "level_fail")) << "listed nowhere";
    int closed = 0;
    int rewarded = 0;
    ads.OnAdClosed.Connect([&](AdType) { ++closed; });
    ads.OnRewardGranted.Connect([&] { ++rewarded; });
    ads.ShowRewardVideo("shop");
    // The show only starts the ad; the close arrives during the following frames.
    for (int i = 0; i < 4; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0) << "the settings' outcome: closed before the reward";
    EXPECT_EQ(remote.GetRemoteConfigsValueAsString("theme"), "night");
    EXPECT_EQ(remote.GetRemoteConfigsValueAsString("coins"), "5");
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

// The ad module: each case is a script of locks and shows on an ad loaded everywhere, and the events
// the stand-in raises in the frames after it.
TEST_F(SdkStandInTest, TheAdModuleLocksByReasonAndEndsEveryAcceptedShowInACloseOrAFailure) {
    struct Case {
        const char* name;
        std::vector<std::string> locks; // held on the rewarded type when the show is asked
        ShowOutcome outcome;
        bool twice; // a second show while the first is up
        Strings events;
    };
    const std::vector<Case> cases = {
        {"reward then close",
         {},
         ShowOutcome::RewardThenClose,
         false,
         {"OnAdOpened 1", "OnRewardGranted", "OnAdClosed 1", "OnAdLoaded 1"}},
        {"close only", {}, ShowOutcome::CloseOnly, false, {"OnAdOpened 1", "OnAdClosed 1", "OnAdLoaded 1"}},
        {"show failure", {}, ShowOutcome::ShowFailure, false, {"OnAdShowFailed 1"}},
        {"locked by one reason: refused",
         {"first_level"},
         ShowOutcome::CloseOnly,
         false,
         {"OnAdShowFailed 1"}},
        {"a second show while one is up is refused, the first goes on",
         {},
         ShowOutcome::CloseOnly,
         true,
         {"OnAdOpened 1", "OnAdShowFailed 1", "OnAdClosed 1", "OnAdLoaded 1"}},
    };
    auto& ads = Advertising::Instance();
    ads.SetTypeAvailable(AdType::RewardedVideo, true);
    // Short ads let the five steps after a show see it through to its last event.
    ads.SetOpenFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.SetShowOutcome(AdType::RewardedVideo, c.outcome);
        for (const std::string& reason : c.locks) {
            ads.LockAd(AdType::RewardedVideo, reason);
        }
        // The call record grows over all the cases, so remembering its size here separates this
        // case's lines from the earlier ones.
        const std::size_t mark = ads.Calls().size();
        ads.ShowRewardVideo("shop");
        if (c.twice) {
            // The step lets the first ad open before the second is asked for, which puts the
            // failure between its open and its close.
            runtime.Step(0.02f);
            ads.ShowRewardVideo("shop");
        }
        for (int i = 0; i < 5; ++i) {
            runtime.Step(0.02f);
        }
        Strings events;
        for (std::size_t i = mark; i < ads.Calls().size(); ++i) {
            // rfind with position 0 matches only at the start of the line, so this keeps the
            // raised events and drops calls such as locks and shows.
            if (ads.Calls()[i].rfind("On", 0) == 0) {
                events.push_back(ads.Calls()[i]);
            }
        }
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(ads.IsFullScreenShowing());
        // The cases share one ads object, and a lock left behind would make the next show be
        // refused.
        for (const std::string& reason : c.locks) {
            ads.UnlockAd(AdType::RewardedVideo, reason);
        }
    }

    // Locked while any reason holds it.
    ads.LockAd(AdType::Banner, "a");
    // Two reasons hold the banner. Releasing "a" leaves "b", so it stays unavailable even though
    // the type is set as available; releasing "b" opens it.
    ads.LockAd(AdType::Banner, "b");
    ads.UnlockAd(AdType::Banner, "a");
    ads.SetTypeAvailable(AdType::Banner, true);
    EXPECT_FALSE(ads.IsAdAvailable(AdType::Banner, "main"));
    ads.UnlockAd(AdType::Banner, "b");
    EXPECT_TRUE(ads.IsAdAvailable(AdType::Banner, "main"));
    ads.SetAdLoadingStatus(AdType::Banner, false);
    EXPECT_FALSE(ads.IsAdAvailable(AdType::Banner, "main")) << "nothing loads while loading is off";

    // Every stand-in's calls in one order, each under its name.
    PublisherSdk::Instance().IsInitialized();
    const Strings& lines = runtime.System<Engine::StandInCalls>().Lines();
    // Guards the index below, since size() - 2 on an unsigned size would wrap around for a shorter
    // list.
    ASSERT_GE(lines.size(), 2u);
    // The last availability query and the publisher call come from different SDK classes yet stand
    // next to each other, which shows that the record is shared and in call order.
    EXPECT_EQ(lines[lines.size() - 2], "Advertising IsAdAvailable 4 main");
    EXPECT_EQ(lines.back(), "PublisherSdk IsInitialized");
}

TEST_F(SdkStandInTest, AnUnknownRewardedOutcomeIsAnErrorAndRewardedVideosPlayToTheReward) {
    Sdk::Publisher::PublisherSdkSettings settings;
    // An outcome name that is not known must be reported and then treated as playing through to
    // the reward, so a mistyped setting does not stop the ad from working.
    settings.rewardedOutcome = "maybe";
    auto& ads = Advertising::Instance();
    ads.Configure(settings);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "rewardedOutcome \"maybe\""));
    ads.SetTypeAvailable(AdType::RewardedVideo, true);
    int rewarded = 0;
    ads.OnRewardGranted.Connect([&] { ++rewarded; });
    ads.ShowRewardVideo("shop");
    // The open time is not shortened with SetOpenFrames here, so the loop allows 70 steps, or 1.4
    // s, for the reward to arrive.
    for (int i = 0; i < 70; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(rewarded, 1);
}

} // namespace
