#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"
#include "Sdk/PublisherSdk/AdType.h"

namespace Sdk::Publisher {

class PublisherSdkSettings;

// How an accepted full-screen show ends.
enum class ShowOutcome { RewardThenClose, CloseOnly, ShowFailure };

// Text of the settings ("reward", "close", "fail"); empty for any other text.
std::optional<ShowOutcome> ParseShowOutcome(std::string_view text);

// Stand-in for the SDK's advertising module. One per runtime; nothing is loaded until the driving
// side or the content settings say so. Every call and every event raised is recorded in order.
//
// A show is accepted when its type is unlocked, an ad is loaded at the placement and no full-screen
// ad is already up; its events come in later frames (opened on the next one, then closed after the
// open frames, or the show failure at once), so every accepted show ends in a close or a failure.
// A refused show is reported as a show failure on the next frame.
class Advertising : public Engine::EngineSystem {
public:
    static constexpr const char* Name = "Advertising";
    static constexpr const char* AnyPlacement = "*";
    // The mediation's app-open ad unit, named in its load failures.
    static constexpr const char* AppOpenAdUnit = "app_open_unit";

    static Advertising& Instance();

    void SetAdLoadingStatus(AdType type, bool on);
    // A type stays locked while any reason holds it; a locked type has no ads and refuses shows.
    void LockAd(AdType type, const std::string& reason);
    void UnlockAd(AdType type, const std::string& reason);
    bool IsAdAvailable(AdType type, const std::string& placement);
    void ShowInterstitialVideo(const std::string& placement);
    void ShowRewardVideo(const std::string& placement);
    // The app-open module's show and loaded flag.
    void ShowAppOpen(const std::string& placement);
    bool IsAppOpenLoaded() const { return Available(AdType::AppOpen, AnyPlacement); }
    void DisplayBanner(const std::string& placement);
    void HideBanner();

    Engine::Signal<AdType> OnAdOpened;
    Engine::Signal<AdType> OnAdClosed;
    Engine::Signal<AdType> OnAdLoaded;
    Engine::Signal<AdType> OnAdShowFailed;
    Engine::Signal<> OnRewardGranted;

    // Driving side.
    void SetAdAvailable(AdType type, const std::string& placement, bool available);
    // Every placement of the type that has no value of its own.
    void SetTypeAvailable(AdType type, bool available);
    void SetShowOutcome(AdType type, ShowOutcome outcome);
    void SetOpenFrames(std::int32_t frames) { m_openFrames = frames < 0 ? 0 : frames; }
    void Configure(const PublisherSdkSettings& settings);
    bool IsLocked(AdType type) const;
    bool IsLoading(AdType type) const;
    bool IsFullScreenShowing() const { return m_fullScreenUp; }

    const std::vector<std::string>& Calls() const { return m_calls; }

    void OnFrameBegin() override;

private:
    // Refused: a show failure that leaves the ad that is up alone.
    enum class EventKind { Opened, Closed, Loaded, ShowFailed, Refused, RewardGranted, LoadFailed };
    struct Scheduled {
        std::int64_t frames;
        EventKind kind;
        AdType type;
    };

    void Record(std::string call);
    bool Available(AdType type, const std::string& placement) const;
    void ShowFullScreen(AdType type, std::string_view call, const std::string& placement);
    void Schedule(std::int64_t frames, EventKind kind, AdType type);
    void Raise(EventKind kind, AdType type);

    std::map<std::pair<AdType, std::string>, bool> m_available;
    std::map<AdType, bool> m_typeAvailable;
    std::map<AdType, std::set<std::string>> m_locks;
    // App-open ads load only once their loading is switched on; the others load from the start.
    std::map<AdType, bool> m_loading{{AdType::AppOpen, false}};
    std::map<AdType, ShowOutcome> m_outcomes;
    std::int32_t m_openFrames = 60;
    bool m_fullScreenUp = false;
    bool m_bannerUp = false;
    std::vector<Scheduled> m_scheduled;
    std::vector<std::string> m_calls;
};

} // namespace Sdk::Publisher
