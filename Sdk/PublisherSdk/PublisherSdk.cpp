/*
 * Simulates the publisher SDK's start-up and its optional modules. A start-up hook applies the
 * authored settings to this system and to advertising, then a countdown in OnFrameBegin reports
 * initialisation, at most once. Modules are members of the SDK object, and switching one on or off
 * only changes what the locator holds, so their state survives being unavailable.
 */
#include "Sdk/PublisherSdk/PublisherSdk.h"

#include <type_traits>

#include <fmt/format.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/StandInCalls.h"
#include "Engine/Core/Startup.h"
#include "Sdk/PublisherSdk/Advertising.h"
#include "Sdk/PublisherSdk/PublisherSdkSettings.h"

namespace Sdk::Publisher {

void PublisherSdkSettings::Reflect(Engine::TypeBuilder<PublisherSdkSettings>& type) {
    type.Name("Sdk.Publisher.PublisherSdkSettings")
        .Module("Sdk.Publisher")
        .Base<Engine::Asset>()
        .Field("initializeAfterFrames", &PublisherSdkSettings::initializeAfterFrames)
        .Field("analyticsServiceAvailable", &PublisherSdkSettings::analyticsServiceAvailable)
        .Field("webPagePresenterAvailable", &PublisherSdkSettings::webPagePresenterAvailable)
        .Field("availability", &PublisherSdkSettings::availability)
        .Field("rewardedOutcome", &PublisherSdkSettings::rewardedOutcome)
        .Field("adOpenFrames", &PublisherSdkSettings::adOpenFrames);
}
ENGINE_REFLECT_MEMBER(PublisherSdkSettings);

void AdAvailability::Reflect(Engine::TypeBuilder<AdAvailability>& type) {
    type.Name("Sdk.Publisher.AdAvailability")
        .Module("Sdk.Publisher")
        .Field("type", &AdAvailability::type)
        .Field("placement", &AdAvailability::placement)
        .Field("available", &AdAvailability::available);
}
ENGINE_REFLECT_MEMBER(AdAvailability);

// The authored settings, when the content has them, take effect before the first scene.
ENGINE_STARTUP(BeforeFirstScene, "publisher sdk stand-in") {
    auto& runtime = Engine::Runtime::Current();
    // Without settings the countdown keeps its initial -1, so initialisation waits for an explicit
    // InitializeAfterFrames or ReportInitialized.
    if (const auto* settings = runtime.Assets().FindFirst<PublisherSdkSettings>()) {
        PublisherSdk::Instance().Configure(*settings);
        Advertising::Instance().Configure(*settings);
    }
}

std::string ToString(const PropertyValue& value) {
    // Strings pass through unquoted and numbers use the default format, so the text "3" and the
    // integer 3 read the same in a record.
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

PublisherSdk::PublisherSdk() {
    // The analytics interface is a private base, so this conversion works inside the class but not
    // for callers, who get the service through the locator. The presenter and the privacy service
    // are not registered here and have to be switched on.
    m_locator.Register<IAnalyticsService>(this);
    m_locator.Register<AppOpenModule>(&m_appOpen);
}

void PublisherSdk::Record(std::string call) {
    Engine::StandInCalls::Record("PublisherSdk", call);
    m_calls.push_back(std::move(call));
}

void PublisherSdk::SetAnalyticsServiceAvailable(bool available) {
    m_locator.Register<IAnalyticsService>(available ? this : nullptr);
}

void PublisherSdk::SetPrivacyServiceAvailable(bool available) {
    m_locator.Register<PrivacyService>(available ? &m_privacy : nullptr);
}

void PublisherSdk::SetWebPagePresenterAvailable(bool available) {
    m_locator.Register<WebPagePresenter>(available ? &m_presenter : nullptr);
}

void WebPagePresenter::Show() {
    m_showing = true;
    Engine::StandInCalls::Record("PublisherSdk", "WebPagePresenter OnShowed");
    OnShowed();
}

void WebPagePresenter::Close() {
    m_showing = false;
    Engine::StandInCalls::Record("PublisherSdk", "WebPagePresenter OnClosed");
    OnClosed();
}

// Even this query is recorded, so polling it adds a line each time.
bool PublisherSdk::IsInitialized() {
    Record("IsInitialized");
    return m_initialized;
}

std::uint64_t PublisherSdk::SubscribeInitialized(std::function<void()> listener) {
    Record("SubscribeInitialized");
    return m_initializedEvent.Connect(std::move(listener));
}

void PublisherSdk::UnsubscribeInitialized(std::uint64_t token) {
    Record("UnsubscribeInitialized");
    m_initializedEvent.Disconnect(token);
}

Engine::ScopedConnection PublisherSdk::SubscribeInitializedScoped(std::function<void()> listener) {
    const std::uint64_t token = SubscribeInitialized(std::move(listener));
    // Captures the token alone and looks the SDK up when the connection ends, since a captured
    // pointer could dangle by then.
    return Engine::ScopedConnection([token] {
        auto* runtime = Engine::Runtime::TryCurrent();
        if (auto* sdk = runtime ? runtime->FindSystem<PublisherSdk>() : nullptr) {
            sdk->UnsubscribeInitialized(token);
        }
    });
}

void PublisherSdk::ReportInitialized() {
    // Ends any countdown, also when initialisation was reported earlier.
    m_framesUntilInit = -1;
    if (m_initialized) {
        return;
    }
    // Set before the signal so listeners that query the state see true. The signal is not repeated
    // for later subscribers, who need to check IsInitialized themselves.
    m_initialized = true;
    Record("Initialized");
    m_initializedEvent();
}

void PublisherSdk::Configure(const PublisherSdkSettings& settings) {
    SetAnalyticsServiceAvailable(settings.analyticsServiceAvailable);
    SetWebPagePresenterAvailable(settings.webPagePresenterAvailable);
    m_framesUntilInit = settings.initializeAfterFrames;
}

void PublisherSdk::OnFrameBegin() {
    if (m_framesUntilInit < 0 || m_initialized) {
        return;
    }
    // A countdown of 0 reports on the first call; the settings' default of 1 drops to 0 on the
    // first call and reports on the second.
    if (m_framesUntilInit == 0) {
        ReportInitialized();
        return;
    }
    --m_framesUntilInit;
}

void PublisherSdk::SetABProperties(const std::string& eventName, const Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        // Each piece contains at least "=", so empty text reliably marks the first property and no
        // comma leads the list.
        text += fmt::format("{0}{1}={2}", text.empty() ? "" : ", ", key, ToString(value));
    }
    // The outer doubled braces print literally: event "level" with a=1 and b=true records as
    // SetABProperties level {a=1, b=true}. The typed values are kept separately below.
    Record(fmt::format("SetABProperties {0} {{{1}}}", eventName, text));
    m_abCalls.push_back({eventName, properties});
}

} // namespace Sdk::Publisher
