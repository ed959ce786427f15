#pragma once

#include <string>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/Core/IntegrationService.h"

namespace Game::Scripts::Integrations::NEW {

// The game's face onto advertising, reached through the integration bootstrap's locator. Only the
// interstitial gate the level flow asks stands here; until the ad rules are built the gate refuses
// every interstitial, and the shipped game registers no ads manager at all.
class AdsManager : public IntegrationService {
public:
    static void Reflect(Engine::TypeBuilder<AdsManager>& type);

    void Init(IntegrationManager& manager) override;

    // Whether the game's own rules allow an interstitial at the placement; reason says why not.
    virtual bool IsLocalPassInterstitial(const std::string& placement, std::string& reason);
    bool IsLocalPassInterstitial(const std::string& placement);
    // Shows an interstitial at the placement when the rules allow one.
    virtual void TryToShowInterstitial(const std::string& placement);

    // An interstitial is open.
    virtual bool IsShowingInterstitial() const { return false; }
    // An interstitial was asked for and has neither opened nor failed.
    virtual bool IsRequestedShowingInterstitial() const { return false; }

protected:
    IntegrationManager* m_manager = nullptr;
};

} // namespace Game::Scripts::Integrations::NEW
