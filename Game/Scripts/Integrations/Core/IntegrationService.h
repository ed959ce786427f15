#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Integrations::NEW {

class IntegrationManager;

// A service that the integration bootstrap registers under its own type and initialises once.
class IntegrationService : public Engine::Component {
public:
    virtual void Init(IntegrationManager& manager) = 0;
};

} // namespace Game::Scripts::Integrations::NEW
