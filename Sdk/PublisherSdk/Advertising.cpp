/*
 * Simulates ad loads, shows and banners as a queue of delayed events. Requests check locks and
 * availability, record themselves and schedule what follows; OnFrameBegin counts the delays down
 * and passes due events to Raise, which updates the full-screen state and signals listeners.
 * App-open shows enter through their own module but share this queue, while app-open load failures
 * leave through the mediation's signal.
 */
#include "Sdk/PublisherSdk/Advertising.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StandInCalls.h"
#include "Sdk/PublisherSdk/AppOpenModule.h"
#include "Sdk/PublisherSdk/Mediation.h"
#include "Sdk/PublisherSdk/PublisherSdkSettings.h"

namespace Sdk::Publisher {

namespace {

int Number(AdType type) {
    return static_cast<int>(type);
}

} // namespace

std::optional<ShowOutcome> ParseShowOutcome(std::string_view text) {
    if (text == "reward") {
        return ShowOutcome::RewardThenClose;
    }
    if (text == "close") {
        return ShowOutcome::CloseOnly;
    }
    if (text == "fail") {
        return ShowOutcome::ShowFailure;
    }
    return std::nullopt;
}

Advertising& Advertising::Instance() {
    return Engine::Runtime::Current().System<Advertising>();
}

// The shared record reads the text first, because the move into the local list leaves it
// unspecified.
void Advertising::Record(std::string call) {
    Engine::StandInCalls::Record(Name, call);
    m_calls.push_back(std::move(call));
}

void Advertising::SetAdLoadingStatus(AdType type, bool on) {
    Record(fmt::format("SetAdLoadingStatus {0} {1}", Number(type), on));
    // Read before the write below. A type without an entry already counts as loading, so switching
    // on interstitials that were never switched off schedules nothing, while app-open ads start
    // off and do get an event.
    const bool was = IsLoading(type);
    m_loading[type] = on;
    // Turned on, the mediation loads what it has.
    if (on && !was) {
        // Available depends on the loading flag just stored, so it must run after it. Only
        // app-open ads can fail here, when locked or not available at "*"; other types report a
        // load whatever their availability.
        const bool loads = type != AdType::AppOpen || Available(type, AnyPlacement);
        Schedule(1, loads ? EventKind::Loaded : EventKind::LoadFailed, type);
    }
}

void Advertising::LockAd(AdType type, const std::string& reason) {
    Record(fmt::format("LockAd {0} {1}", Number(type), reason));
    // Reasons form a set, so locking twice with the same reason needs only one unlock, while two
    // different reasons need both released.
    m_locks[type].insert(reason);
}

void Advertising::UnlockAd(AdType type, const std::string& reason) {
    Record(fmt::format("UnlockAd {0} {1}", Number(type), reason));
    if (auto it = m_locks.find(type); it != m_locks.end()) {
        it->second.erase(reason);
    }
}

bool Advertising::IsLocked(AdType type) const {
    const auto it = m_locks.find(type);
    return it != m_locks.end() && !it->second.empty();
}

bool Advertising::IsLoading(AdType type) const {
    const auto it = m_loading.find(type);
    return it == m_loading.end() || it->second;
}

bool Advertising::Available(AdType type, const std::string& placement) const {
    if (IsLocked(type) || !IsLoading(type)) {
        return false;
    }
    // A placement's own entry decides even when it is false: with the type set to true and one
    // placement to false, that placement has no ad and the others do.
    if (const auto it = m_available.find({type, placement}); it != m_available.end()) {
        return it->second;
    }
    const auto it = m_typeAvailable.find(type);
    return it != m_typeAvailable.end() && it->second;
}

bool Advertising::IsAdAvailable(AdType type, const std::string& placement) {
    Record(fmt::format("IsAdAvailable {0} {1}", Number(type), placement));
    return Available(type, placement);
}

void Advertising::ShowFullScreen(AdType type, std::string_view call, const std::string& placement) {
    // The order picks the reported reason. Available is also false for a locked type, so the lock
    // has to be tested first or it would be recorded as "not loaded".
    const char* refusal = IsLocked(type)                ? "locked"
                          : m_fullScreenUp              ? "another ad is up"
                          : !Available(type, placement) ? "not loaded"
                                                        : nullptr;
    if (refusal) {
        Record(fmt::format("{0} {1} -> refused ({2})", call, placement, refusal));
        // Refused rather than ShowFailed: listeners get the same signal, but the flag of an ad
        // that is already up stays set.
        Schedule(1, EventKind::Refused, type);
        return;
    }
    Record(fmt::format("{0} {1}", call, placement));
    // Set on acceptance, not when the opening is raised, so a second show in the same frame is
    // refused.
    m_fullScreenUp = true;
    const auto it = m_outcomes.find(type);
    const ShowOutcome outcome = it != m_outcomes.end()          ? it->second
                                : type == AdType::RewardedVideo ? ShowOutcome::RewardThenClose
                                                                : ShowOutcome::CloseOnly;
    if (outcome == ShowOutcome::ShowFailure) {
        Schedule(1, EventKind::ShowFailed, type);
        return;
    }
    // Queue order matters when events share a frame. With 60 open frames the opening comes at
    // frame 1, the reward and the close both at 61; with 0 all three come at frame 1, still as
    // open, reward, close.
    Schedule(1, EventKind::Opened, type);
    if (outcome == ShowOutcome::RewardThenClose) {
        Schedule(1 + m_openFrames, EventKind::RewardGranted, type);
    }
    Schedule(1 + m_openFrames, EventKind::Closed, type);
}

void Advertising::ShowInterstitialVideo(const std::string& placement) {
    ShowFullScreen(AdType::Interstitial, "ShowInterstitialVideo", placement);
}

void Advertising::ShowRewardVideo(const std::string& placement) {
    ShowFullScreen(AdType::RewardedVideo, "ShowRewardVideo", placement);
}

void Advertising::ShowAppOpen(const std::string& placement) {
    ShowFullScreen(AdType::AppOpen, "ShowAppOpen", placement);
}

// Leaves two records for one call, this one under the module's name and the advertising module's
// own.
void AppOpenModule::Show(const std::string& placement) {
    Engine::StandInCalls::Record(Name, fmt::format("Show {0}", placement));
    Advertising::Instance().ShowAppOpen(placement);
}

bool AppOpenModule::IsAdLoaded() const {
    return Advertising::Instance().IsAppOpenLoaded();
}

Mediation& Mediation::Instance() {
    return Engine::Runtime::Current().System<Mediation>();
}

// The width is recorded but does not affect the result, which is the configured height, 50 by
// default.
float Mediation::AdaptiveBannerHeightDp(float widthPixels) const {
    Engine::StandInCalls::Record(Name, fmt::format("AdaptiveBannerHeightDp {0}", widthPixels));
    return m_bannerHeightDp;
}

void Mediation::ReportAppOpenLoadFailed(const std::string& adUnit) {
    Engine::StandInCalls::Record(Name, fmt::format("OnAppOpenAdLoadFailed {0}", adUnit));
    OnAppOpenAdLoadFailed(adUnit);
}

void Advertising::DisplayBanner(const std::string& placement) {
    if (IsLocked(AdType::Banner) || !Available(AdType::Banner, placement)) {
        Record(fmt::format("DisplayBanner {0} -> refused ({1})", placement,
                           IsLocked(AdType::Banner) ? "locked" : "not loaded"));
        Schedule(1, EventKind::Refused, AdType::Banner);
        return;
    }
    Record(fmt::format("DisplayBanner {0}", placement));
    // A banner asked for again is reloaded, and reports its opening again.
    m_bannerUp = true;
    Schedule(1, EventKind::Opened, AdType::Banner);
}

void Advertising::HideBanner() {
    Record("HideBanner");
    // Only a banner that is up reports a close, so hiding twice gives two records but one event.
    if (m_bannerUp) {
        m_bannerUp = false;
        Schedule(1, EventKind::Closed, AdType::Banner);
    }
}

void Advertising::SetAdAvailable(AdType type, const std::string& placement, bool available) {
    m_available[{type, placement}] = available;
}

void Advertising::SetTypeAvailable(AdType type, bool available) {
    m_typeAvailable[type] = available;
}

void Advertising::SetShowOutcome(AdType type, ShowOutcome outcome) {
    m_outcomes[type] = outcome;
}

void Advertising::Configure(const PublisherSdkSettings& settings) {
    // Entries apply in order, so a later one for the same type and placement replaces an earlier
    // one. Values set before and not listed here stay.
    for (const AdAvailability& entry : settings.availability) {
        const auto type = static_cast<AdType>(entry.type);
        if (entry.placement == "*") {
            SetTypeAvailable(type, entry.available);
        } else {
            SetAdAvailable(type, entry.placement, entry.available);
        }
    }
    if (const auto outcome = ParseShowOutcome(settings.rewardedOutcome)) {
        SetShowOutcome(AdType::RewardedVideo, *outcome);
    } else {
        Engine::Log::ErrorF("PublisherSdkSettings: rewardedOutcome \"{0}\" is none of reward, close, fail; "
                            "rewarded videos play to the reward",
                            settings.rewardedOutcome);
        SetShowOutcome(AdType::RewardedVideo, ShowOutcome::RewardThenClose);
    }
    SetOpenFrames(settings.adOpenFrames);
}

void Advertising::Schedule(std::int64_t frames, EventKind kind, AdType type) {
    m_scheduled.push_back({frames, kind, type});
}

void Advertising::Raise(EventKind kind, AdType type) {
    switch (kind) {
    case EventKind::Opened:
        Record(fmt::format("OnAdOpened {0}", Number(type)));
        OnAdOpened(type);
        break;
    case EventKind::Closed:
        // The flag is cleared and the next load queued before listeners are told, so a listener
        // can start another show from within the close signal. Banners never set the flag and get
        // no reload event.
        if (type != AdType::Banner) {
            m_fullScreenUp = false;
            if (IsLoading(type)) {
                Schedule(1, EventKind::Loaded, type);
            }
        }
        Record(fmt::format("OnAdClosed {0}", Number(type)));
        OnAdClosed(type);
        break;
    case EventKind::Loaded:
        Record(fmt::format("OnAdLoaded {0}", Number(type)));
        OnAdLoaded(type);
        break;
    case EventKind::ShowFailed:
    case EventKind::Refused:
        // Both kinds signal a show failure, but only ShowFailed belongs to a show that had claimed
        // the screen.
        if (kind == EventKind::ShowFailed) {
            m_fullScreenUp = false;
        }
        Record(fmt::format("OnAdShowFailed {0}", Number(type)));
        OnAdShowFailed(type);
        break;
    case EventKind::RewardGranted:
        Record("OnRewardGranted");
        OnRewardGranted();
        break;
    // Scheduled for app-open ads alone, which is why the ad unit can be fixed.
    case EventKind::LoadFailed:
        Mediation::Instance().ReportAppOpenLoadFailed(AppOpenAdUnit);
        break;
    }
}

void Advertising::OnFrameBegin() {
    if (m_scheduled.empty()) {
        return;
    }
    // Listeners may show again: what they schedule waits for later frames.
    std::vector<Scheduled> due;
    // Ages every entry once before anything is raised, so a delay of 1 falls due on the next call.
    // Due entries leave the queue in the order they were added.
    for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
        if (--it->frames <= 0) {
            due.push_back(*it);
            it = m_scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Walks the separate list because Raise and its listeners can append to the queue, which could
    // reallocate it and invalidate iterators. A close raised here queues its reload for the
    // following frame.
    for (const Scheduled& event : due) {
        Raise(event.kind, event.type);
    }
}

} // namespace Sdk::Publisher
