#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Game::Scripts::Integrations::NEW {

class IntegrationService;

// The integration bootstrap: registers the integration services below it in a fresh locator and
// initialises them in hierarchy order when it is created.
class IntegrationManager : public Engine::Component {
public:
    using Locator = Tavrin::Core::Runtime::ServiceLocatorPattern::ServiceLocator;

    // The locator of the last bootstrap created in this run; null before the first one and after
    // that bootstrap was destroyed, so that no one reaches destroyed services through it.
    static Locator* ServiceLocator();

    std::int32_t LevelNumber() const { return _levelNumber.Value(); }
    const std::vector<IntegrationService*>& Services() const { return _services; }

    static void Log(std::string message);

    static void Reflect(Engine::TypeBuilder<IntegrationManager>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Tavrin::MVVM::Runtime::Property<std::int32_t> _levelNumber;
    std::vector<IntegrationService*> _services;
    std::shared_ptr<Locator> _ownLocator;
};

} // namespace Game::Scripts::Integrations::NEW
