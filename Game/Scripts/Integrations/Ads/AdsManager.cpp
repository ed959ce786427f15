#include "Game/Scripts/Integrations/Ads/AdsManager.h"

#include "Game/Scripts/Integrations/Core/IntegrationManager.h"

namespace Game::Scripts::Integrations::NEW {

void AdsManager::Reflect(Engine::TypeBuilder<AdsManager>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AdsManager").Module("Game").Base<IntegrationService>();
}
ENGINE_REFLECT_MEMBER(AdsManager);

void AdsManager::Init(IntegrationManager& manager) {
    m_manager = &manager;
}

bool AdsManager::IsLocalPassInterstitial(const std::string& /*placement*/, std::string& reason) {
    reason = "Interstitials are not set up";
    return false;
}

bool AdsManager::IsLocalPassInterstitial(const std::string& placement) {
    std::string reason;
    return IsLocalPassInterstitial(placement, reason);
}

void AdsManager::TryToShowInterstitial(const std::string& placement) {
    std::string reason;
    if (!IsLocalPassInterstitial(placement, reason) && !reason.empty()) {
        IntegrationManager::Log(reason);
    }
}

} // namespace Game::Scripts::Integrations::NEW
