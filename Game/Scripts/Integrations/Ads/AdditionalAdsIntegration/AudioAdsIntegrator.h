#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegrator.h"

namespace Game::Scripts::Integrations::NEW {

class AudioAdsIntegrator;

// One placement's audio interstitial, as the game asks for it.
class AudioInterstitialEntry {
public:
    AudioInterstitialEntry(AudioAdsIntegrator& owner, std::string placement)
        : m_owner(&owner), m_placement(std::move(placement)) {}
    const std::string& Placement() const { return m_placement; }
    // Whether the ad was asked to play.
    bool TryPlay();

private:
    AudioAdsIntegrator* m_owner;
    std::string m_placement;
};

// Starts the audio-ads SDK once the publisher SDK is ready and plays its audio interstitials.
//
// The play rules: TryPlay at a placement raises the try-show event, then plays only when
//  - the audio SDK reported its adapter initialised,
//  - the placement is one of the adapter's placements (the adapter-to-placement map),
//  - the ad unit has an ad,
//  - no audio ad is playing and no interstitial is asked for or open,
//  - the cooldown (unscaled seconds) has passed since the last audio ad ended (or none played yet).
// While an audio ad plays its icon is shown at the icon anchor, and follows it whenever the banner
// offsetter moves the cameras.
class AudioAdsIntegrator : public AdditionalAdsIntegrator {
public:
    struct AdapterPlacement {
        std::string adapterId;
        std::string placement;

        static void Reflect(Engine::TypeBuilder<AdapterPlacement>& type);
    };

    inline static Tavrin::Core::Runtime::MulticastEvent<> sOnInitStart;
    // The adapter id.
    inline static Tavrin::Core::Runtime::MulticastEvent<const std::string&> sOnAdInitialized;
    // The placement.
    inline static Tavrin::Core::Runtime::MulticastEvent<const std::string&> sOnTryShow;

    void InitializeIntegrator(AdsManager& manager) override;

    // The placements' entries; null for a placement of no adapter.
    AudioInterstitialEntry* Entry(const std::string& placement);
    bool TryPlay(const std::string& placement);
    bool Playing() const { return m_playing; }

    // Authoring from code.
    void SetAdapterPlacements(std::vector<AdapterPlacement> map) { _adapterPlacements = std::move(map); }
    void SetCooldown(float seconds) { _cooldown = seconds; }
    void SetIconAnchor(Engine::RectTransform* anchor) { _iconAnchor.Reset(anchor); }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<AudioAdsIntegrator>& type);

private:
    void OnAdapterInitialized(const std::string& adapterId);
    void PlaceIcon();
    void Ended();

    std::vector<AdapterPlacement> _adapterPlacements;
    /// (unit: seconds of unscaled time between audio ads)
    float _cooldown = 60;
    Engine::Ref<Engine::RectTransform> _iconAnchor;

    AdsManager* m_manager = nullptr;
    std::string m_adapterId;
    std::map<std::string, AudioInterstitialEntry> m_entries;
    bool m_playing = false;
    double m_lastEnd = -std::numeric_limits<double>::infinity();
    Engine::ScopedConnections m_sdkEvents;
    bool m_bannerSubscribed = false;
};

} // namespace Game::Scripts::Integrations::NEW
