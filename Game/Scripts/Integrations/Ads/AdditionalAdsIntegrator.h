#pragma once

#include <string>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Integrations::NEW {

class AdsManager;

// An ad integration that rides on the ads manager (app-open, audio, in-game ads): it sits on the
// manager's object or below it, is registered in the manager's own locator under its concrete type,
// and starts once the publisher SDK is ready.
class AdditionalAdsIntegrator : public Engine::Component {
public:
    virtual void InitializeIntegrator(AdsManager& manager) = 0;

    // The player's consent and the cached consent string. With no consent service there is no
    // consent: assuming one would be unsafe.
    static void ColledGDPRConcentValues(bool& value, std::string& tcf);

    static void Reflect(Engine::TypeBuilder<AdditionalAdsIntegrator>& type);
};

} // namespace Game::Scripts::Integrations::NEW
