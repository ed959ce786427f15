#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"
#include "Sdk/PublisherSdk/AppOpenModule.h"
#include "Sdk/PublisherSdk/PrivacyService.h"
#include "Sdk/PublisherSdk/ServiceLocator.h"
#include "Sdk/PublisherSdk/WebPagePresenter.h"

namespace Sdk::Publisher {

class PublisherSdkSettings;

// A property value the publisher's analytics accepts.
using PropertyValue = std::variant<bool, std::int64_t, double, std::string>;
// Named properties in the order they were given.
using Properties = std::vector<std::pair<std::string, PropertyValue>>;

std::string ToString(const PropertyValue& value);

// The publisher's analytics service, resolved from the SDK's service locator.
class IAnalyticsService {
public:
    static constexpr const char* ModuleName = "AnalyticsService";

    virtual ~IAnalyticsService() = default;
    virtual void SetABProperties(const std::string& eventName, const Properties& properties) = 0;
};

// Stand-in for the publisher's integration SDK: its initialisation and its service locator of
// optional modules (the analytics service, the web-page presenter). One per runtime. Every call is
// recorded in order; tests or the content settings drive initialisation and which modules exist.
class PublisherSdk : public Engine::EngineSystem, private IAnalyticsService {
public:
    struct ABPropertiesCall {
        std::string eventName;
        Properties properties;
    };

    // The instance of the current runtime.
    static PublisherSdk& Instance();

    bool IsInitialized();
    // Raised once, when the SDK reports itself initialised.
    std::uint64_t SubscribeInitialized(std::function<void()> listener);
    void UnsubscribeInitialized(std::uint64_t token);
    // Subscribed for as long as the connection lives; ending it once the SDK went with its runtime
    // does nothing.
    Engine::ScopedConnection SubscribeInitializedScoped(std::function<void()> listener);

    // The module registered under T (null when the SDK has none); each look-up is recorded.
    template <typename T>
    T* Resolve() {
        T* module = m_locator.Resolve<T>();
        Record(std::string("Resolve") + T::ModuleName + (module ? " -> found" : " -> none"));
        return module;
    }
    // Null when the service is not available.
    IAnalyticsService* TryGetAnalyticsService() { return Resolve<IAnalyticsService>(); }

    // Driving side.
    void ReportInitialized();
    void SetAnalyticsServiceAvailable(bool available);
    void SetWebPagePresenterAvailable(bool available);
    // None by default.
    void SetPrivacyServiceAvailable(bool available);
    PrivacyService& Privacy() { return m_privacy; }
    WebPagePresenter& Presenter() { return m_presenter; }
    // Initialise after the given number of frames (negative: never).
    void InitializeAfterFrames(std::int32_t frames) { m_framesUntilInit = frames; }
    void Configure(const PublisherSdkSettings& settings);

    // Recording side: one line per call, and the A/B property calls as given.
    const std::vector<std::string>& Calls() const { return m_calls; }
    const std::vector<ABPropertiesCall>& ABPropertiesCalls() const { return m_abCalls; }

    void OnFrameBegin() override;

    PublisherSdk();

private:
    void SetABProperties(const std::string& eventName, const Properties& properties) override;
    void Record(std::string call);

    bool m_initialized = false;
    ServiceLocator m_locator;
    WebPagePresenter m_presenter;
    AppOpenModule m_appOpen;
    PrivacyService m_privacy;
    std::int32_t m_framesUntilInit = -1;
    Engine::Signal<> m_initializedEvent;
    std::vector<std::string> m_calls;
    std::vector<ABPropertiesCall> m_abCalls;
};

} // namespace Sdk::Publisher
