/*
 * Walks an audio ad integrator through one run in a single test, from before the SDK's start to
 * the second play. Adapter initialisation follows the publisher SDK's start, and each refusal of a
 * play is provoked in turn: not started, foreign placement, an ad already playing, cooldown, no ad
 * loaded. The steps share one integrator and one clock, so their order matters. The static events
 * are recorded in one list that is checked at the end.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Integrations/AdaptiveBanner/BannerOffseter.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegration/AudioAdsIntegrator.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/AudioAds/AudioAdsSdk.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Sdk::AudioAds::AudioAdsSdk;

TEST(AudioAdsIntegratorTest, ItStartsWithTheSdkAndPlaysByPlacementAvailabilityAndCooldown) {
    Engine::LogCapture log;
    Engine::Runtime runtime;
    std::vector<std::string> events;
    AudioAdsIntegrator::sOnInitStart.Subscribe(&events, [&] { events.push_back("init start"); });
    AudioAdsIntegrator::sOnAdInitialized.Subscribe(
        &events, [&](const std::string& id) { events.push_back("initialised " + id); });
    AudioAdsIntegrator::sOnTryShow.Subscribe(&events,
                                             [&](const std::string& p) { events.push_back("try " + p); });

    auto* root = Engine::SceneObject::Create("Integrations");
    root->SetActive(false);
    root->AddComponent<IntegrationManager>();
    auto* ads = Engine::SceneObject::Create("Ads", root);
    ads->AddComponent<AdsManager>();
    auto* audio = Engine::SceneObject::Create("Audio", ads)->AddComponent<AudioAdsIntegrator>();
    // Two placements on two adapters: only the one whose adapter id is the default gets an entry.
    audio->SetAdapterPlacements({{AudioAdsSdk::DefaultAdapterId, "level_end"}, {"other_adapter", "shop"}});
    audio->SetCooldown(10);
    auto* anchor = Engine::SceneObject::Create("anchor")->AddComponent<Engine::RectTransform>();
    audio->SetIconAnchor(anchor);
    // The ad plays for two frames, so the four stepped after the first play are enough to end it.
    AudioAdsSdk::Instance().SetPlayFrames(2);
    root->SetActive(true);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.25f);
        }
    };
    frames(1);
    EXPECT_FALSE(audio->TryPlay("level_end")) << "not started before the publisher SDK";
    Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
    EXPECT_FALSE(audio->TryPlay("level_end")) << "the adapter is not initialised yet";
    frames(2);
    ASSERT_TRUE(AudioAdsSdk::Instance().IsInitialized());
    EXPECT_NE(audio->Entry("level_end"), nullptr);
    EXPECT_EQ(audio->Entry("shop"), nullptr) << "a placement of another adapter";

    EXPECT_FALSE(audio->TryPlay("shop"));
    EXPECT_TRUE(audio->Entry("level_end")->TryPlay());
    EXPECT_FALSE(audio->TryPlay("level_end")) << "one at a time";
    frames(1);
    EXPECT_TRUE(AudioAdsSdk::Instance().Icon().Shown());
    // The anchor moves while the ad plays, and raising the event by hand takes the place of a
    // camera change.
    anchor->SetAnchoredPosition({40, 60});
    BannerOffseter::onAnyChange.Raise();
    EXPECT_FLOAT_EQ(AudioAdsSdk::Instance().Icon().Y(),
                    anchor->WorldRect().y + anchor->WorldRect().height * 0.5f)
        << "the icon follows its anchor when the cameras move";
    frames(3);
    EXPECT_FALSE(audio->Playing());
    EXPECT_FALSE(AudioAdsSdk::Instance().Icon().Shown());
    EXPECT_FALSE(audio->TryPlay("level_end")) << "within the cooldown";
    // 40 frames of 0.25 seconds make the 10 seconds of the cooldown, so the next refusal can only
    // come from the missing ad.
    frames(40);
    AudioAdsSdk::Instance().Interstitial().SetAvailable(false);
    EXPECT_FALSE(audio->TryPlay("level_end")) << "no ad loaded";
    AudioAdsSdk::Instance().Interstitial().SetAvailable(true);
    EXPECT_TRUE(audio->TryPlay("level_end")) << "after the cooldown";

    const auto start = std::find(events.begin(), events.end(), "init start");
    EXPECT_LT(start, std::find(events.begin(), events.end(), "initialised audio_adapter"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "init start"), 1);
    // Refused plays count too: two before initialisation, the one that plays, one while busy, one
    // in the cooldown, one with no ad and the last make 7. The play through the entry is counted,
    // the one for shop is not.
    EXPECT_EQ(std::count(events.begin(), events.end(), "try level_end"), 7);
    AudioAdsIntegrator::sOnInitStart.Unsubscribe(&events);
    AudioAdsIntegrator::sOnAdInitialized.Unsubscribe(&events);
    AudioAdsIntegrator::sOnTryShow.Unsubscribe(&events);
}

} // namespace
