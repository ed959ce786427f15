/*
 * Drives the ads manager through start-up, its interstitial gate, interstitial and rewarded shows,
 * the counted tracking of placements and the start of additional integrators. The fixture binds a
 * level number and a rules text to the manager, builds it inactive, lets a test hook in before
 * activation, and then reports the SDK, loads a level and steps frames by hand. Many checks
 * compare the SDK's call log from a remembered position onward, so the mark must be taken just
 * before the action. Frames last 0.25 seconds, and an ad stays open for three of them while game
 * time stands still.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/SafeArea/SafeAreaFitter.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegrator.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Game::Scripts::Runtime::Slowmo::SlowMotion;
using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;
using Sdk::Publisher::PublisherSdk;
using Sdk::Publisher::ShowOutcome;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

constexpr std::int32_t Rewarded = static_cast<std::int32_t>(AdType::RewardedVideo);
constexpr std::int32_t Interstitial = static_cast<std::int32_t>(AdType::Interstitial);

// A function-local static, shared by the journal integrators and outliving each fixture, so the
// fixture's constructor clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records when it is started and by whom.
class JournalIntegrator : public AdditionalAdsIntegrator {
public:
    void InitializeIntegrator(AdsManager& manager) override {
        // The entry tells the owner's name and whether the SDK was already up, so one string
        // checks both who started and when.
        Journal().push_back(Owner().Name() +
                            (manager.IsSdkInitialized() ? " after the SDK" : " before the SDK"));
    }
};
// Two empty subclasses, because the locator registers by concrete type and refuses a second
// service of the same one.
class AppOpenIntegrator : public JournalIntegrator {};
class AudioIntegrator : public JournalIntegrator {};

ENGINE_REFLECT(JournalIntegrator) {
    type.Name("Tests.AdsJournalIntegrator").Base<AdditionalAdsIntegrator>();
}
ENGINE_REFLECT(AppOpenIntegrator) {
    type.Name("Tests.AdsAppOpenIntegrator").Base<JournalIntegrator>();
}
ENGINE_REFLECT(AudioIntegrator) {
    type.Name("Tests.AdsAudioIntegrator").Base<JournalIntegrator>();
}

// The bootstrap with one ads manager below it, bound to a level number and a rules text, over the
// stand-in SDK with every ad type loaded at every placement.
class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        Journal().clear();
        auto* model = runtime.Assets().Create<Tavrin::MVVM::Runtime::DataModel>("Progress");
        // The second argument is the id that Read looks the asset up by when a field names
        // test-level or test-rules.
        level = runtime.Assets().Create<IntProperty>("Level", "test-level");
        rules = runtime.Assets().Create<StringProperty>("Rules", "test-rules");
        model->AddMember(level);
        model->AddMember(rules);
        // Minimum level 0, cooldown 0 seconds and any placement, so the gate stays open unless a
        // test sets stricter rules.
        rules->SetValue(std::string("0,0,*"));
        for (AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner, AdType::AppOpen}) {
            ads().SetTypeAvailable(type, true);
        }
        ads().SetOpenFrames(3);
    }

    static Advertising& ads() { return Advertising::Instance(); }
    static PublisherSdk& sdk() { return PublisherSdk::Instance(); }

    // Sets a component's fields from JSON through its reflected type, turning an id such as
    // test-rules into the asset created in the constructor. Make calls it while the root is still
    // inactive, ahead of Init.
    void Read(Engine::Component* component, const nlohmann::json& fields) {
        Engine::ReadContext ctx;
        ctx.resolveAsset = [&](const std::string& guid) { return runtime.Assets().Find(guid); };
        Engine::Detail::ReadFieldsOf(component->Type(), component, fields, ctx);
    }
    // Builds the bootstrap (its Init runs at once) and runs its first frame.
    AdsManager* Make(bool bindRules = true) {
        root = Engine::SceneObject::Create("Integrations");
        // While the root is inactive no Init runs, which leaves time to bind the fields and to
        // call beforeInit with the manager already set.
        root->SetActive(false);
        Read(root->AddComponent<IntegrationManager>(), {{"_levelNumber", "test-level"}});
        manager = Engine::SceneObject::Create("Ads", root)->AddComponent<AdsManager>();
        if (bindRules) {
            Read(manager, {{"_rawParams", "test-rules"}});
        }
        beforeInit();
        root->SetActive(true);
        Frames(1);
        return manager;
    }
    // Initialises the SDK and loads the first level.
    AdsManager* MakeReady() {
        // The order is Init, SDK, level, and the level load is what lifts the first-level locks;
        // the last two frames let the loading and the banner settle.
        Make();
        sdk().ReportInitialized();
        LoadLevel();
        Frames(2);
        return manager;
    }
    void LoadLevel() {
        Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                     Engine::Scene{});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.25f);
        }
    }
    // The stand-in's calls since the mark, without the availability questions.
    std::vector<std::string> CallsSince(std::size_t mark, bool withQuestions = false) const {
        std::vector<std::string> calls;
        // mark is an index into the whole call log, usually its size before an action, so what was
        // logged earlier is left out.
        for (std::size_t i = mark; i < ads().Calls().size(); ++i) {
            const std::string& call = ads().Calls()[i];
            if (withQuestions || call.rfind("IsAdAvailable", 0) != 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // Declared before the runtime, so it is built first and destroyed last and is still there for
    // what the runtime logs while it shuts down.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    IntProperty* level = nullptr;
    StringProperty* rules = nullptr;
    Engine::SceneObject* root = nullptr;
    AdsManager* manager = nullptr;
    // Runs in Make after the manager exists and before the root is activated, so children and SDK
    // settings added in it are there for Init. It stays set for later calls of Make until a test
    // replaces it.
    std::function<void()> beforeInit = [] {};
};

TEST_F(AdsManagerTest, StartsIdleWithTheNeverClosedTimeAndNoRulesBeforeItsFirstFrame) {
    root = Engine::SceneObject::Create("Integrations");
    root->SetActive(false);
    root->AddComponent<IntegrationManager>();
    manager = Engine::SceneObject::Create("Ads", root)->AddComponent<AdsManager>();
    // The lowest 32-bit integer as a float, so far in the past that the time since the last close
    // exceeds a cooldown such as 1000 seconds.
    EXPECT_EQ(manager->LastInterTime(), -2147483648.0f);
    EXPECT_FALSE(manager->IsShowingInterstitial());
    EXPECT_FALSE(manager->IsRequestedShowingInterstitial());
    EXPECT_FALSE(manager->IsShowingBanner());
    EXPECT_EQ(manager->AdditionalIntegrationServiceLocator(), nullptr);
    EXPECT_TRUE(manager->TrackedCounts().empty());
    std::string reason;
    EXPECT_FALSE(manager->IsLocalPassInterstitial("level_end", reason)) << "no rules yet, and no throw";
    EXPECT_NE(reason.find("no interstitial rules"), std::string::npos) << reason;
}

// The gate: each case is the rules texts given in turn, the level, the seconds since the last close
// (negative: none has closed) and the placement.
TEST_F(AdsManagerTest, TheGateAppliesLevelCooldownAndPlacementInThatOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> rules;
        int level;
        float sinceClose;
        const char* placement;
        bool passed;
        const char* reason; // a fragment; empty when passed
    };
    // A rules text is first level, cooldown in seconds and placements split by a bar, with * for
    // any placement. For "0,5,other" one second after a close, the level passes, 1 is below 5, and
    // the cooldown is named although the placement would fail as well.
    const std::vector<Case> cases = {
        {"all rules met", {"2,30,*"}, 2, -1, "level_end", true, ""},
        {"below the first level", {"2,30,*"}, 1, -1, "level_end", false, "level rule: level 1 is below 2"},
        {"before any close the cooldown never refuses", {"0,1000,level_end"}, 0, -1, "level_end", true, ""},
        {"inside the cooldown", {"0,1,*"}, 0, 0.5f, "level_end", false, "cooldown rule"},
        {"exactly the cooldown passes", {"0,1,*"}, 0, 1.0f, "level_end", true, ""},
        {"a placement not listed",
         {"0,0,level_fail"},
         0,
         -1,
         "level_end",
         false,
         "placement rule: \"level_end\""},
        {"one of several placements", {"0,0,inter|level_end"}, 0, -1, "level_end", true, ""},
        {"a wildcard entry among others", {"0,0,inter|*"}, 0, -1, "anything", true, ""},
        {"the level rule comes before the placement", {"3,0,other"}, 1, -1, "level_end", false, "level rule"},
        {"the cooldown comes before the placement",
         {"0,5,other"},
         0,
         1.0f,
         "level_end",
         false,
         "cooldown rule"},
        {"a malformed text keeps the last rules", {"0,0,level_end", "abc"}, 0, -1, "level_end", true, ""},
        {"a malformed text replaces nothing",
         {"0,0,level_fail", "0,x"},
         0,
         -1,
         "level_end",
         false,
         "placement rule"},
        {"never parsed: refused with its own reason",
         {"abc"},
         5,
         -1,
         "level_end",
         false,
         "no interstitial rules have been read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first text is in place when Make binds it; the rest arrive as changes to a live
        // manager, which is how a bad text after a good one is tested.
        rules->SetValue(std::string(c.rules.front()));
        Make();
        for (std::size_t i = 1; i < c.rules.size(); ++i) {
            rules->SetValue(std::string(c.rules[i]));
        }
        level->SetValue(c.level);
        if (c.sinceClose >= 0) {
            // Marks now as the last close. 0.5 seconds make 2 frames and 1.0 makes 4, and since
            // 0.25 is exact in binary the case at the boundary compares exactly 1 with 1.
            manager->ResetInterTimer();
            Frames(static_cast<int>(c.sinceClose / 0.25f));
        }
        // A passing gate has to clear the reason, which a preset text makes visible.
        std::string reason = "stale";
        EXPECT_EQ(manager->IsLocalPassInterstitial(c.placement, reason), c.passed);
        if (c.passed) {
            EXPECT_EQ(reason, "");
        } else {
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        }
        // Each case needs a manager that has read no rules yet, or the last case would find those
        // of the one before.
        Engine::Destroy(root);
        Frames(1);
    }
    // Each malformed text logs one error that quotes it.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"abc\""));
}

// When the SDK comes up against the manager's Init and the first level's load.
struct StartCase {
    const char* name;
    bool sdkFirst;       // the SDK is up before Init
    bool levelBeforeSdk; // a level loaded before the SDK came up
};

class AdsManagerStartTest : public AdsManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AdsManagerStartTest, TheSdkStartsLockedUntilTheFirstLevelHasLoadedThenShowsTheBanner) {
    const StartCase& c = GetParam();
    // The first list is what Init sends, the second what the SDK's start adds. If the SDK is up
    // before Init, both are sent during Make, one straight after the other; otherwise the second
    // follows ReportInitialized.
    const std::vector<std::string> init = {"SetAdLoadingStatus 4 false", "SetAdLoadingStatus 2 false",
                                           "SetAdLoadingStatus 2048 false", "SetAdLoadingStatus 1 true"};
    const std::vector<std::string> ready = {"LockAd 1 first_level", "LockAd 2 first_level",
                                            "LockAd 4 first_level", "SetAdLoadingStatus 2 true",
                                            "SetAdLoadingStatus 4 true"};
    // The first calls of a step; the loaded events of the loading switched on follow them.
    const auto firstCalls = [this](std::size_t mark, std::size_t count) {
        std::vector<std::string> calls = CallsSince(mark);
        // Cuts to at most count calls and never lengthens the list, so a missing call fails the
        // comparison instead of being padded with an empty string.
        calls.resize(std::min(calls.size(), count));
        return calls;
    };
    if (c.sdkFirst) {
        sdk().ReportInitialized();
    }
    Make();
    std::vector<std::string> expected = init;
    if (c.sdkFirst) {
        expected.insert(expected.end(), ready.begin(), ready.end());
    }
    EXPECT_EQ(firstCalls(0, expected.size()), expected);
    if (c.levelBeforeSdk) {
        // A level that loaded before the SDK does not count: the locks are set at the SDK's start
        // and wait for the next load.
        LoadLevel();
    }
    if (!c.sdkFirst) {
        const std::size_t mark = ads().Calls().size();
        sdk().ReportInitialized();
        EXPECT_EQ(firstCalls(mark, ready.size()), ready);
    }
    Frames(2);
    EXPECT_TRUE(ads().IsLocked(AdType::RewardedVideo));
    EXPECT_TRUE(ads().IsLocked(AdType::Interstitial));
    EXPECT_TRUE(ads().IsLocked(AdType::Banner));
    EXPECT_FALSE(manager->IsShowingBanner());

    const std::size_t beforeLoad = ads().Calls().size();
    // Set to the opposite, so the true read after the banner has shown must have been set along
    // the way.
    Tavrin::Components::Runtime::SafeAreaFitter::SetIsUpdateBottomArea(false);
    LoadLevel();
    EXPECT_EQ(CallsSince(beforeLoad),
              (std::vector<std::string>{"UnlockAd 1 first_level", "UnlockAd 2 first_level",
                                        "UnlockAd 4 first_level", "DisplayBanner main_banner"}));
    Frames(1);
    EXPECT_TRUE(manager->IsShowingBanner());
    EXPECT_TRUE(Tavrin::Components::Runtime::SafeAreaFitter::IsUpdateBottomArea());
    const std::size_t afterLoad = ads().Calls().size();
    LoadLevel();
    EXPECT_TRUE(CallsSince(afterLoad).empty()) << "the first after-load runs once";

    // The manager ties the fitters' flag to the banner: true once it shows, false once it is
    // hidden.
    manager->SetBannerVisibility(false, "main_banner");
    Frames(1);
    EXPECT_FALSE(manager->IsShowingBanner());
    EXPECT_FALSE(Tavrin::Components::Runtime::SafeAreaFitter::IsUpdateBottomArea());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AdsManagerStartTest,
    ::testing::Values(StartCase{"SdkUpBeforeInit", true, false}, StartCase{"SdkUpLater", false, false},
                      StartCase{"SdkUpAfterTheFirstLevelLockedUntilTheNext", false, true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(AdsManagerTest, TheWebPagePresenterLocksTheBannerWhileItIsUp) {
    // Set before activation, so the presenter is already available when the manager starts.
    beforeInit = [] { sdk().SetWebPagePresenterAvailable(true); };
    MakeReady();
    const std::size_t mark = ads().Calls().size();
    sdk().Presenter().Show();
    EXPECT_TRUE(ads().IsLocked(AdType::Banner));
    EXPECT_FALSE(ads().IsAdAvailable(AdType::Banner, "main_banner"));
    sdk().Presenter().Close();
    EXPECT_FALSE(ads().IsLocked(AdType::Banner));
    EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"LockAd 4 web_page", "UnlockAd 4 web_page"}));

    // Without the module the manager starts all the same.
    Engine::Destroy(root);
    Frames(1);
    sdk().SetWebPagePresenterAvailable(false);
    // The hook would switch the presenter on again in the next Make, so it is emptied.
    beforeInit = [] {};
    MakeReady();
    EXPECT_TRUE(manager->IsShowingBanner());
}

// An interstitial's life: each case scripts how the stand-in ends the show.
TEST_F(AdsManagerTest, AnInterstitialStopsGameTimeFromItsOpeningToItsCloseOrFailure) {
    struct Case {
        const char* name;
        bool loaded;
        ShowOutcome outcome;
        std::vector<bool> stateEvents;
        bool closed;
    };
    // A failed show still raises on and off, so listeners that stopped something can resume, but
    // it does not count as a close; with nothing loaded no event is raised.
    const std::vector<Case> cases = {
        {"shown and closed", true, ShowOutcome::CloseOnly, {true, false}, true},
        {"the show fails", true, ShowOutcome::ShowFailure, {true, false}, false},
        {"none loaded", false, ShowOutcome::CloseOnly, {}, false},
    };
    MakeReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the last close to now, and the frame after it lets time pass, so a new close gives
        // a time that differs from before.
        manager->ResetInterTimer();
        Frames(1);
        const float before = manager->LastInterTime();
        ads().SetAdAvailable(AdType::Interstitial, "level_end", c.loaded);
        ads().SetShowOutcome(AdType::Interstitial, c.outcome);
        std::vector<bool> events;
        manager->onChangedInterState.Subscribe(this, [&](bool on) { events.push_back(on); });
        const std::size_t mark = ads().Calls().size();
        manager->TryToShowInterstitial("level_end");
        // Requested and showing are separate states: the request holds from the call, and showing
        // begins with the opening a frame later.
        EXPECT_EQ(manager->IsRequestedShowingInterstitial(), c.loaded);
        EXPECT_FALSE(manager->IsShowingInterstitial());
        Frames(1);
        if (c.closed) {
            EXPECT_TRUE(manager->IsShowingInterstitial());
            EXPECT_FALSE(manager->IsRequestedShowingInterstitial());
            EXPECT_TRUE(SlowMotion::Paused());
            // The three frames run out the open time. As game time is paused, the clock still
            // reads the opening time when the ad closes, so the close is stamped with that same
            // time.
            const double openedAt = Engine::Time::Now();
            Frames(3);
            EXPECT_EQ(Engine::Time::Now(), openedAt) << "game time stood still";
            EXPECT_EQ(manager->LastInterTime(), static_cast<float>(Engine::Time::Now()));
        } else {
            EXPECT_EQ(manager->LastInterTime(), before) << "nothing closed";
        }
        Frames(1);
        EXPECT_FALSE(manager->IsShowingInterstitial());
        EXPECT_FALSE(manager->IsRequestedShowingInterstitial());
        EXPECT_FALSE(SlowMotion::Paused());
        EXPECT_EQ(events, c.stateEvents);
        const std::vector<std::string> calls = CallsSince(mark, true);
        EXPECT_EQ(calls.front(), "IsAdAvailable 2 level_end");
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowInterstitialVideo level_end"),
                  c.loaded ? 1 : 0);
        manager->onChangedInterState.Unsubscribe(this);
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "no interstitial is loaded at level_end"));
}

// A rewarded video's life over a tracked placement, each case scripting how the show ends.
TEST_F(AdsManagerTest, ARewardedVideoPaysOnlyAfterTheGrantedRewardAndItsClose) {
    struct Case {
        const char* name;
        ShowOutcome outcome;
        int paid;
        bool restartsCooldown;
    };
    const std::vector<Case> cases = {
        {"watched to the reward", ShowOutcome::RewardThenClose, 1, true},
        {"closed early", ShowOutcome::CloseOnly, 0, true},
        {"the show fails", ShowOutcome::ShowFailure, 0, false},
    };
    // A cooldown of 100 seconds outlasts the frames stepped here, so the gate refuses after a
    // close that restarted it.
    rules->SetValue(std::string("0,100,*"));
    MakeReady();
    // The key identifies the listener, so the same callback object can be handed to the stop at
    // the end.
    const auto callback = AdsManager::ChangedCallback::Keyed(this, [] {});
    // Required for the shows below: a rewarded request for a placement that is not tracked is
    // ignored.
    manager->TrackAdAvailabilityChange("shop", Rewarded, callback);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads().SetShowOutcome(AdType::RewardedVideo, c.outcome);
        const float before = manager->LastInterTime();
        int paid = 0;
        const std::size_t mark = ads().Calls().size();
        manager->ShowRewardedVideo("shop", [&] { ++paid; });
        // Made while the first is pending. Adding 100 instead of 1 tells the two apart: a total of
        // 101 or 100 would mean that this callback was paid.
        manager->ShowRewardedVideo("shop", [&] { paid += 100; });
        Frames(1);
        EXPECT_EQ(SlowMotion::Paused(), c.outcome != ShowOutcome::ShowFailure);
        Frames(4);
        EXPECT_FALSE(SlowMotion::Paused());
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(manager->LastInterTime() != before, c.restartsCooldown);
        if (c.restartsCooldown) {
            EXPECT_FALSE(manager->IsLocalPassInterstitial("level_end"))
                << "a rewarded close restarts the interstitial cooldown";
        }
        const std::vector<std::string> calls = CallsSince(mark);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowRewardVideo shop"), 1) << "the second was busy";
        // Sets the last close afresh and steps past it, so the next case starts with a time that a
        // close would change; the reward callback is then cleared as well.
        manager->ResetInterTimer();
        Frames(1);
        manager->ResetRewardedVideoCallback();
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "a rewarded video is already being shown"));

    // After a failure nothing stays pending: the next request shows, and a stray close pays nothing.
    ads().SetShowOutcome(AdType::RewardedVideo, ShowOutcome::ShowFailure);
    int paid = 0;
    manager->ShowRewardedVideo("shop", [&] { ++paid; });
    Frames(2);
    ads().OnRewardGranted();
    ads().OnAdClosed(AdType::RewardedVideo);
    EXPECT_EQ(paid, 0) << "a stray close pays no stale reward";
    ads().SetShowOutcome(AdType::RewardedVideo, ShowOutcome::RewardThenClose);
    const std::size_t mark = ads().Calls().size();
    manager->ShowRewardedVideo("shop", [&] { ++paid; });
    Frames(6);
    EXPECT_EQ(paid, 1) << "not refused as busy";
    EXPECT_EQ(CallsSince(mark).front(), "ShowRewardVideo shop");

    // A placement nobody tracks never shows, even with an ad loaded.
    const std::size_t untracked = ads().Calls().size();
    manager->ShowRewardedVideo("never_tracked", [&] { ++paid; });
    Frames(6);
    EXPECT_TRUE(CallsSince(untracked).empty());
    EXPECT_EQ(paid, 1);
    manager->StopTrackAdAvailabilityChange("shop", Rewarded, callback);
}

// Tracking: each step tracks (+) or stops (-) a placement and type for one of two listeners.
TEST_F(AdsManagerTest, TrackedKeysAreCountedPerTrackerAndEachStopRemovesOnlyItsListener) {
    struct Step {
        char op;
        const char* placement;
        std::int32_t type;
        int listener;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::map<std::string, std::int32_t> counts;
        std::vector<int> calledOnRefresh; // per listener, calls on one refresh after the steps
    };
    // In the second case the key has count 2 until listener 0 stops, which leaves 1 and only
    // listener 1 called. In the last, listener 1 tracks two keys, and a refresh calls it once for
    // each, so it expects 2.
    const std::vector<Case> cases = {
        {"one tracker", {{'+', "shop", Rewarded, 0}}, {{"RewardedVideo.shop", 1}}, {1, 0}},
        {"two trackers of one key: it stays until the second stops",
         {{'+', "shop", Rewarded, 0}, {'+', "shop", Rewarded, 1}, {'-', "shop", Rewarded, 0}},
         {{"RewardedVideo.shop", 1}},
         {0, 1}},
        {"both stopped",
         {{'+', "shop", Rewarded, 0},
          {'+', "shop", Rewarded, 1},
          {'-', "shop", Rewarded, 1},
          {'-', "shop", Rewarded, 0}},
         {},
         {0, 0}},
        {"a stop of an untracked key does nothing",
         {{'+', "shop", Rewarded, 0}, {'-', "chest", Rewarded, 1}},
         {{"RewardedVideo.shop", 1}},
         {1, 0}},
        {"types and placements make their own keys",
         {{'+', "shop", Rewarded, 0}, {'+', "shop", Interstitial, 1}, {'+', "chest", Rewarded, 1}},
         {{"RewardedVideo.shop", 1}, {"Interstitial.shop", 1}, {"RewardedVideo.chest", 1}},
         {1, 2}},
    };
    MakeReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int called[2] = {0, 0};
        // Keyed by the address of its own counter, so a stop can name one listener while the other
        // stays on the same key.
        AdsManager::ChangedCallback listeners[2] = {
            AdsManager::ChangedCallback::Keyed(&called[0], [&] { ++called[0]; }),
            AdsManager::ChangedCallback::Keyed(&called[1], [&] { ++called[1]; })};
        int atOnce = 0;
        // Mirrors which pairs of key and listener are still tracked, for the clean-up at the end
        // of the case.
        std::vector<Step> held;
        for (const Step& step : c.steps) {
            const auto same = [&](const Step& h) {
                return h.listener == step.listener && h.type == step.type &&
                       std::string(h.placement) == step.placement;
            };
            if (step.op == '+') {
                held.push_back(step);
            } else if (auto it = std::find_if(held.begin(), held.end(), same); it != held.end()) {
                held.erase(it);
            }
            if (step.op == '+') {
                const int was = called[step.listener];
                manager->TrackAdAvailabilityChange(step.placement, step.type, listeners[step.listener]);
                atOnce += called[step.listener] - was;
                EXPECT_TRUE(manager->IsTrackedAdContains(step.placement, step.type));
                EXPECT_TRUE(manager->IsTrackedAdAvailable(step.placement, step.type));
            } else {
                manager->StopTrackAdAvailabilityChange(step.placement, step.type, listeners[step.listener]);
            }
        }
        EXPECT_EQ(atOnce,
                  std::count_if(c.steps.begin(), c.steps.end(), [](const Step& s) { return s.op == '+'; }))
            << "each tracker is called once at once";
        EXPECT_EQ(manager->TrackedCounts(), c.counts);
        // The calls made while tracking are dropped, so only those of the refresh are counted.
        called[0] = called[1] = 0;
        manager->UpdateAvailable();
        EXPECT_EQ(std::vector<int>(called, called + 2), c.calledOnRefresh);
        // Ends what the case left tracked, so that no listener outlives its case.
        for (const Step& step : held) {
            manager->StopTrackAdAvailabilityChange(step.placement, step.type, listeners[step.listener]);
        }
        EXPECT_TRUE(manager->TrackedCounts().empty());
    }
}

TEST_F(AdsManagerTest, AvailabilityIsRefreshedOnLoadFailureFocusAndReachability) {
    // Offline before the manager is built, so that going online later is a change.
    Engine::Platform::SetReachability(Engine::NetworkReachability::NotReachable);
    Make();
    int refreshed = 0;
    const auto callback = AdsManager::ChangedCallback::Keyed(this, [&] { ++refreshed; });
    // The counter's address serves only as a key that differs from the first listener's; this
    // callback counts nothing, so refreshed rises only with the shop key.
    const auto other = AdsManager::ChangedCallback::Keyed(&refreshed, [] {});
    manager->TrackAdAvailabilityChange("shop", Rewarded, callback);
    manager->TrackAdAvailabilityChange("level_end", Interstitial, other);
    refreshed = 0;
    manager->UpdateAvailable();
    EXPECT_EQ(refreshed, 0) << "nothing before the SDK is up";
    sdk().ReportInitialized();
    EXPECT_EQ(refreshed, 1) << "the SDK's start";
    EXPECT_FALSE(manager->IsTrackedAdAvailable("shop", Rewarded)) << "locked until the first level";
    LoadLevel();
    Frames(3);
    refreshed = 0;

    // A load asks for its own type only.
    std::size_t mark = ads().Calls().size();
    ads().OnAdLoaded(AdType::RewardedVideo);
    EXPECT_EQ(CallsSince(mark, true), (std::vector<std::string>{"IsAdAvailable 1 shop"}));
    EXPECT_TRUE(manager->IsTrackedAdAvailable("shop", Rewarded));
    mark = ads().Calls().size();
    ads().OnAdShowFailed(AdType::Banner);
    manager->OnAppFocus(false);
    manager->OnAppFocus(true);
    // The three calls above cause two refreshes over two keys, 2 * 2 = 4 questions. With the load
    // before them refreshed comes to 3, as the mark is taken anew but the counter is not reset.
    EXPECT_EQ(CallsSince(mark, true).size(), 4u) << "failure and focus: every key";
    EXPECT_EQ(refreshed, 3);

    // A reachability change refreshes one frame later, once.
    refreshed = 0;
    Engine::Platform::SetReachability(Engine::NetworkReachability::ViaLocalNetwork);
    // Nothing has been refreshed after this first frame; the three that follow leave room for the
    // refresh and show that it is not repeated.
    Frames(1);
    EXPECT_EQ(refreshed, 0);
    Frames(3);
    EXPECT_EQ(refreshed, 1);
    manager->StopTrackAdAvailabilityChange("shop", Rewarded, callback);
    manager->StopTrackAdAvailabilityChange("level_end", Interstitial, other);
}

TEST_F(AdsManagerTest, IntegratorsAreRegisteredByTypeInSiblingOrderAndStartedWithTheSdk) {
    // manager is read when the hook runs, after Make has set it, and not when the lambda is
    // created.
    beforeInit = [this] {
        auto* audio =
            Engine::SceneObject::Create("Audio", &manager->Owner())->AddComponent<AudioIntegrator>();
        Engine::SceneObject::Create("AppOpen", &manager->Owner())->AddComponent<AppOpenIntegrator>();
        auto* off = Engine::SceneObject::Create("Off", &manager->Owner());
        off->AddComponent<JournalIntegrator>();
        off->SetActive(false);
        // Moves Audio from first to second, behind AppOpen, so sibling order differs from the
        // order of creation.
        audio->Owner().SetSiblingIndex(1);
    };
    Make();
    auto* locator = manager->AdditionalIntegrationServiceLocator();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->Services().size(), 2u) << "inactive integrators stay out";
    AppOpenIntegrator* appOpen = nullptr;
    EXPECT_TRUE(locator->TryGet(appOpen));
    EXPECT_EQ(appOpen->Owner().Name(), "AppOpen");
    // Being registered does not start an integrator; that waits for the SDK.
    EXPECT_TRUE(Journal().empty());
    sdk().ReportInitialized();
    std::sort(Journal().begin(), Journal().end());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"AppOpen after the SDK", "Audio after the SDK"}));

    // A second integrator of one type fails the start with the locator's error.
    Engine::Destroy(root);
    Frames(1);
    // Two components of one type under one manager; the failure comes out as a logged exception,
    // not as a throw into the test.
    beforeInit = [this] {
        Engine::SceneObject::Create("A", &manager->Owner())->AddComponent<AudioIntegrator>();
        Engine::SceneObject::Create("B", &manager->Owner())->AddComponent<AudioIntegrator>();
    };
    Make();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "already registered"))
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

} // namespace
