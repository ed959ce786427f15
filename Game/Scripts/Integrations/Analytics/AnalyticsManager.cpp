/*
 * Passes A/B values to the publisher's analytics after converting each from std::any to the SDK's
 * property type. Readiness is recorded separately: Init sets the flag at once if the SDK is
 * already up and otherwise leaves it to a subscription. Sending does not consult that flag; it
 * looks the service up on each call and drops the values if there is none.
 */
#include "Game/Scripts/Integrations/Analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::Publisher::PublisherSdk;

void AnalyticsManager::Reflect(Engine::TypeBuilder<AnalyticsManager>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AnalyticsManager").Module("Game").Base<IntegrationService>();
}
ENGINE_REFLECT_MEMBER(AnalyticsManager);

namespace {

// std::any_cast matches the stored type exactly and converts nothing, so a float 1.5f is taken
// while a double 1.5 or a string literal held as const char* is refused. On false, out is left as
// it was.
bool ToPropertyValue(const std::any& value, Sdk::Publisher::PropertyValue& out) {
    if (const auto* i = std::any_cast<std::int32_t>(&value)) {
        out = static_cast<std::int64_t>(*i);
    } else if (const auto* f = std::any_cast<float>(&value)) {
        out = static_cast<double>(*f);
    } else if (const auto* b = std::any_cast<bool>(&value)) {
        out = *b;
    } else if (const auto* s = std::any_cast<std::string>(&value)) {
        out = *s;
    } else {
        return false;
    }
    return true;
}

} // namespace

void AnalyticsManager::Init(IntegrationManager& /*manager*/) {
    auto& sdk = PublisherSdk::Instance();
    if (sdk.IsInitialized()) {
        OnInitialized();
        return;
    }
    // The callback captures this, so the connection must not outlive the component; OnDestroy cuts
    // it.
    _initialized = sdk.SubscribeInitializedScoped([this] { OnInitialized(); });
}

void AnalyticsManager::OnInitialized() {
    _publisherReady = true;
}

void AnalyticsManager::OnDestroy() {
    _initialized.Disconnect();
}

void AnalyticsManager::SendABValues(const ABValues& values) {
    Sdk::Publisher::IAnalyticsService* service = PublisherSdk::Instance().TryGetAnalyticsService();
    if (!service) {
        return;
    }
    Sdk::Publisher::Properties properties;
    properties.reserve(values.size());
    for (const auto& [key, value] : values) {
        Sdk::Publisher::PropertyValue converted;
        if (!ToPropertyValue(value, converted)) {
            Engine::Log::ErrorF("AnalyticsManager: A/B value {0} has a type analytics cannot take", key);
            // One unsuitable value costs only itself; the rest are still sent, in their original
            // order.
            continue;
        }
        properties.emplace_back(key, std::move(converted));
    }
    // Called even when no value was given or none could be converted, with an empty list.
    service->SetABProperties(ABPropertiesEventName, properties);
    std::string sent;
    for (const auto& [key, value] : properties) {
        // The text is empty only before the first entry, so the result reads key=value, key=value
        // with no leading comma.
        sent += fmt::format("{0}{1}={2}", sent.empty() ? "" : ", ", key, Sdk::Publisher::ToString(value));
    }
    IntegrationManager::Log(fmt::format("AnalyticsManager: A/B properties sent: {0}", sent));
}

} // namespace Game::Scripts::Integrations::NEW
