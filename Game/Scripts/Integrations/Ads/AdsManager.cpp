/*
 * Connects the ads manager to the SDK, the level loader and the text that carries the interstitial
 * rules, and turns SDK ad events into the manager's state. Init gathers the child integrators,
 * then runs the second stage at once or when the SDK reports that it is ready. That stage locks
 * the ad types, subscribes to the ad events and starts the integrators; the first level load after
 * it lifts the locks and shows the banner. From then on the events drive the time lock, the show
 * flags and the availability refresh, until OnDestroy drops the connections.
 */
#include "Game/Scripts/Integrations/Ads/AdsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/SafeArea/SafeAreaFitter.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegrator.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace Game::Scripts::Integrations::NEW {

using Game::Scripts::Runtime::Slowmo::SlowMotion;
using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;
using Sdk::Publisher::PublisherSdk;
using Tavrin::MVVM::Runtime::NullableString;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

void AdsManager::Reflect(Engine::TypeBuilder<AdsManager>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AdsManager")
        .Module("Game")
        .Base<IntegrationService>()
        .Field("_rawParams", &AdsManager::_rawParams);
}
ENGINE_REFLECT_MEMBER(AdsManager);

void AdditionalAdsIntegrator::Reflect(Engine::TypeBuilder<AdditionalAdsIntegrator>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AdditionalAdsIntegrator")
        .Module("Game")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(AdditionalAdsIntegrator);

// Without a privacy service the result is no consent and an empty string. With one, whatever the
// service does not report as rejected counts as consent.
void AdditionalAdsIntegrator::ColledGDPRConcentValues(bool& value, std::string& tcf) {
    auto* privacy = PublisherSdk::Instance().Resolve<Sdk::Publisher::PrivacyService>();
    if (!privacy) {
        value = false;
        tcf.clear();
        return;
    }
    tcf = privacy->CachedString(Sdk::Publisher::PrivacyService::TcfKey);
    value = !privacy->IsConsentRejected();
}

void AdsManager::Init(IntegrationManager& manager) {
    m_manager = &manager;
    m_integrators = std::make_shared<Locator>();

    std::vector<AdditionalAdsIntegrator*> integrators =
        GetComponentsInChildren<AdditionalAdsIntegrator>(false);
    // Sibling order decides the order of registration. Indices can be equal for objects under
    // different parents, and the stable sort then keeps the order in which the search returned
    // them.
    std::stable_sort(integrators.begin(), integrators.end(),
                     [](auto* a, auto* b) { return a->Owner().SiblingIndex() < b->Owner().SiblingIndex(); });
    // A second integrator of one type throws the locator's error out of here.
    for (AdditionalAdsIntegrator* integrator : integrators) {
        m_integrators->Register(&integrator->Type(), integrator);
    }

    auto& ads = Advertising::Instance();
    // Only rewarded videos have loading switched on at this stage. OnVelmoraInitialized switches
    // on interstitials and banners once its locks and handlers are in place, and leaves the
    // app-open type off.
    ads.SetAdLoadingStatus(AdType::Banner, false);
    ads.SetAdLoadingStatus(AdType::Interstitial, false);
    ads.SetAdLoadingStatus(AdType::AppOpen, false);
    ads.SetAdLoadingStatus(AdType::RewardedVideo, true);

    auto& sdk = PublisherSdk::Instance();
    // With the SDK already up, the second stage runs directly, and the return keeps it from being
    // subscribed as well and run a second time.
    if (sdk.IsInitialized()) {
        OnVelmoraInitialized();
        return;
    }
    m_sdkInitializedConnection = sdk.SubscribeInitializedScoped([this] { OnVelmoraInitialized(); });
}

void AdsManager::OnVelmoraInitialized() {
    m_sdkInitialized = true;
    auto& ads = Advertising::Instance();
    // The locks are placed before loading is switched on further down. OnAfterLevelLoad must
    // release the same three types with the same reason text.
    ads.LockAd(AdType::RewardedVideo, FirstLevelLockReason);
    ads.LockAd(AdType::Interstitial, FirstLevelLockReason);
    ads.LockAd(AdType::Banner, FirstLevelLockReason);

    // These handlers capture this, so their connections are collected in m_adEvents, which
    // OnDestroy clears.
    m_adEvents += ads.OnAdOpened.ConnectScoped([this](AdType type) { OnAdOpened(type); });
    m_adEvents += ads.OnAdClosed.ConnectScoped([this](AdType type) { OnAdClosed(type); });
    m_adEvents += ads.OnAdLoaded.ConnectScoped([this](AdType type) { OnAdLoaded(type); });
    m_adEvents += ads.OnAdShowFailed.ConnectScoped([this](AdType type) { OnAdShowFailed(type); });
    m_adEvents += ads.OnRewardGranted.ConnectScoped([this] { OnRewardGranted(); });

    m_afterLoadConnection = WorldGraphManager::Level().AfterLoad.Connect<&AdsManager::OnAfterLevelLoad>(this);

    if (auto* presenter = PublisherSdk::Instance().Resolve<Sdk::Publisher::WebPagePresenter>()) {
        m_adEvents += presenter->OnShowed.ConnectScoped(
            [] { Advertising::Instance().LockAd(AdType::Banner, WebPageLockReason); });
        m_adEvents += presenter->OnClosed.ConnectScoped(
            [] { Advertising::Instance().UnlockAd(AdType::Banner, WebPageLockReason); });
    }

    // Buttons can start tracking a placement before the SDK is ready, so what they track is
    // refreshed now that it can answer.
    UpdateAvailable();
    ads.SetAdLoadingStatus(AdType::Interstitial, true);
    ads.SetAdLoadingStatus(AdType::Banner, true);

    if (m_integrators) {
        for (auto* service : m_integrators->Services()) {
            // The locator hands its services back as a more general type, hence the cast. The
            // integrators are started last, when the locks, the event handlers and the loading
            // state are already set.
            if (auto* integrator = dynamic_cast<AdditionalAdsIntegrator*>(service)) {
                integrator->InitializeIntegrator(*this);
            }
        }
    }
}

void AdsManager::OnAfterLevelLoad(Tavrin::SceneManagement::Runtime::WorldGraphManager* /*manager*/,
                                  Tavrin::SceneManagement::Runtime::SceneHandle* /*handle*/,
                                  const Engine::Scene& /*scene*/) {
    // This handler works once: by disconnecting itself it keeps later level loads from releasing
    // the locks and requesting the banner again.
    m_afterLoadConnection.Disconnect();
    auto& ads = Advertising::Instance();
    ads.UnlockAd(AdType::RewardedVideo, FirstLevelLockReason);
    ads.UnlockAd(AdType::Interstitial, FirstLevelLockReason);
    ads.UnlockAd(AdType::Banner, FirstLevelLockReason);
    ads.DisplayBanner(BannerPlacement);
}

void AdsManager::OnStart() {
    // The flag keeps a repeated OnStart from subscribing twice and tells OnDestroy whether there
    // is anything to unsubscribe. The direct call after this block reads the value the property
    // already holds, which would otherwise wait for its next change.
    if (_rawParams.HasReference() && !m_rawParamsSubscribed) {
        _rawParams.ValueChanged().Subscribe(
            this, [this](const NullableString&, const NullableString&) { UpdateAdFeatureParams(); });
        m_rawParamsSubscribed = true;
    }
    UpdateAdFeatureParams();
}

// A malformed text keeps the rules last parsed (the parse logs it).
void AdsManager::UpdateAdFeatureParams() {
    if (!_rawParams.HasReference()) {
        return;
    }
    // A null value is parsed as an empty string. The flag is set on success and not cleared by a
    // later failure, so once the interstitial gate has rules it keeps having some.
    if (m_rules.TryParse(_rawParams.Value().value_or(std::string()))) {
        m_rulesParsed = true;
    }
}

void AdsManager::OnUpdate() {
    UpdateInternetReachability();
}

void AdsManager::UpdateInternetReachability() {
    const bool reachable = Engine::Platform::Reachability() != Engine::NetworkReachability::NotReachable;
    // The state is polled on every update but acted on only when it changes. m_reachable starts as
    // false, so a device that is online at startup counts as changed on the first update and gets
    // a refresh.
    if (reachable == m_reachable) {
        return;
    }
    m_reachable = reachable;
    // A refresh still waiting from an earlier change is cancelled first, so a connection that
    // flips twice in quick succession leads to one refresh, not two.
    Tavrin::Core::Runtime::CoroutineExt::StopCoroutine(this, m_reachabilityRefresh);
    m_reachabilityRefresh =
        Tavrin::Core::Runtime::CoroutineExt::WaitForFrame(this, [this] { UpdateAvailable(); });
}

void AdsManager::OnAppFocus(bool focused) {
    if (focused) {
        UpdateAvailable();
    }
}

void AdsManager::OnDestroy() {
    m_sdkInitializedConnection.Disconnect();
    m_afterLoadConnection.Disconnect();
    if (m_rawParamsSubscribed && _rawParams.HasReference()) {
        // The subscription was made with this as its owner, and the same pointer removes it here.
        _rawParams.ValueChanged().Unsubscribe(this);
    }
    m_rawParamsSubscribed = false;
    m_adEvents.Clear();
}

void AdsManager::OnAdOpened(AdType type) {
    switch (type) {
    case AdType::RewardedVideo:
        // The time lock is held in this manager's name, so RemoveTimeLocker has to pass the same
        // object. Both the close and the failure handling release it; otherwise game time would
        // stay locked after the ad.
        SlowMotion::AddTimeLocker(this);
        break;
    case AdType::Interstitial:
        IntegrationManager::Log(
            fmt::format("AdsManager: interstitial opened at game time {0:.3f}", Engine::Time::Now()));
        SlowMotion::AddTimeLocker(this);
        m_showingInterstitial = true;
        // The request ends when the ad opens, so from here on the state is carried by
        // m_showingInterstitial alone.
        m_requestedInterstitial = false;
        break;
    case AdType::Banner:
        m_showingBanner = true;
        Tavrin::Components::Runtime::SafeAreaFitter::SetIsUpdateBottomArea(true);
        break;
    default:
        break;
    }
}

void AdsManager::OnAdClosed(AdType type) {
    switch (type) {
    case AdType::RewardedVideo:
        OnRewardedClosed();
        break;
    case AdType::Interstitial:
        IntegrationManager::Log(
            fmt::format("AdsManager: interstitial closed at game time {0:.3f}", Engine::Time::Now()));
        // The cooldown counts from the close, not from the opening. The time and both flags are
        // settled before the event is raised, so a listener that queries the manager sees the
        // finished state.
        m_lastInterTime = static_cast<float>(Engine::Time::Now());
        RemoveTimeLocker();
        m_showingInterstitial = false;
        m_requestedInterstitial = false;
        onChangedInterState.Raise(false);
        break;
    case AdType::Banner:
        m_showingBanner = false;
        Tavrin::Components::Runtime::SafeAreaFitter::SetIsUpdateBottomArea(false);
        break;
    default:
        break;
    }
}

void AdsManager::OnAdLoaded(AdType type) {
    UpdateAvailable(static_cast<std::int32_t>(type));
}

void AdsManager::OnAdShowFailed(AdType type) {
    if (type == AdType::Interstitial) {
        IntegrationManager::Log("AdsManager: the interstitial failed to show");
        // A failed show leaves m_lastInterTime alone, so it costs no new cooldown and the next
        // request is judged by the last ad that did close.
        RemoveTimeLocker();
        m_requestedInterstitial = false;
        onChangedInterState.Raise(false);
    } else if (type == AdType::RewardedVideo) {
        // Kept, the action would make every later rewarded request busy for the rest of the run, and
        // a stray close would pay it.
        m_rewardGranted = false;
        if (m_pendingSuccess) {
            ResetRewardedVideoCallback();
        }
    }
    UpdateAvailable();
}

void AdsManager::RemoveTimeLocker() {
    SlowMotion::RemoveTimeLocker(this);
}

} // namespace Game::Scripts::Integrations::NEW
