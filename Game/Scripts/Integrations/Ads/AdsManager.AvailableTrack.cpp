/*
 * Keeps a cached availability for each tracked pair of ad type and placement, shared by its
 * trackers through a count. Both are joined into one text key, which the refreshes split again to
 * ask the SDK. The first tracker of a key fills the cache and the last one to stop removes it.
 * Listeners share one event without arguments, so they read the new state back through
 * IsTrackedAdAvailable.
 */
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Sdk/PublisherSdk/Advertising.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::Publisher::AdType;
using Tavrin::Core::Runtime::MulticastEvent;

namespace {

// These names are written into keys and parsed back, so they must stay distinct and hold no full
// stop, at which Split cuts.
constexpr std::pair<AdType, std::string_view> TypeNames[] = {
    {AdType::None, "None"},
    {AdType::RewardedVideo, "RewardedVideo"},
    {AdType::Interstitial, "Interstitial"},
    {AdType::Banner, "Banner"},
    {AdType::InGameAds, "InGameAds"},
    {AdType::AppOpen, "AppOpen"},
};

std::string TypeName(std::int32_t type) {
    for (const auto& [value, name] : TypeNames) {
        if (static_cast<std::int32_t>(value) == type) {
            return std::string(name);
        }
    }
    // A type outside the table is written as its number, so 42 gives "42".
    return fmt::format("{0}", type);
}

std::optional<std::int32_t> ParseTypeName(std::string_view name) {
    for (const auto& [value, text] : TypeNames) {
        if (text == name) {
            return static_cast<std::int32_t>(value);
        }
    }
    return std::nullopt;
}

// Both views point into the key passed to Split and are valid just as long as that text.
struct SplitKey {
    std::string_view type;
    std::string_view placement;
};

// Split at the first full stop, empty pieces dropped.
std::optional<SplitKey> Split(std::string_view key) {
    std::string_view pieces[2];
    int count = 0;
    std::size_t start = 0;
    while (start <= key.size() && count < 2) {
        // The first piece ends at a full stop and the second takes all the rest, so
        // "Banner.shop.top" gives "Banner" and "shop.top".
        std::size_t end = count == 0 ? key.find('.', start) : std::string_view::npos;
        if (end == std::string_view::npos) {
            end = key.size();
        }
        // An empty piece is not counted: ".a.b" skips the leading stop and gives "a" and "b".
        if (end > start) {
            pieces[count++] = key.substr(start, end - start);
        }
        start = end + 1;
    }
    if (count < 2) {
        // "Banner." has just one piece, so it gives nothing and the refreshes pass over such a
        // key.
        return std::nullopt;
    }
    return SplitKey{pieces[0], pieces[1]};
}

// The refresh event lives with the runtime, so separate runs never share listeners.
struct AdsState : Engine::EngineSystem {
    MulticastEvent<> rewardedVideoChanged;
};

} // namespace

MulticastEvent<>& AdsManager::sOnRewardedVideoChanged() {
    return Engine::Runtime::Current().System<AdsState>().rewardedVideoChanged;
}

std::string AdsManager::TrackingKey(std::string_view placement, std::int32_t adType) {
    // RewardedVideo at "shop" becomes "RewardedVideo.shop".
    return fmt::format("{0}.{1}", TypeName(adType), placement);
}

void AdsManager::TrackAdAvailabilityChange(const std::string& placement, std::int32_t adType,
                                           const ChangedCallback& changedCallback) {
    const std::string key = TrackingKey(placement, adType);
    // Just the first tracker of a key asks the SDK; later ones share the cached value and raise
    // the count.
    if (m_counts.find(key) == m_counts.end()) {
        m_available[key] =
            Sdk::Publisher::Advertising::Instance().IsAdAvailable(static_cast<AdType>(adType), placement);
        m_counts[key] = 0;
    }
    ++m_counts[key];
    sOnRewardedVideoChanged().Subscribe(changedCallback);
    // Called at once, after the cache is filled, so a new listener can read the present state
    // without waiting for a refresh.
    changedCallback();
}

void AdsManager::StopTrackAdAvailabilityChange(const std::string& placement, std::int32_t adType,
                                               const ChangedCallback& changedCallback) {
    const std::string key = TrackingKey(placement, adType);
    const auto it = m_counts.find(key);
    if (it == m_counts.end()) {
        return;
    }
    --it->second;
    sOnRewardedVideoChanged().Unsubscribe(changedCallback);
    // The cached value goes with the last tracker, so the next one to start asks the SDK afresh.
    if (it->second <= 0) {
        m_counts.erase(it);
        m_available.erase(key);
    }
}

bool AdsManager::IsTrackedAdAvailable(const std::string& placement, std::int32_t adType) const {
    // An untracked pair reads as false, just like an unavailable ad; IsTrackedAdContains tells the
    // two apart.
    const auto it = m_available.find(TrackingKey(placement, adType));
    return it != m_available.end() && it->second;
}

bool AdsManager::IsTrackedAdContains(const std::string& placement, std::int32_t adType) const {
    return m_available.find(TrackingKey(placement, adType)) != m_available.end();
}

// Asking the SDK raises nothing back into this manager, so the keys are walked in place.
void AdsManager::UpdateAvailable(std::int32_t adType) {
    // Until the SDK is ready the cached values stand and no listener is called.
    if (!m_sdkInitialized) {
        return;
    }
    auto& ads = Sdk::Publisher::Advertising::Instance();
    const std::string name = TypeName(adType);
    std::string placement;
    for (auto& [key, available] : m_available) {
        const auto split = Split(key);
        if (split && split->type == name) {
            // The SDK call takes a string, so the view is copied into one buffer reused across the
            // keys.
            placement.assign(split->placement);
            available = ads.IsAdAvailable(static_cast<AdType>(adType), placement);
        }
    }
    // Raised once after the whole walk, even if no value changed, so listeners see all keys of
    // this type refreshed.
    sOnRewardedVideoChanged().Raise();
}

void AdsManager::UpdateAvailable() {
    if (!m_sdkInitialized) {
        return;
    }
    auto& ads = Sdk::Publisher::Advertising::Instance();
    std::string placement;
    for (auto& [key, available] : m_available) {
        const auto split = Split(key);
        // A key that does not split, or whose type is not a name in the table, keeps its cached
        // value.
        const auto type = split ? ParseTypeName(split->type) : std::nullopt;
        if (type) {
            placement.assign(split->placement);
            available = ads.IsAdAvailable(static_cast<AdType>(*type), placement);
        }
    }
    sOnRewardedVideoChanged().Raise();
}

} // namespace Game::Scripts::Integrations::NEW
