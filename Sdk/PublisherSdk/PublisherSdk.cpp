#include "Sdk/PublisherSdk/PublisherSdk.h"

#include <type_traits>

#include <fmt/format.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Startup.h"
#include "Sdk/PublisherSdk/PublisherSdkSettings.h"

namespace Sdk::Publisher {

void PublisherSdkSettings::Reflect(Engine::TypeBuilder<PublisherSdkSettings>& type) {
    type.Name("Sdk.Publisher.PublisherSdkSettings")
        .Module("Sdk.Publisher")
        .Base<Engine::Asset>()
        .Field("initializeAfterFrames", &PublisherSdkSettings::initializeAfterFrames)
        .Field("analyticsServiceAvailable", &PublisherSdkSettings::analyticsServiceAvailable);
}
ENGINE_REFLECT_MEMBER(PublisherSdkSettings);

// The authored settings, when the content has them, take effect before the first scene.
ENGINE_STARTUP(BeforeFirstScene, "publisher sdk stand-in") {
    auto& runtime = Engine::Runtime::Current();
    if (const auto* settings = runtime.Assets().FindFirst<PublisherSdkSettings>()) {
        PublisherSdk::Instance().Configure(*settings);
    }
}

std::string ToString(const PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return fmt::format("{0}", v);
            }
        },
        value);
}

PublisherSdk& PublisherSdk::Instance() {
    return Engine::Runtime::Current().System<PublisherSdk>();
}

bool PublisherSdk::IsInitialized() {
    m_calls.push_back("IsInitialized");
    return m_initialized;
}

std::uint64_t PublisherSdk::SubscribeInitialized(std::function<void()> listener) {
    m_calls.push_back("SubscribeInitialized");
    return m_initializedEvent.Connect(std::move(listener));
}

void PublisherSdk::UnsubscribeInitialized(std::uint64_t token) {
    m_calls.push_back("UnsubscribeInitialized");
    m_initializedEvent.Disconnect(token);
}

IAnalyticsService* PublisherSdk::TryGetAnalyticsService() {
    m_calls.push_back(fmt::format("ResolveAnalyticsService -> {0}", m_analyticsAvailable ? "found" : "none"));
    return m_analyticsAvailable ? this : nullptr;
}

void PublisherSdk::ReportInitialized() {
    m_framesUntilInit = -1;
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    m_calls.push_back("Initialized");
    m_initializedEvent();
}

void PublisherSdk::Configure(const PublisherSdkSettings& settings) {
    m_analyticsAvailable = settings.analyticsServiceAvailable;
    m_framesUntilInit = settings.initializeAfterFrames;
}

void PublisherSdk::OnFrameBegin() {
    if (m_framesUntilInit < 0 || m_initialized) {
        return;
    }
    if (m_framesUntilInit == 0) {
        ReportInitialized();
        return;
    }
    --m_framesUntilInit;
}

void PublisherSdk::SetABProperties(const std::string& eventName, const Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        text += fmt::format("{0}{1}={2}", text.empty() ? "" : ", ", key, ToString(value));
    }
    m_calls.push_back(fmt::format("SetABProperties {0} {{{1}}}", eventName, text));
    m_abCalls.push_back({eventName, properties});
}

} // namespace Sdk::Publisher
