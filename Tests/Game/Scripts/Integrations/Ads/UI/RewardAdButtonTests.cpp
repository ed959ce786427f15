/*
 * Drives rewarded-ad buttons, the skip-ticket panel, the decline button and interstitial points
 * through a stepped engine runtime, and compares their state with the calls recorded by the shared
 * Advertising instance. The fixture brings up an ads manager first. Tests then build inactive
 * offers, configure them, activate them and step a few frames, because tracking of a placement
 * starts some time after activation. Clicks lead either to an immediate reward or to a video that
 * needs further frames to finish. What an offer earned is read from its paid counter, and the
 * videos shown are read from the call log after a saved position.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Ads/UI/InterPoint.h"
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"
#include "Game/Scripts/Runtime/UI/NoThanksButton.h"
#include "Game/Scripts/Runtime/UI/SkipRVPanel.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Game::Scripts::Runtime::Slowmo::SlowMotion;
using Game::Scripts::Runtime::UI::NoThanksButton;
using Game::Scripts::Runtime::UI::SkipRVPanel;
using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;
using Sdk::Publisher::ShowOutcome;
using Tavrin::MVVM::Runtime::Members::IntProperty;

constexpr std::int32_t Rewarded = static_cast<std::int32_t>(AdType::RewardedVideo);

// A ready ads manager (SDK started, first level loaded) and reward buttons made on demand.
class RewardAdButtonTest : public ::testing::Test {
protected:
    // Order matters here. Ad availability is set before anything starts, and the root stays
    // inactive until the manager component and its Ads child are in place, so the bootstrap finds
    // both on activation. One frame later the SDK reports that it is initialised and the level
    // load is raised, so both events reach a manager that already exists. The last two frames let
    // it react before a test makes its first offer.
    RewardAdButtonTest() {
        ads().SetTypeAvailable(AdType::RewardedVideo, true);
        // The waits of five frames after a click are chosen to outlast these two open frames, so a
        // video has closed before its result is checked.
        ads().SetOpenFrames(2);
        auto* root = Engine::SceneObject::Create("Integrations");
        root->SetActive(false);
        root->AddComponent<IntegrationManager>();
        manager = Engine::SceneObject::Create("Ads", root)->AddComponent<AdsManager>();
        root->SetActive(true);
        Frames(1);
        Sdk::Publisher::PublisherSdk::Instance().ReportInitialized();
        Tavrin::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad.Raise(nullptr, nullptr,
                                                                                     Engine::Scene{});
        Frames(2);
        counter = runtime.Assets().Create<IntProperty>("free-clicks");
    }

    static Advertising& ads() { return Advertising::Instance(); }
    // Each step is a quarter of a second, which a float holds exactly, so sums do not drift:
    // Frames(60) is exactly 15 seconds. The timing tests below depend on that at their boundaries.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.25f);
        }
    }
    // Plain handles to the parts of one offer. The engine objects are not owned here; paid counts
    // how often the reward callback ran, so a double payment shows up as well as a missing one.
    struct Offer {
        RewardAdButton* button = nullptr;
        Engine::SceneObject* loading = nullptr;
        Engine::SceneObject* icon = nullptr;
        Engine::SceneObject* freeContent = nullptr;
        NoThanksButton* noThanks = nullptr;
        int paid = 0;
    };
    // An inactive offer object with a button, its state objects and a decline button.
    Offer& MakeOffer(const std::string& name) {
        auto& offer = offers.emplace_back(std::make_unique<Offer>());
        auto* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        offer->button = object->AddComponent<RewardAdButton>();
        offer->loading = Engine::SceneObject::Create("loading", object);
        offer->icon = Engine::SceneObject::Create("icon", object);
        offer->freeContent = Engine::SceneObject::Create("free", object);
        // The decline button gets a root object of its own instead of a child of the offer.
        // Deactivating the offer therefore does not hide it through the hierarchy; the reward
        // button has to do so through the link set below.
        auto* decline = Engine::SceneObject::Create(name + "-decline");
        decline->AddComponent<Engine::Button>();
        offer->noThanks = decline->AddComponent<NoThanksButton>();
        offer->button->SetStateObjects(offer->loading, offer->icon, nullptr, offer->freeContent);
        offer->button->SetLinkedNoThanksButton(offer->noThanks);
        // The callback keeps a raw pointer to the Offer, so its address must not change. It is the
        // heap object that is captured, not the vector slot, which may move when another offer is
        // added. The name passed with the callback also serves as the placement, as in the key
        // RewardedVideo.shop.
        Offer* raw = offer.get();
        offer->button->SetRewardAdCallback(name, [raw] { ++raw->paid; });
        return *offer;
    }
    // Returns the rewarded-video calls recorded from index mark onwards. Take mark from
    // Calls().size() before the action under test, so that calls made during setup are left out.
    // The rfind with position 0 is a prefix test: "ShowRewardVideo shop" passes, while a call that
    // merely contains the text later on does not.
    std::vector<std::string> Shows(std::size_t mark) const {
        std::vector<std::string> shows;
        for (std::size_t i = mark; i < ads().Calls().size(); ++i) {
            if (ads().Calls()[i].rfind("ShowRewardVideo", 0) == 0) {
                shows.push_back(ads().Calls()[i]);
            }
        }
        return shows;
    }

    // Declared before the runtime, so it is constructed first and destroyed last and exists for
    // the runtime's whole lifetime.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    AdsManager* manager = nullptr;
    IntProperty* counter = nullptr;
    // Held by unique_ptr so that references returned by MakeOffer stay valid while more offers are
    // added; one test keeps its first offer across four later ones.
    std::vector<std::unique_ptr<Offer>> offers;
};

// Free-click settings, counter, availability and placement -> what the offer shows once enabled.
TEST_F(RewardAdButtonTest, TheStateFollowsFreeClicksAvailabilityAndPlacement) {
    // The inputs come first, then the expected state. Tracking and free mode exclude each other in
    // these rows: a free click needs no video, so the button holds no key and hides the decline
    // button.
    struct Case {
        const char* name;
        bool useFree;
        int maxFree;
        int used;
        bool bindCounter;
        bool available;
        const char* placement;
        // Expected.
        bool freeMode;
        bool canPress;
        bool tracked;
        bool declineShown;
    };
    // Free mode needs an allowance above zero as well as used clicks below it. One of two used is
    // free, two of two is not. The negative row shows why comparing alone is not enough: -5 is
    // less than -1, yet nothing may be free. The default placement is neither tracked nor
    // pressable, even with an ad available.
    const std::vector<Case> cases = {
        {"an ad loaded", false, 2, 0, true, true, "shop", false, true, true, true},
        {"no ad loaded", false, 2, 0, true, false, "shop", false, false, true, true},
        {"free clicks left", true, 2, 1, true, false, "shop", true, true, false, false},
        {"free clicks used up", true, 2, 2, true, true, "shop", false, true, true, true},
        {"no free clicks allowed", true, 0, 0, true, false, "shop", false, false, true, true},
        {"a negative allowance", true, -1, -5, true, false, "shop", false, false, true, true},
        {"an unbound counter grants nothing free", true, 2, 0, false, false, "shop", false, false, true,
         true},
        {"the default placement", false, 2, 0, true, true, RewardAdButton::DEFAULT_PLACEMENT_NAME, false,
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads().SetAdAvailable(AdType::RewardedVideo, c.placement, c.available);
        Offer& offer = MakeOffer(c.name);
        offer.button->SetFreeClicks(c.useFree);
        offer.button->MaxFreeClicksCount(c.maxFree);
        // All rows share this counter, so it is set each time, even when the row leaves it
        // unbound. An unbound row thus has a count of 0 of 2 in the asset and still gets no free
        // click, because the button has no reference to it.
        counter->SetValue(c.used);
        if (c.bindCounter) {
            offer.button->FreeClicksProp().SetReference(counter);
        }
        offer.button->UpdatePlacement(c.placement);
        offer.button->Owner().SetActive(true);
        // Tracking starts after activation, not during it, so the state is read two frames later.
        Frames(2);
        EXPECT_EQ(offer.button->IsFreeClickModeActive(), c.freeMode);
        EXPECT_EQ(offer.button->CanBePressed(), c.canPress);
        EXPECT_EQ(offer.button->Button()->Interactable(), c.canPress);
        EXPECT_EQ(offer.icon->ActiveSelf(), c.canPress);
        EXPECT_EQ(offer.loading->ActiveSelf(), !c.canPress);
        EXPECT_EQ(offer.freeContent->ActiveSelf(), c.freeMode);
        EXPECT_EQ(offer.noThanks->Owner().ActiveSelf(), c.declineShown);
        EXPECT_EQ(offer.button->TrackedPlacement().has_value(), c.tracked);
        offer.button->Owner().SetActive(false);
        EXPECT_FALSE(offer.noThanks->Owner().ActiveSelf()) << "a hidden offer hides its decline button";
        EXPECT_TRUE(manager->TrackedCounts().empty()) << "every key it tracked is given back";
        ads().SetAdAvailable(AdType::RewardedVideo, c.placement, true);
    }
}

// Each button gives back only the key it holds, whenever it is disabled or moved.
TEST_F(RewardAdButtonTest, AButtonStopsOnlyTheKeyItTracks) {
    // In each of these cases the second offer holds no key when it is disabled: free mode takes
    // none, and before the delayed start none has been taken yet.
    struct Case {
        const char* name;
        bool freeMode;
        bool beforeDelayedStart;
        bool movePlacement;
    };
    const std::vector<Case> cases = {
        {"disabled in free-click mode", true, false, false},
        {"disabled before its delayed start", false, true, false},
        {"moved before its delayed start", false, true, true},
        {"moved in free-click mode", true, false, true},
    };
    // This offer holds the shop key throughout the loop, with a count of 1. If another button gave
    // back a key it had not taken, the count would drop and the map comparison below would fail.
    Offer& keeper = MakeOffer("shop");
    keeper.button->Owner().SetActive(true);
    Frames(2);
    ASSERT_EQ(manager->TrackedCounts().at("RewardedVideo.shop"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offer& other = MakeOffer("shop");
        other.button->SetFreeClicks(c.freeMode);
        counter->SetValue(0);
        other.button->FreeClicksProp().SetReference(counter);
        other.button->Owner().SetActive(true);
        if (!c.beforeDelayedStart) {
            Frames(2);
        }
        if (c.movePlacement) {
            other.button->UpdatePlacement("chest");
        }
        other.button->Owner().SetActive(false);
        // Gives a delayed start that was still pending at the moment of disabling the chance to
        // run. It must not add a shop or chest key for an offer that is already hidden.
        Frames(2);
        EXPECT_EQ(manager->TrackedCounts(), (std::map<std::string, std::int32_t>{{"RewardedVideo.shop", 1}}));
        // Refreshes availability after the other offer has gone, so the next check does not rest
        // on a state worked out earlier.
        manager->UpdateAvailable();
        EXPECT_TRUE(keeper.button->CanBePressed()) << "the other offer keeps its availability";
    }
    // A placement set again does not restart tracking; a new one is tracked a frame later.
    keeper.button->UpdatePlacement("shop");
    EXPECT_EQ(keeper.button->TrackedPlacement(), "shop");
    keeper.button->UpdatePlacement("chest");
    // The old key is given back at once while the new one waits for its delayed start, so right
    // after a move the button tracks nothing.
    EXPECT_FALSE(keeper.button->TrackedPlacement().has_value());
    Frames(2);
    EXPECT_EQ(manager->TrackedCounts(), (std::map<std::string, std::int32_t>{{"RewardedVideo.chest", 1}}));
}

// The allowance is left at its default, and the expectations rely on that being two: the counter
// goes 0, 1, 2, with both rewards paid inside Click and no video requested. From then on only the
// video can pay.
TEST_F(RewardAdButtonTest, FreeClicksPayFirstThenTheVideoPaysOnlyWhenItGrantedTheReward) {
    Offer& offer = MakeOffer("shop");
    offer.button->SetFreeClicks(true);
    counter->SetValue(0);
    offer.button->FreeClicksProp().SetReference(counter);
    offer.button->Owner().SetActive(true);
    Frames(2);
    const std::size_t mark = ads().Calls().size();
    ASSERT_TRUE(offer.button->Button()->Click());
    ASSERT_TRUE(offer.button->Button()->Click());
    EXPECT_EQ(offer.paid, 2);
    EXPECT_EQ(counter->Value(), 2);
    EXPECT_TRUE(Shows(mark).empty());
    Frames(2);
    // Either state is accepted here. The combination ruled out is a button that can be pressed
    // while it tracks no placement.
    EXPECT_TRUE(offer.button->TrackedPlacement().has_value() || !offer.button->CanBePressed())
        << "out of free clicks, the offer waits for a video";

    // Out of free clicks: a re-enabled offer tracks and shows the video.
    offer.button->Owner().SetActive(false);
    offer.button->Owner().SetActive(true);
    Frames(2);
    ads().SetShowOutcome(AdType::RewardedVideo, ShowOutcome::CloseOnly);
    ASSERT_TRUE(offer.button->Button()->Click());
    Frames(5);
    EXPECT_EQ(Shows(mark), std::vector<std::string>{"ShowRewardVideo shop"});
    EXPECT_EQ(offer.paid, 2) << "a video closed early pays nothing";
    ads().SetShowOutcome(AdType::RewardedVideo, ShowOutcome::RewardThenClose);
    ASSERT_TRUE(offer.button->Button()->Click());
    Frames(5);
    EXPECT_EQ(offer.paid, 3);
    // A reward earned by video leaves the free-click counter alone; only free clicks raise it.
    EXPECT_EQ(counter->Value(), 2);

    // A button without a success action fails loudly when its reward is granted.
    offer.button->SetRewardAdCallback("shop", nullptr);
    offer.button->SetFreeClicks(true);
    // Resetting the counter makes the next click a free one, whose reward is granted inside Click
    // itself. The exception therefore reaches this call, whereas a video would grant its reward in
    // a later frame.
    counter->SetValue(0);
    EXPECT_THROW(offer.button->Button()->Click(), Engine::InvalidOperationError);
}

TEST_F(RewardAdButtonTest, TheSkipPanelIsOfferedOnlyWithATicketAndEitherChoicePaysOnce) {
    auto* menuObject = Engine::SceneObject::Create("skip-menu");
    auto* menu = menuObject->AddComponent<Tavrin::Components::Runtime::Menu>();
    auto* skip = Engine::SceneObject::Create("skip", menuObject);
    auto* skipButton = skip->AddComponent<Engine::Button>();
    auto* skipGroup = skip->AddComponent<Engine::CanvasGroup>();
    auto* watchButton = Engine::SceneObject::Create("watch", menuObject)->AddComponent<Engine::Button>();
    auto* panel = menuObject->AddComponent<SkipRVPanel>();
    auto* tickets = runtime.Assets().Create<IntProperty>("tickets");
    panel->RvSkips().SetReference(tickets);
    panel->SetMenu(menu);
    panel->SetButtons(skipButton, watchButton, skipGroup);
    Frames(1);
    menu->Close();
    // The offer below is not handed the panel, so Instance() has to return this one for the ticket
    // steps to mean anything.
    ASSERT_EQ(SkipRVPanel::Instance(), panel);

    Offer& offer = MakeOffer("shop");
    offer.button->Owner().SetActive(true);
    Frames(2);
    const std::size_t mark = ads().Calls().size();

    // No ticket: the panel is not offered, and a dimmed skip does nothing.
    tickets->SetValue(0);
    ASSERT_TRUE(offer.button->Button()->Click());
    EXPECT_FALSE(menu->IsOpen());
    Frames(5);
    EXPECT_EQ(offer.paid, 1) << "straight to the video";
    // Opened by hand, not through an offer, to look at the panel without a ticket. Skipping must
    // leave the count at 0 and not take it to -1.
    menu->Open();
    EXPECT_FLOAT_EQ(skipGroup->Alpha(), SkipRVPanel::NoTicketAlpha);
    panel->TrySkipRV();
    EXPECT_EQ(tickets->Value(), 0);
    menu->Close();

    // A ticket: skipping spends it and pays at once, without a video.
    tickets->SetValue(1);
    ASSERT_TRUE(offer.button->Button()->Click());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FLOAT_EQ(skipGroup->Alpha(), 1);
    ASSERT_TRUE(skipButton->Click());
    EXPECT_EQ(offer.paid, 2);
    EXPECT_EQ(tickets->Value(), 0);
    EXPECT_FALSE(menu->IsOpen());
    // Both choices are called directly, since the menu is closed. A video wrongly started by
    // WatchAd would not have paid yet at the next check, but it would raise the total of shows
    // checked at the end.
    panel->TrySkipRV();
    panel->WatchAd();
    EXPECT_EQ(offer.paid, 2) << "a closed panel holds no choice";

    // Watching instead keeps the ticket and shows the video.
    tickets->SetValue(1);
    ASSERT_TRUE(offer.button->Button()->Click());
    ASSERT_TRUE(watchButton->Click());
    EXPECT_FALSE(menu->IsOpen());
    Frames(5);
    EXPECT_EQ(offer.paid, 3);
    EXPECT_EQ(tickets->Value(), 1);
    // The two shows are the click without a ticket and the watched one; the skipped offer adds
    // none.
    EXPECT_EQ(Shows(mark).size(), 2u);
}

// The panel's authored time controls hold a lock of their own, so they never resume a game that an
// open ad stopped.
TEST_F(RewardAdButtonTest, TheSkipPanelsTimeControlsDoNotResumeAGameStoppedByAnAd) {
    auto* panel = Engine::SceneObject::Create("skip-menu")->AddComponent<SkipRVPanel>();
    panel->StopTime();
    EXPECT_TRUE(SlowMotion::Paused());
    // The fixture's address serves as a second lock owner, in the place of an open ad. EnableTime
    // may release the panel's own lock only, so time stays stopped until this one is removed too.
    SlowMotion::AddTimeLocker(this);
    panel->EnableTime();
    EXPECT_TRUE(SlowMotion::Paused()) << "another lock still holds";
    SlowMotion::RemoveTimeLocker(this);
    EXPECT_FALSE(SlowMotion::Paused());
    // With no lock held, another EnableTime must change nothing.
    panel->EnableTime();
    EXPECT_FALSE(SlowMotion::Paused());
}

TEST_F(RewardAdButtonTest, TheDeclineButtonFadesInOnRealTimeAndIsPressableOnlyOnceShown) {
    auto* object = Engine::SceneObject::Create("decline");
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::Button>();
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* decline = object->AddComponent<NoThanksButton>();
    decline->SetAppearTime(1);
    // Taken before activation, so the whole fade runs while game time is stopped.
    SlowMotion::AddTimeLocker(this);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(button->Interactable());
    Frames(2);
    EXPECT_GT(group->Alpha(), 0) << "game time is stopped, the fade is not";
    EXPECT_FALSE(button->Interactable());
    // Five frames make 1.25 seconds, past the appear time of 1 second; after the first two, at 0.5
    // seconds, the button was visible but not yet pressable.
    Frames(3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(button->Interactable());
    SlowMotion::RemoveTimeLocker(this);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(button->Interactable()) << "each showing fades in again";
}

// An interstitial point asks only after its delay of game time since it was enabled, and only when
// its type filter, if any, is met.
TEST_F(RewardAdButtonTest, AnInterstitialPointAsksOnlyAfterItsDelayAndWhenItsTypeIsRequired) {
    auto* type = runtime.Assets().Create<IntProperty>("point-type");
    struct Case {
        const char* name;
        bool filter;
        int value;
        int frames; // of 0.25 s after enabling
        bool asks;
    };
    // The limit is inclusive: 59 frames give 14.75 seconds and no request, 60 give 15 and a
    // request. The first two rows also have a type value of 0 against a required 3, which must not
    // matter while the filter is off.
    const std::vector<Case> cases = {
        {"14.75 s after", false, 0, 59, false},
        {"15 s after", false, 0, 60, true},
        {"the required type", true, 3, 60, true},
        {"another type", true, 2, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Engine::SceneObject::Create("point");
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto* point = object->AddComponent<InterPoint>();
        point->SetPlacement("level_end");
        point->TypeFilter().Enabled = c.filter;
        point->TypeFilter().Value._type.SetReference(type);
        point->TypeFilter().Value._requireType = 3;
        type->SetValue(c.value);
        object->SetActive(true);
        Frames(c.frames);
        // Cleared after the wait, so a match can come only from the click. The click itself
        // succeeds in every row; a refusal happens inside the point and shows as a missing log
        // line.
        log.Clear();
        ASSERT_TRUE(object->GetComponent<Engine::Button>()->Click());
        EXPECT_EQ(log.Contains(Engine::LogType::Log, InterPoint::LogText), c.asks);
        Engine::Destroy(object);
    }
    // Never enabled, it never asks.
    auto* object = Engine::SceneObject::Create("point");
    object->SetActive(false);
    auto* point = object->AddComponent<InterPoint>();
    // Eighty frames are 20 seconds, well past the delay, but an inactive point must not count
    // them. It has no button, so the request is made directly.
    Frames(80);
    log.Clear();
    point->TryShowInter();
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, InterPoint::LogText));
}

} // namespace
