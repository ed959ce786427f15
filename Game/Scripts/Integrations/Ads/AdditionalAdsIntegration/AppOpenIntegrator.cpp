/*
 * Drives an app-open ad from launch counting through loading to display. Initialisation counts the
 * launch, connects to level, SDK and setting events, and runs OnChangedUsage, which starts loading
 * and tries to show. SDK callbacks move m_status, and TryShowAppOpenAds is the one gate before the
 * module's Show: it needs a loaded ad, a first level loaded, enough launches and no run lock. The
 * lock and the current integrator sit in a runtime system, so the static methods work without an
 * instance at hand.
 */
#include "Game/Scripts/Integrations/Ads/AdditionalAdsIntegration/AppOpenIntegrator.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/AppOpenModule.h"
#include "Sdk/PublisherSdk/Mediation.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;
using Tavrin::Saving::Runtime::SaveSystem;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

// Lives with the runtime, so that the lock of one run never reaches another.
struct AppOpenRunState : Engine::EngineSystem {
    bool locked = false;
    Engine::Ref<AppOpenIntegrator> integrator;
};

AppOpenRunState& RunState() {
    return Engine::Runtime::Current().System<AppOpenRunState>();
}

} // namespace

const char* StatusName(AppOpenStatus status) {
    switch (status) {
    case AppOpenStatus::NotLoaded:
        return "NotLoaded";
    case AppOpenStatus::Loading:
        return "Loading";
    case AppOpenStatus::Loaded:
        return "Loaded";
    case AppOpenStatus::Fail:
        return "Fail";
    case AppOpenStatus::Display:
        return "Display";
    }
    // The switch has no default, so this is reached just by a value outside the enumerators, such
    // as a cast from 7.
    return "Unknown";
}

void AppOpenIntegrator::Reflect(Engine::TypeBuilder<AppOpenIntegrator>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AppOpenIntegrator")
        .Module("Game.Scripts.Integrations")
        .Base<AdditionalAdsIntegrator>()
        .Field("_showLaunch", &AppOpenIntegrator::_showLaunch);
}
ENGINE_REFLECT_MEMBER(AppOpenIntegrator);

bool AppOpenIntegrator::LockState() {
    return RunState().locked;
}

void AppOpenIntegrator::SetLockState(bool locked) {
    RunState().locked = locked;
}

std::optional<AppOpenStatus> AppOpenIntegrator::RunStatus() {
    if (AppOpenIntegrator* integrator = RunState().integrator.Get()) {
        return integrator->m_status.Value();
    }
    return std::nullopt;
}

// A stored value of another type is not a count: it is reported and counting starts again.
std::int32_t AppOpenIntegrator::LaunchCount() {
    auto* container = SaveSystem::Container();
    if (!container) {
        return 0;
    }
    try {
        return container->GetInt(LaunchCountKey, 0);
    } catch (const Engine::InvalidCastError& error) {
        Engine::Log::ErrorF("AppOpenIntegrator: the launch count \"{0}\" is not a whole number ({1}); "
                            "counting from 0",
                            LaunchCountKey, error.what());
        return 0;
    }
}

bool AppOpenIntegrator::ValidByLaunchCount() const {
    // With a setting of 2, the first launch has count 1 and fails, and the second has count 2 and
    // passes.
    return LaunchCount() >= _showLaunch.Value();
}

void AppOpenIntegrator::OnCreate() {
    RunState().integrator.Reset(this);
}

void AppOpenIntegrator::OnDestroy() {
    Unsubscribe();
    // A later integrator may have registered itself since; its entry must survive the destruction
    // of this one.
    if (RunState().integrator.Get() == this) {
        RunState().integrator.Reset();
    }
}

void AppOpenIntegrator::Unsubscribe() {
    // The flag keeps an integrator that was destroyed before its initialisation from touching the
    // level events.
    if (m_levelSubscribed) {
        WorldGraphManager::Level().AfterLoad.Unsubscribe<&AppOpenIntegrator::OnLevelLoaded_AppOpenAds>(this);
        m_levelSubscribed = false;
    }
    m_showLaunchChanged.Disconnect();
    m_sdkEvents.Clear();
}

void AppOpenIntegrator::InitializeIntegrator(AdsManager&) {
    if (auto* container = SaveSystem::Container()) {
        // Counting comes before OnChangedUsage below, which compares the count with the setting.
        // Without a container nothing is stored and the count reads 0, so no positive setting is
        // met.
        container->SetInt(LaunchCountKey, LaunchCount() + 1);
    }
    WorldGraphManager::Level().AfterLoad.Subscribe<&AppOpenIntegrator::OnLevelLoaded_AppOpenAds>(this);
    m_levelSubscribed = true;

    m_module = Sdk::Publisher::PublisherSdk::Instance().Resolve<Sdk::Publisher::AppOpenModule>();
    auto& ads = Advertising::Instance();
    m_sdkEvents += ads.OnAdLoaded.ConnectScoped([this](AdType type) { OnAdLoaded(type); });
    m_sdkEvents += ads.OnAdOpened.ConnectScoped([this](AdType type) { OnAdOpened(type); });
    m_sdkEvents += ads.OnAdClosed.ConnectScoped([this](AdType type) { OnAdClosed(type); });
    // A failed show releases the pending request, so a later attempt can ask again; the status is
    // left unchanged.
    m_sdkEvents += ads.OnAdShowFailed.ConnectScoped([this](AdType type) {
        if (type == AdType::AppOpen) {
            m_showAsked = false;
        }
    });
    m_sdkEvents += Sdk::Publisher::Mediation::Instance().OnAppOpenAdLoadFailed.ConnectScoped(
        [this](const std::string&) { OnLoadFailed(); });

    // Just a setting bound to a property can change later, so a plain value needs no listener.
    if (_showLaunch.InPropertyMode()) {
        m_showLaunchChanged =
            _showLaunch.TypedProperty().ValueChanged().Connect(this, [this](int, int) { OnChangedUsage(); });
    }
    // This first pass can start the loading early; the show attempt inside it returns until the
    // first level has loaded.
    OnChangedUsage();
}

void AppOpenIntegrator::OnChangedUsage() {
    // The optional stays empty until this first runs, and TryShowAppOpenAds reads empty as not
    // disabled.
    m_isDisable = _showLaunch.Value() <= 0;
    if (*m_isDisable) {
        return;
    }
    // Remembers whether an ad that arrives later should show by itself, since loading usually ends
    // after this call.
    m_showWhenLoaded = ValidByLaunchCount();
    // Loading starts from NotLoaded alone; the other states, Fail among them, pass straight on to
    // the show attempt.
    if (m_status.Value() == AppOpenStatus::NotLoaded) {
        EnableAppOpenAds();
    }
    TryShowAppOpenAds(m_placement);
}

void AppOpenIntegrator::EnableAppOpenAds() {
    // A locked run leaves the status at NotLoaded, so a later OnChangedUsage can start loading
    // once the lock is lifted.
    if (LockState()) {
        return;
    }
    const AppOpenStatus status = m_status.Value();
    if (status == AppOpenStatus::Loading || status == AppOpenStatus::Loaded) {
        Engine::Log::ErrorF("AppOpenIntegrator: app-open loading is already on ({0})", StatusName(status));
        return;
    }
    Advertising::Instance().SetAdLoadingStatus(AdType::AppOpen, true);
    m_status.SetValue(AppOpenStatus::Loading);
}

void AppOpenIntegrator::OnLevelLoaded_AppOpenAds(WorldGraphManager*,
                                                 Tavrin::SceneManagement::Runtime::SceneHandle*,
                                                 const Engine::Scene&) {
    // AfterLoad is raised for later levels too, and they must not trigger another ad.
    if (m_firstLevelLoaded) {
        return;
    }
    m_firstLevelLoaded = true;
    m_placement = Placement;
    OnChangedUsage();
    TryShowAppOpenAds(m_placement);
    // From here on a change of the setting no longer triggers an ad in the middle of play;
    // UpdateUsageAndTryShowAppOpenAds still re-reads it on request.
    m_showLaunchChanged.Disconnect();
}

void AppOpenIntegrator::UpdateUsageAndTryShowAppOpenAds(const std::string& placement) {
    // Stored first, because OnChangedUsage shows at m_placement, and so does an ad that finishes
    // loading later.
    m_placement = placement;
    OnChangedUsage();
}

// The run's lock holds whatever the launch setting says.
void AppOpenIntegrator::TryShowAppOpenAds(const std::string& placement) {
    if (m_isDisable.value_or(false) || LockState() || !m_firstLevelLoaded) {
        return;
    }
    // The first level load asks twice in a row, before the ad could open.
    if (m_status.Value() == AppOpenStatus::Loaded && ValidByLaunchCount() && m_module && !m_showAsked) {
        // Both flags change before Show: if the SDK reported opening or failure from inside the
        // call, setting m_showAsked afterwards would leave it stuck at true and block later shows.
        // Clearing m_showWhenLoaded keeps the next loaded ad from opening by itself.
        m_showWhenLoaded = false;
        m_showAsked = true;
        m_module->Show(placement);
    }
}

void AppOpenIntegrator::OnAdLoaded(AdType type) {
    if (type != AdType::AppOpen) {
        return;
    }
    // The status must be Loaded before the attempt below, which refuses any other state.
    m_status.SetValue(AppOpenStatus::Loaded);
    if (m_showWhenLoaded) {
        TryShowAppOpenAds(m_placement);
    }
}

void AppOpenIntegrator::OnLoadFailed() {
    m_status.SetValue(AppOpenStatus::Fail);
}

void AppOpenIntegrator::OnAdOpened(AdType type) {
    if (type == AdType::AppOpen) {
        m_showAsked = false;
        m_status.SetValue(AppOpenStatus::Display);
    }
}

void AppOpenIntegrator::OnAdClosed(AdType type) {
    // A close that arrives during a new load must not overwrite Loading.
    if (type != AdType::AppOpen || m_status.Value() == AppOpenStatus::Loading) {
        return;
    }
    // The next ad may already be loaded when this one closes, so the module is asked; otherwise
    // NotLoaded lets OnChangedUsage start loading again.
    m_status.SetValue(m_module && m_module->IsAdLoaded() ? AppOpenStatus::Loaded : AppOpenStatus::NotLoaded);
}

} // namespace Game::Scripts::Integrations::NEW
