/*
 * Plays audio interstitials and keeps their icon at an anchor on screen. Initialisation connects
 * the SDK events, then starts the SDK; the adapter it reports decides which placements get an
 * entry. TryPlay sets m_playing, and a close or a failed show ends in Ended, which clears it and
 * starts the cooldown. Between the two, shown events and banner changes place the icon.
 */
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegration/AudioAdsIntegrator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/AdaptiveBanner/BannerOffseter.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Sdk/AudioAds/AudioAdsSdk.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::AudioAds::AudioAdsSdk;

void AudioAdsIntegrator::AdapterPlacement::Reflect(Engine::TypeBuilder<AdapterPlacement>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AudioAdsIntegrator+AdapterPlacement")
        .Module("Game.Scripts.Integrations")
        .Field("adapterId", &AdapterPlacement::adapterId)
        .Field("placement", &AdapterPlacement::placement);
}
ENGINE_REFLECT_MEMBER(AudioAdsIntegrator::AdapterPlacement);

void AudioAdsIntegrator::Reflect(Engine::TypeBuilder<AudioAdsIntegrator>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AudioAdsIntegrator")
        .Module("Game.Scripts.Integrations")
        .Base<AdditionalAdsIntegrator>()
        .Field("_adapterPlacements", &AudioAdsIntegrator::_adapterPlacements)
        .Field("_cooldown", &AudioAdsIntegrator::_cooldown)
        .Field("_iconAnchor", &AudioAdsIntegrator::_iconAnchor);
}
ENGINE_REFLECT_MEMBER(AudioAdsIntegrator);

bool AudioInterstitialEntry::TryPlay() {
    return m_owner->TryPlay(m_placement);
}

void AudioAdsIntegrator::InitializeIntegrator(AdsManager& manager) {
    m_manager = &manager;
    auto& sdk = AudioAdsSdk::Instance();
    m_sdkEvents +=
        sdk.OnAdInitialized.ConnectScoped([this](const std::string& id) { OnAdapterInitialized(id); });
    auto& unit = sdk.Interstitial();
    m_sdkEvents += unit.OnShown.ConnectScoped([this] { PlaceIcon(); });
    m_sdkEvents += unit.OnClosed.ConnectScoped([this](Sdk::AudioAds::CloseReason) { Ended(); });
    m_sdkEvents += unit.OnShowFailed.ConnectScoped([this](const std::string&) { Ended(); });
    // The subscription is keyed by this object and the event is static, so OnDestroy must remove
    // it or the callback would outlive the integrator.
    BannerOffseter::onAnyChange.Subscribe(this, [this] {
        // Without this check a banner change would bring up the icon while no ad plays.
        if (m_playing) {
            PlaceIcon();
        }
    });
    m_bannerSubscribed = true;
    sOnInitStart.Raise();
    // Started last, so that an adapter reported during the call already finds its handler.
    sdk.Initialize();
}

void AudioAdsIntegrator::OnDestroy() {
    m_sdkEvents.Clear();
    if (m_bannerSubscribed) {
        BannerOffseter::onAnyChange.Unsubscribe(this);
        m_bannerSubscribed = false;
    }
}

void AudioAdsIntegrator::OnAdapterInitialized(const std::string& adapterId) {
    m_adapterId = adapterId;
    // Rebuilding destroys the old entries, so a pointer from Entry must not be kept across another
    // adapter's initialisation.
    m_entries.clear();
    for (const AdapterPlacement& entry : _adapterPlacements) {
        if (entry.adapterId == adapterId) {
            // A placement listed twice for the adapter yields one entry; the repeat is ignored.
            m_entries.try_emplace(entry.placement, *this, entry.placement);
        }
    }
    sOnAdInitialized.Raise(adapterId);
}

AudioInterstitialEntry* AudioAdsIntegrator::Entry(const std::string& placement) {
    const auto it = m_entries.find(placement);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool AudioAdsIntegrator::TryPlay(const std::string& placement) {
    sOnTryShow.Raise(placement);
    auto& sdk = AudioAdsSdk::Instance();
    const bool interstitialUp =
        m_manager && (m_manager->IsShowingInterstitial() || m_manager->IsRequestedShowingInterstitial());
    // With a cooldown of 60 and an end at 100, 159 is refused and 160 passes. Before any ad,
    // m_lastEnd is minus infinity, so the elapsed time is infinite.
    if (!sdk.IsInitialized() || !Entry(placement) || !sdk.Interstitial().IsAvailable() || m_playing ||
        interstitialUp || Engine::Time::UnscaledNow() - m_lastEnd < _cooldown) {
        return false;
    }
    // Set before Show, because Ended ignores a failure that arrives while m_playing is false.
    m_playing = true;
    sdk.Interstitial().Show();
    return true;
}

void AudioAdsIntegrator::PlaceIcon() {
    auto* anchor = _iconAnchor.Get();
    if (!anchor) {
        return;
    }
    const Engine::Rect area = anchor->WorldRect();
    // The icon goes to the centre of the anchor: x 100 and width 40 give 120.
    AudioAdsSdk::Instance().Icon().Show(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
}

void AudioAdsIntegrator::Ended() {
    // A second end event for the same ad must not restart the cooldown.
    if (!m_playing) {
        return;
    }
    m_playing = false;
    m_lastEnd = Engine::Time::UnscaledNow();
    if (_iconAnchor.Get()) {
        AudioAdsSdk::Instance().Icon().Hide();
    }
}

} // namespace Game::Scripts::Integrations::NEW
