/*
 * Shows the banner at the given placement or hides it, passing straight to the SDK and leaving the
 * manager's own flags to the banner events.
 */
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Sdk/PublisherSdk/Advertising.h"

namespace Game::Scripts::Integrations::NEW {

void AdsManager::SetBannerVisibility(bool show, const std::string& placement) {
    auto& ads = Sdk::Publisher::Advertising::Instance();
    if (show) {
        ads.DisplayBanner(placement);
    } else {
        ads.HideBanner();
    }
}

} // namespace Game::Scripts::Integrations::NEW
