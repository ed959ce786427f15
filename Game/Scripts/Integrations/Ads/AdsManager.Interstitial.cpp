/*
 * Decides whether the game's own rules allow an interstitial and, if they do, asks the SDK to show
 * it. The rule check fills in a reason, which the try method logs on refusal. The show method
 * checks only that the SDK has an ad, then marks the request and raises the state event before
 * handing over. The cooldown reads the same last-ad time that the close of an interstitial or a
 * rewarded video writes, so either kind starts it.
 */
#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/Advertising.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::Publisher::AdType;
using Sdk::Publisher::Advertising;

namespace {

float SecondsSince(float time) {
    return static_cast<float>(Engine::Time::Now()) - time;
}

} // namespace

bool AdsManager::IsLocalPassInterstitial(const std::string& placement, std::string& reason) {
    if (!m_rulesParsed) {
        reason = "Interstitial refused: no interstitial rules have been read";
        return false;
    }
    const std::int32_t level = m_manager ? m_manager->LevelNumber() : 0;
    if (level < m_rules.MinInterLevel()) {
        reason = fmt::format("Interstitial refused by the level rule: level {0} is below {1}", level,
                             m_rules.MinInterLevel());
        return false;
    }
    // Before the first close the stored time is about -2.1 billion, so the difference is huge and
    // an ordinary cooldown passes. After a close at 100 s with 30 s needed, a call at 120 s gives
    // 20 and is refused.
    const float since = SecondsSince(m_lastInterTime);
    if (since < m_rules.InterCooldown()) {
        reason = fmt::format(
            "Interstitial refused by the cooldown rule: {0:.2f} s since the last ad, {1:.2f} s needed", since,
            m_rules.InterCooldown());
        return false;
    }
    if (!m_rules.HasPlacement(placement)) {
        reason = fmt::format(
            "Interstitial refused by the placement rule: \"{0}\" is not among the placements", placement);
        return false;
    }
    reason.clear();
    return true;
}

bool AdsManager::IsLocalPassInterstitial(const std::string& placement) {
    std::string reason;
    return IsLocalPassInterstitial(placement, reason);
}

void AdsManager::TryToShowInterstitial(const std::string& placement) {
    IntegrationManager::Log(fmt::format("AdsManager: interstitial asked for, {0:.2f} s since the last ad",
                                        SecondsSince(m_lastInterTime)));
    std::string reason;
    if (IsLocalPassInterstitial(placement, reason)) {
        IntegrationManager::Log(fmt::format("AdsManager: interstitial passed the rules at {0}", placement));
        ShowInterstitial(placement);
    } else if (!reason.empty()) {
        IntegrationManager::Log(reason);
    }
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    auto& ads = Advertising::Instance();
    if (!ads.IsAdAvailable(AdType::Interstitial, placement)) {
        IntegrationManager::Log(fmt::format("AdsManager: no interstitial is loaded at {0}", placement));
        return;
    }
    // Set before the SDK call, so that an open or a failure reported during that call clears the
    // flag instead of being overwritten by it.
    m_requestedInterstitial = true;
    onChangedInterState.Raise(true);
    ads.ShowInterstitialVideo(placement);
}

void AdsManager::ResetInterTimer() {
    m_lastInterTime = static_cast<float>(Engine::Time::Now());
}

} // namespace Game::Scripts::Integrations::NEW
