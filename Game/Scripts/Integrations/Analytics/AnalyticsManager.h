#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Integrations/Core/IntegrationService.h"

namespace Game::Scripts::Integrations::NEW {

// Values by key in the order they were collected.
using ABValues = std::vector<std::pair<std::string, std::any>>;

// The analytics integration service: it waits for the publisher SDK to initialise and hands the A/B
// values to the publisher's analytics.
class AnalyticsManager : public IntegrationService {
public:
    static constexpr const char* ABPropertiesEventName = "ab_properties";

    void Init(IntegrationManager& manager) override;

    // Hands the values to the publisher's analytics service as A/B properties; does nothing when
    // that service does not resolve. Values of a type the service cannot take are left out.
    void SendABValues(const ABValues& values);

    bool IsPublisherReady() const { return _publisherReady; }

    static void Reflect(Engine::TypeBuilder<AnalyticsManager>& type);

protected:
    void OnDestroy() override;

private:
    void OnInitialized();

    bool _publisherReady = false;
    Engine::ScopedConnection _initialized;
};

} // namespace Game::Scripts::Integrations::NEW
