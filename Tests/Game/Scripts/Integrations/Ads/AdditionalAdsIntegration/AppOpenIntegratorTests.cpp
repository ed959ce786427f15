/*
 * Runs the app-open ad flow from the saved launch count to the shown ad, together with the
 * preloading step that can lock it and the reading of consent. AppOpenRun holds one whole run: its
 * constructor prepares save data and ad supply, then Make, InitSdk and LoadLevel are called in the
 * order a case needs, with frames between them for the ad to load, open and close. Results are
 * read from the integrator's status and from the SDK's call log. The lock is set and read through
 * static calls, so it can be in place before an integrator exists.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegration/AppOpenIntegrator.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Preloading/AppOpenPreloadingModule.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"
#include "Support/TempStorage.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Game::Scripts::Runtime::Preloading::AppOpenPreloadingModule;
using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;
using Tavrin::Saving::Runtime::SaveSystem;

// One run: a started save system, the bootstrap with an ads manager and its app-open integrator.
struct AppOpenRun {
    explicit AppOpenRun(int launchesBefore = 0, bool adLoads = true) {
        // Init comes before the container is used, and the count is written before Make, as the
        // integrator has added one to it by the end of InitSdk.
        system = runtime.Assets().Create<SaveSystem>("SaveSystem");
        system->Init();
        // The runs share one storage folder: each sets the count it starts from.
        SaveSystem::Container()->SetInt(AppOpenIntegrator::LaunchCountKey, launchesBefore);
        // An opened ad stays up for two frames, which the waits of four frames after a level load
        // outlast.
        ads().SetOpenFrames(2);
        ads().SetTypeAvailable(AdType::AppOpen, adLoads);
    }

    static Advertising& ads() { return Advertising::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.25f);
        }
    }
    // Builds the hierarchy inactive, so that the launch number is set before activation starts the
    // integrator. A showLaunch of 0 or less switches app-open ads off.
    AppOpenIntegrator* Make(int showLaunch) {
        auto* root = Engine::SceneObject::Create("Integrations");
        root->SetActive(false);
        root->AddComponent<IntegrationManager>();
        auto* manager = Engine::SceneObject::Create("Ads", root);
        manager->AddComponent<AdsManager>();
        integrator = Engine::SceneObject::Create("AppOpen", manager)->AddComponent<AppOpenIntegrator>();
        integrator->SetShowLaunch(showLaunch);
        root->SetActive(true);
        Frames(1);
        return integrator;
    }
    void InitSdk() {
        Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
        Frames(1);
    }
    void LoadLevel() {
        // Raises the level graph's after-load event by hand, with an empty scene, in place of a
        // real level load.
        Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                     Engine::Scene{});
        Frames(1);
    }
    long Count(const std::string& prefix) const {
        return std::count_if(ads().Calls().begin(), ads().Calls().end(),
                             [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
    AppOpenStatus Status() const { return integrator->CurrentStatus().Value(); }

    Engine::Runtime runtime;
    SaveSystem* system = nullptr;
    AppOpenIntegrator* integrator = nullptr;
};

class AppOpenTest : public ::testing::Test {
protected:
    TestSupport::TempStorage storage{"tv-app-open"};
    Engine::LogCapture log;
};

// Event sequences -> the status they leave and the shows they ask for.
TEST_F(AppOpenTest, TheStatusAndShowsFollowLaunchesLoadsAndTheLock) {
    struct Case {
        const char* name;
        int showLaunch;
        int launchesBefore;
        bool adLoads;
        // Run between the SDK start and the first level load.
        std::function<void()> beforeLevel;
        // Expected.
        AppOpenStatus atLevel;
        long loadingCalls;
        long shows;
        AppOpenStatus afterClose;
    };
    // A launch shows when its own number, one more than launchesBefore, has reached showLaunch: 0
    // + 1 is below 2, so the ad stays Loaded, while 1 + 1 and 5 + 1 show it. After the close the
    // status is back at Loaded.
    const std::vector<Case> cases = {
        {"a launch before the first to show",
         2,
         0,
         true,
         {},
         AppOpenStatus::Loaded,
         1,
         0,
         AppOpenStatus::Loaded},
        {"the launch that shows", 2, 1, true, {}, AppOpenStatus::Display, 1, 1, AppOpenStatus::Loaded},
        {"a later launch", 2, 5, true, {}, AppOpenStatus::Display, 1, 1, AppOpenStatus::Loaded},
        {"switched off", 0, 5, true, {}, AppOpenStatus::NotLoaded, 0, 0, AppOpenStatus::NotLoaded},
        {"no ad to load", 1, 0, false, {}, AppOpenStatus::Fail, 1, 0, AppOpenStatus::Fail},
        {"locked for the run after loading began", 1, 0, true, [] { AppOpenIntegrator::SetLockState(true); },
         AppOpenStatus::Loaded, 1, 0, AppOpenStatus::Loaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppOpenRun run(c.launchesBefore, c.adLoads);
        run.Make(c.showLaunch);
        run.InitSdk();
        EXPECT_EQ(AppOpenIntegrator::LaunchCount(), c.launchesBefore + 1);
        EXPECT_EQ(run.integrator->IsDisable(), c.showLaunch <= 0);
        // Time for the ad to load or fail before the hook and the level; the lock case depends on
        // loading having begun already.
        run.Frames(1);
        // Cases without a hook hold an empty function, and calling that would throw.
        if (c.beforeLevel) {
            c.beforeLevel();
        }
        run.LoadLevel();
        EXPECT_EQ(run.Status(), c.atLevel) << StatusName(run.Status());
        EXPECT_EQ(run.Count("SetAdLoadingStatus 2048 true"), c.loadingCalls);
        run.Frames(4);
        EXPECT_EQ(run.Count("ShowAppOpen"), c.shows);
        EXPECT_EQ(run.Status(), c.afterClose) << StatusName(run.Status());
        run.LoadLevel();
        run.Frames(4);
        EXPECT_EQ(run.Count("ShowAppOpen"), c.shows) << "one show a run, at the first level";
    }
}

TEST_F(AppOpenTest, AnAdThatLoadsLateInTheFirstLevelStillShowsOnce) {
    // Starts from a count of 0, so this launch is number 1 and meets the showLaunch of 1.
    AppOpenRun run;
    run.Make(1);
    // The level loads as the SDK starts, before the ad could load.
    Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
    // Raised with no frame in between, which catches the ad while it is still loading; the show
    // that the level asks for has to wait until the load ends.
    Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                 Engine::Scene{});
    EXPECT_EQ(run.Status(), AppOpenStatus::Loading);
    EXPECT_EQ(run.Count("ShowAppOpen"), 0);
    run.Frames(6);
    EXPECT_EQ(run.Count("ShowAppOpen"), 1);
}

TEST_F(AppOpenTest, ALaunchCountOfAnotherTypeIsReportedAndCountedFromZero) {
    AppOpenRun run;
    // The constructor stored a whole number; this replaces it with text under the same key.
    SaveSystem::Container()->SetString(AppOpenIntegrator::LaunchCountKey, "three");
    EXPECT_EQ(AppOpenIntegrator::LaunchCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is not a whole number"));
    run.Make(2);
    run.InitSdk();
    // Counted from 0, the launch stores 1 over the text; the -1 default would show that no whole
    // number was stored.
    EXPECT_EQ(SaveSystem::Container()->GetInt(AppOpenIntegrator::LaunchCountKey, -1), 1);
}

// The start-up step: offline or switched off, it locks app-open ads before any integrator exists,
// so that none loads; else it waits for the run's ad to load or fail.
TEST_F(AppOpenTest, ThePreloadingStepLocksOfflineOrSwitchedOffRunsAndElseWaitsForTheAd) {
    struct Case {
        const char* name;
        Engine::NetworkReachability reach;
        int showLaunch;
        bool locks;
    };
    const std::vector<Case> cases = {
        {"offline", Engine::NetworkReachability::NotReachable, 2, true},
        {"switched off", Engine::NetworkReachability::ViaLocalNetwork, 0, true},
        {"online and on", Engine::NetworkReachability::ViaLocalNetwork, 2, false},
    };
    const auto previous = Engine::Platform::Reachability();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five earlier launches put this one past the showLaunch of 2, so only the lock can keep
        // the ad from showing.
        AppOpenRun run(5);
        Engine::Platform::SetReachability(c.reach);
        auto* step = Engine::SceneObject::Create("step")->AddComponent<AppOpenPreloadingModule>();
        step->SetShowLaunch(c.showLaunch);
        bool ended = false;
        // The lambda takes its pointers as parameters because a coroutine keeps copies of those,
        // while captures would be lost with the temporary lambda.
        run.runtime.StartRoutine(step, [](AppOpenPreloadingModule* s, bool* done) -> Engine::Routine {
            co_await s->Load();
            *done = true;
        }(step, &ended));
        run.Frames(1);
        EXPECT_EQ(AppOpenIntegrator::LockState(), c.locks);
        EXPECT_TRUE(ended) << "with no integrator made yet there is nothing to wait for";
        // Made with 2 in every case, even the switched-off one, so the missing calls come from the
        // lock and not from the integrator's own setting.
        run.Make(2);
        run.InitSdk();
        run.LoadLevel();
        run.Frames(4);
        EXPECT_EQ(run.Count("SetAdLoadingStatus 2048 true"), c.locks ? 0 : 1);
        EXPECT_EQ(run.Count("ShowAppOpen"), c.locks ? 0 : 1);
    }

    // With an integrator loading, the step waits for its ad.
    AppOpenRun run(5);
    Engine::Platform::SetReachability(Engine::NetworkReachability::ViaLocalNetwork);
    run.Make(2);
    auto* step = Engine::SceneObject::Create("step")->AddComponent<AppOpenPreloadingModule>();
    bool ended = false;
    run.runtime.StartRoutine(step, [](AppOpenPreloadingModule* s, bool* done) -> Engine::Routine {
        co_await s->Load();
        *done = true;
    }(step, &ended));
    run.Frames(2);
    EXPECT_FALSE(ended) << "the ad is not loading yet";
    run.InitSdk();
    run.Frames(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(run.Status(), AppOpenStatus::Loaded);
    // The reachability the cases changed is put back, since it is platform state rather than part
    // of a run.
    Engine::Platform::SetReachability(previous);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "App-open ads are locked for this run: no internet connection"));
}

// Consent: the service's answer and cached string, and no consent at all without a service.
TEST_F(AppOpenTest, ConsentIsReadFromTheConsentServiceAndIsNotAssumedWithoutOne) {
    struct Case {
        const char* name;
        bool service;
        bool rejected;
        bool value;
        const char* tcf;
    };
    const std::vector<Case> cases = {
        {"no consent service", false, false, false, ""},
        {"consent given", true, false, true, "CPabc"},
        {"consent rejected", true, true, false, "CPabc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime runtime;
        auto& sdk = Sdk::Publisher::PublisherSdk::Instance();
        sdk.SetPrivacyServiceAvailable(c.service);
        sdk.Privacy().SetConsentRejected(c.rejected);
        sdk.Privacy().SetCachedString(Sdk::Publisher::PrivacyService::TcfKey, "CPabc");
        // Both outputs start at wrong values, so a call that leaves either untouched fails the
        // checks, also in the case without a service.
        bool value = !c.value;
        std::string tcf = "stale";
        AdditionalAdsIntegrator::ColledGDPRConcentValues(value, tcf);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(tcf, c.tcf);
    }
}

} // namespace
