#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"

namespace Sdk::GameAnalytics {

class RemoteConfigSettings;

// Stand-in for the game-analytics and remote-configuration SDK's remote values. One per runtime.
// Every call is recorded in order; tests or the content settings deliver the values.
class GameAnalyticsSdk : public Engine::EngineSystem {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    // The instance of the current runtime.
    static GameAnalyticsSdk& Instance();

    // True once values arrived.
    bool IsRemoteConfigsReady();
    // The value of the key as text, or the default when the key has none.
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue = {});

    // Raised each time new values arrive. A listener that subscribes after values arrived is called
    // once at once, so late subscribers do not miss them.
    std::uint64_t SubscribeRemoteConfigsUpdated(std::function<void()> listener);
    void UnsubscribeRemoteConfigsUpdated(std::uint64_t token);

    // Driving side: the values replace the previous ones and the update event is raised.
    void DeliverRemoteValues(Values values);
    // Deliver these values after the given number of frames (negative: never).
    void DeliverAfterFrames(Values values, std::int32_t frames);
    void Configure(const RemoteConfigSettings& settings);

    const std::vector<std::string>& Calls() const { return m_calls; }

    void OnFrameBegin() override;

private:
    void Record(std::string call);

    bool m_ready = false;
    Values m_values;
    Values m_pending;
    std::int32_t m_framesUntilDelivery = -1;
    Engine::Signal<> m_updated;
    std::vector<std::string> m_calls;
};

} // namespace Sdk::GameAnalytics
