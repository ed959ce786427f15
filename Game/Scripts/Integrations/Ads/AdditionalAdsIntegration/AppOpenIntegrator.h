#pragma once

#include <optional>
#include <string>

#include "Engine/Core/ScopedConnection.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegration/AppOpenStatus.h"
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegrator.h"

namespace Engine {
class Scene;
}
namespace Sdk::Publisher {
class AppOpenModule;
enum class AdType : std::int32_t;
} // namespace Sdk::Publisher
namespace Tavrin::SceneManagement::Runtime {
class SceneHandle;
class WorldGraphManager;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Integrations::NEW {

// Shows an app-open ad once the first level has loaded, from a given launch of the game on. The
// launches are counted in the static save container.
class AppOpenIntegrator : public AdditionalAdsIntegrator {
public:
    static constexpr const char* LaunchCountKey = "app_open_launch_count";
    static constexpr const char* Placement = "app_open";

    void InitializeIntegrator(AdsManager& manager) override;

    void UpdateUsageAndTryShowAppOpenAds(const std::string& placement);
    void TryShowAppOpenAds(const std::string& placement);

    const std::optional<bool>& IsDisable() const { return m_isDisable; }
    // Set for the whole run by the app-open preloading step, which may run before any integrator exists.
    static bool LockState();
    static void SetLockState(bool locked);
    // The status of the run's integrator; NotLoaded while there is none.
    static std::optional<AppOpenStatus> RunStatus();

    Tavrin::MVVM::Runtime::LocalProperty<AppOpenStatus>& CurrentStatus() { return m_status; }
    bool ValidByLaunchCount() const;
    static std::int32_t LaunchCount();

    // Authoring from code.
    void SetShowLaunch(int launch) { _showLaunch = Tavrin::MVVM::Runtime::ValueProvider<int>(launch); }
    Tavrin::MVVM::Runtime::ValueProvider<int>& ShowLaunch() { return _showLaunch; }

    void OnCreate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<AppOpenIntegrator>& type);

private:
    void OnChangedUsage();
    void EnableAppOpenAds();
    void OnLevelLoaded_AppOpenAds(Tavrin::SceneManagement::Runtime::WorldGraphManager* manager,
                                  Tavrin::SceneManagement::Runtime::SceneHandle* handle,
                                  const Engine::Scene& scene);
    void OnAdLoaded(Sdk::Publisher::AdType type);
    void OnAdOpened(Sdk::Publisher::AdType type);
    void OnAdClosed(Sdk::Publisher::AdType type);
    void OnLoadFailed();
    void Unsubscribe();

    /// The launch from which app-open ads show; 0 or less switches them off.
    Tavrin::MVVM::Runtime::ValueProvider<int> _showLaunch{2};

    bool m_firstLevelLoaded = false;
    bool m_showWhenLoaded = false;
    // Asked to show and neither opened nor failed yet.
    bool m_showAsked = false;
    std::string m_placement;
    Sdk::Publisher::AppOpenModule* m_module = nullptr;
    std::optional<bool> m_isDisable;
    Tavrin::MVVM::Runtime::LocalProperty<AppOpenStatus> m_status{AppOpenStatus::NotLoaded};

    bool m_levelSubscribed = false;
    Engine::ScopedConnection m_showLaunchChanged;
    Engine::ScopedConnections m_sdkEvents;
};

} // namespace Game::Scripts::Integrations::NEW
