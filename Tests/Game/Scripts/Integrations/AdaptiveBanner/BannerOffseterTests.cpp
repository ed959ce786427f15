/*
 * Checks how a banner offset is worked out and applied to two cameras, and the dp to pixel
 * conversion it rests on. The fixture brings up an ads manager; a table then sets density, safe
 * area, banner height and visibility before enabling an offsetter and reading back the viewports.
 * Frames are stepped after each change of visibility, since the manager and the cameras are
 * checked only once those have run. The last part leaves an offsetter enabled while the banner
 * comes and goes.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/SafeArea/SafeAreaFitter.h"
#include "Game/Scripts/Integrations/AdaptiveBanner/BannerOffseter.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/Mediation.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Sdk::Publisher::AdType;
using Tavrin::Components::Runtime::SafeAreaFitter;

class BannerOffseterTest : public ::testing::Test {
protected:
    // The root is inactive while its components are added, so the integration manager and the ads
    // manager below it are both in place when activation starts them.
    BannerOffseterTest() {
        Sdk::Publisher::Advertising::Instance().SetTypeAvailable(AdType::Banner, true);
        auto* root = Engine::SceneObject::Create("Integrations");
        root->SetActive(false);
        root->AddComponent<IntegrationManager>();
        manager = Engine::SceneObject::Create("Ads", root)->AddComponent<AdsManager>();
        root->SetActive(true);
        Frames(1);
    }
    ~BannerOffseterTest() override { Engine::Platform::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.25f);
        }
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    AdsManager* manager = nullptr;
};

// Banner height, dots per inch and safe area -> the two cameras' viewports.
TEST_F(BannerOffseterTest, TheCamerasMakeRoomForTheBannerAndTheBottomSafeArea) {
    struct Case {
        const char* name;
        bool banner;
        float heightDp;
        float dpi;
        float safeBottom;
        float offset; // of a 1000-pixel-high screen
    };
    // The offset is (height in dp * dpi / 160 + bottom inset) / 1000: 50 dp at 320 dpi is 100
    // pixels, so 0.1, and 50 dp at 160 dpi over an inset of 40 is 90 pixels, so 0.09. Without a
    // banner the expected offset is 0 even with the inset of 40.
    const std::vector<Case> cases = {
        {"no banner", false, 50, 160, 40, 0},
        {"a banner at 160 dpi", true, 50, 160, 0, 0.05f},
        {"a banner at 320 dpi", true, 50, 320, 0, 0.1f},
        {"a taller banner", true, 90, 160, 0, 0.09f},
        {"a banner above a bottom safe area", true, 50, 160, 40, 0.09f},
    };
    Engine::Platform::SetScreenSize({500, 1000});
    int changes = 0;
    BannerOffseter::onAnyChange.Subscribe(this, [&] { ++changes; });
    Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
    Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                 Engine::Scene{});
    Frames(2);
    ASSERT_TRUE(manager->IsShowingBanner());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Platform::SetDpi(c.dpi);
        Engine::Platform::SetSafeArea(Engine::Rect{0, c.safeBottom, 500, 1000 - c.safeBottom});
        Sdk::Publisher::Mediation::Instance().SetAdaptiveBannerHeightDp(c.heightDp);
        manager->SetBannerVisibility(c.banner, AdsManager::BannerPlacement);
        Frames(2);
        ASSERT_EQ(manager->IsShowingBanner(), c.banner);
        auto* object = Engine::SceneObject::Create("offsetter");
        // Inactive until the cameras are set, so that enabling it is what applies the offset and
        // raises the one change event counted below.
        object->SetActive(false);
        auto* camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        auto* band = Engine::SceneObject::Create("band")->AddComponent<Engine::Camera>();
        // A different value in each field shows that the offsetter writes only the height of this
        // camera.
        band->SetViewportRect(Engine::Rect{0.1f, 0.2f, 0.8f, 0.5f});
        auto* offsetter = object->AddComponent<BannerOffseter>();
        offsetter->SetCameras(camera, band);
        changes = 0;
        object->SetActive(true);
        EXPECT_EQ(changes, 1);
        EXPECT_NEAR(offsetter->Offset(), c.offset, 1e-5f);
        EXPECT_NEAR(camera->ViewportRect().y, c.offset, 1e-5f);
        EXPECT_EQ(camera->ViewportRect().x, 0);
        EXPECT_EQ(camera->ViewportRect().width, 1);
        EXPECT_EQ(camera->ViewportRect().height, 1);
        EXPECT_NEAR(band->ViewportRect().height, c.offset, 1e-5f);
        EXPECT_EQ(band->ViewportRect().x, 0.1f) << "the band keeps its x, y and width";
        EXPECT_EQ(band->ViewportRect().y, 0.2f);
        EXPECT_EQ(band->ViewportRect().width, 0.8f);
        if (c.banner) {
            EXPECT_FALSE(SafeAreaFitter::IsUpdateBottomArea())
                << "a shown banner makes the fitters ignore the bottom inset";
        }
        // Destroyed before the next case, so that only one offsetter at a time reacts to the
        // banner.
        Engine::Destroy(object);
        Frames(1);
    }
    // While enabled, it follows the banner going away.
    manager->SetBannerVisibility(false, AdsManager::BannerPlacement);
    Frames(3);
    auto* object = Engine::SceneObject::Create("offsetter");
    object->SetActive(false);
    auto* camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
    // The second camera may be null; the offset then goes to the first alone.
    object->AddComponent<BannerOffseter>()->SetCameras(camera, nullptr);
    object->SetActive(true);
    manager->SetBannerVisibility(true, AdsManager::BannerPlacement);
    Frames(3);
    EXPECT_GT(camera->ViewportRect().y, 0);
    EXPECT_FALSE(SafeAreaFitter::IsUpdateBottomArea()) << "its value replaces the one the manager set";
    manager->SetBannerVisibility(false, AdsManager::BannerPlacement);
    Frames(3);
    EXPECT_EQ(camera->ViewportRect().y, 0);
    EXPECT_TRUE(SafeAreaFitter::IsUpdateBottomArea());
    // The handler captures a local counter, so it must be off the static event before the test
    // returns.
    BannerOffseter::onAnyChange.Unsubscribe(this);
}

TEST_F(BannerOffseterTest, DensityIndependentUnitsScaleWithTheDotsPerInch) {
    // 160 dpi is the baseline of one pixel per dp, so 480 dpi gives 3 pixels per dp and 50 dp
    // gives 150.
    Engine::Platform::SetDpi(480);
    EXPECT_FLOAT_EQ(BannerOffseter::DpToPixels(50), 150);
    Engine::Platform::SetDpi(160);
    EXPECT_FLOAT_EQ(BannerOffseter::DpToPixels(50), 50);
}

} // namespace
