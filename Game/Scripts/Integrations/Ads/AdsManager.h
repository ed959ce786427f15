#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/ABTests/AdsGlobalParams.h"
#include "Game/Scripts/Integrations/Core/IntegrationService.h"
#include "Sdk/PublisherSdk/AdType.h"

namespace Engine {
class Scene;
}
namespace Tavrin::SceneManagement::Runtime {
class SceneHandle;
class WorldGraphManager;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Integrations::NEW {

// The game's face onto advertising, reached through the integration bootstrap's locator. It wraps
// the publisher SDK's ad module with the game's rules: ad types locked until the first level has
// loaded, the interstitial gate (level, cooldown, placement), one rewarded video at a time paid only
// once the SDK granted the reward, availability tracked per placement for the buttons that show
// them, the banner, and game time stopped while a full-screen ad is open.
class AdsManager : public IntegrationService {
public:
    using Locator = Tavrin::Core::Runtime::ServiceLocatorPattern::ServiceLocator;
    using ChangedCallback = Tavrin::Core::Runtime::MulticastEvent<>::Handler;
    using SuccessAction = std::function<void()>;

    // Lock reasons, each locked and unlocked with the same text.
    static constexpr const char* FirstLevelLockReason = "first_level";
    static constexpr const char* WebPageLockReason = "web_page";
    static constexpr const char* BannerPlacement = "main_banner";
    // Before any interstitial or rewarded video has closed.
    static constexpr float NeverClosed = -2147483648.0f;

    static void Reflect(Engine::TypeBuilder<AdsManager>& type);

    void Init(IntegrationManager& manager) override;

    // Interstitials.
    // Whether the game's own rules allow an interstitial at the placement; reason says why not.
    virtual bool IsLocalPassInterstitial(const std::string& placement, std::string& reason);
    bool IsLocalPassInterstitial(const std::string& placement);
    // Shows an interstitial at the placement when the rules allow one.
    virtual void TryToShowInterstitial(const std::string& placement);
    // Shows without the game's rules, when the SDK has one loaded.
    void ShowInterstitial(const std::string& placement);
    void ResetInterTimer();
    float LastInterTime() const { return m_lastInterTime; }
    // An interstitial is open.
    virtual bool IsShowingInterstitial() const { return m_showingInterstitial; }
    // An interstitial was asked for and has neither opened nor failed.
    virtual bool IsRequestedShowingInterstitial() const { return m_requestedInterstitial; }
    // Requested (true), closed or failed (false).
    Tavrin::Core::Runtime::MulticastEvent<bool> onChangedInterState;

    // Rewarded videos.
    // Shows at a tracked, available placement; onSuccess runs once the SDK granted the reward and the
    // video closed. Ignored (logged) while another one is pending.
    void ShowRewardedVideo(const std::string& placement, SuccessAction onSuccess);
    void ResetRewardedVideoCallback();

    // Availability tracking, per placement and ad type; a key stays while any tracker holds it.
    void TrackAdAvailabilityChange(const std::string& placement, std::int32_t adType,
                                   const ChangedCallback& changedCallback);
    void StopTrackAdAvailabilityChange(const std::string& placement, std::int32_t adType,
                                       const ChangedCallback& changedCallback);
    bool IsTrackedAdAvailable(const std::string& placement, std::int32_t adType) const;
    bool IsTrackedAdContains(const std::string& placement, std::int32_t adType) const;
    void UpdateAvailable(std::int32_t adType);
    void UpdateAvailable();
    // Raised after every availability refresh.
    static Tavrin::Core::Runtime::MulticastEvent<>& sOnRewardedVideoChanged();
    // Tracked keys and how many trackers hold each.
    const std::map<std::string, std::int32_t>& TrackedCounts() const { return m_counts; }
    // "<type name>.<placement>".
    static std::string TrackingKey(std::string_view placement, std::int32_t adType);

    // Banner.
    bool IsShowingBanner() const { return m_showingBanner; }
    // For editor-bound controls.
    void SetBannerVisibility(bool show, const std::string& placement);

    // The integrators below this manager, by their concrete type; null before Init.
    Locator* AdditionalIntegrationServiceLocator() const { return m_integrators.get(); }
    bool IsSdkInitialized() const { return m_sdkInitialized; }
    const AdsGlobalParams& InterstitialRules() const { return m_rules; }

    void OnStart() override;
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;
    void OnDestroy() override;

protected:
    IntegrationManager* m_manager = nullptr;

private:
    void OnVelmoraInitialized();
    void OnAfterLevelLoad(Tavrin::SceneManagement::Runtime::WorldGraphManager* manager,
                          Tavrin::SceneManagement::Runtime::SceneHandle* handle, const Engine::Scene& scene);
    void UpdateAdFeatureParams();
    void UpdateInternetReachability();
    void OnAdOpened(Sdk::Publisher::AdType type);
    void OnAdClosed(Sdk::Publisher::AdType type);
    void OnAdLoaded(Sdk::Publisher::AdType type);
    void OnAdShowFailed(Sdk::Publisher::AdType type);
    void OnRewardGranted();
    void OnRewardedClosed();
    void RemoveTimeLocker();

    // Availability tracking.
    std::map<std::string, bool> m_available;
    std::map<std::string, std::int32_t> m_counts;
    bool m_reachable = false;
    bool m_showingBanner = false;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;
    bool m_sdkInitialized = false;
    AdsGlobalParams m_rules;
    // No text has parsed yet: the gate has no rules to apply.
    bool m_rulesParsed = false;
    std::shared_ptr<Locator> m_integrators;
    float m_lastInterTime = NeverClosed;
    bool m_showingInterstitial = false;
    bool m_requestedInterstitial = false;
    bool m_rewardGranted = false;
    SuccessAction m_pendingSuccess;

    bool m_rawParamsSubscribed = false;
    Engine::ScopedConnection m_sdkInitializedConnection;
    Engine::ScopedConnection m_afterLoadConnection;
    Engine::ScopedConnections m_adEvents;
    Engine::RoutineHandle m_reachabilityRefresh;
};

} // namespace Game::Scripts::Integrations::NEW
