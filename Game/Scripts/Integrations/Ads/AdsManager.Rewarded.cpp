/*
 * Runs rewarded videos one at a time: the show call stores the caller's action, the grant event
 * only sets a flag, and the close event pays the action if both are there. A stored action is what
 * marks the manager as busy.
 */
#include <utility>

#include "Engine/Core/Time.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/Advertising.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::Publisher::AdType;

void AdsManager::ShowRewardedVideo(const std::string& placement, SuccessAction onSuccess) {
    if (m_pendingSuccess) {
        IntegrationManager::Log("AdsManager: a rewarded video is already being shown");
        return;
    }
    if (IsTrackedAdAvailable(placement, static_cast<std::int32_t>(AdType::RewardedVideo))) {
        Sdk::Publisher::Advertising::Instance().ShowRewardVideo(placement);
        m_pendingSuccess = std::move(onSuccess);
    }
}

void AdsManager::ResetRewardedVideoCallback() {
    m_pendingSuccess = nullptr;
    IntegrationManager::Log("AdsManager: the rewarded video callback is reset");
}

void AdsManager::OnRewardGranted() {
    m_rewardGranted = true;
}

void AdsManager::OnRewardedClosed() {
    m_lastInterTime = static_cast<float>(Engine::Time::Now());
    RemoveTimeLocker();
    const bool pay = m_rewardGranted && m_pendingSuccess;
    // The action is moved out, and the flag and the stored callback are cleared, before it runs.
    // An action that asks for another video at once is therefore not refused as busy.
    SuccessAction action = pay ? std::move(m_pendingSuccess) : nullptr;
    m_rewardGranted = false;
    ResetRewardedVideoCallback();
    if (action) {
        action();
    }
    UpdateAvailable(static_cast<std::int32_t>(AdType::RewardedVideo));
}

} // namespace Game::Scripts::Integrations::NEW
