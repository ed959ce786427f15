/*
 * Serves remote configuration values from memory and announces their arrival. Values come either
 * directly or through a pending set that the frame hook delivers when its countdown ends; both
 * ways end in the same delivery method, which stores them, marks the SDK ready and raises the
 * update. At start-up a settings asset, if one is found, fills the pending set.
 */
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"

#include <fmt/format.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/StandInCalls.h"
#include "Engine/Core/Startup.h"
#include "Sdk/GameAnalyticsSdk/RemoteConfigSettings.h"

namespace Sdk::GameAnalytics {

void RemoteValue::Reflect(Engine::TypeBuilder<RemoteValue>& type) {
    type.Name("Sdk.GameAnalytics.RemoteValue")
        .Module("Sdk.GameAnalytics")
        .Field("key", &RemoteValue::key)
        .Field("value", &RemoteValue::value);
}
ENGINE_REFLECT_MEMBER(RemoteValue);

void RemoteConfigSettings::Reflect(Engine::TypeBuilder<RemoteConfigSettings>& type) {
    type.Name("Sdk.GameAnalytics.RemoteConfigSettings")
        .Module("Sdk.GameAnalytics")
        .Base<Engine::Asset>()
        .Field("deliverAfterFrames", &RemoteConfigSettings::deliverAfterFrames)
        .Field("values", &RemoteConfigSettings::values);
}
ENGINE_REFLECT_MEMBER(RemoteConfigSettings);

// The authored values, when the content has them, are scheduled before the first scene.
ENGINE_STARTUP(BeforeFirstScene, "remote config stand-in") {
    auto& runtime = Engine::Runtime::Current();
    if (const auto* settings = runtime.Assets().FindFirst<RemoteConfigSettings>()) {
        GameAnalyticsSdk::Instance().Configure(*settings);
    }
}

GameAnalyticsSdk& GameAnalyticsSdk::Instance() {
    return Engine::Runtime::Current().System<GameAnalyticsSdk>();
}

// Asking is itself recorded, so each poll adds an entry to the call list.
bool GameAnalyticsSdk::IsRemoteConfigsReady() {
    Record("IsRemoteConfigsReady");
    return m_ready;
}

std::string GameAnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key,
                                                            const std::string& defaultValue) {
    Record(fmt::format("GetRemoteConfigsValueAsString {0}", key));
    // The first match wins when a key appears twice.
    for (const auto& [k, v] : m_values) {
        if (k == key) {
            return v;
        }
    }
    return defaultValue;
}

std::uint64_t GameAnalyticsSdk::SubscribeRemoteConfigsUpdated(std::function<void()> listener) {
    Record("SubscribeRemoteConfigsUpdated");
    // The listener is connected before the replay, and the token is returned only after it, so a
    // listener called here cannot yet know its own token.
    const std::uint64_t token = m_updated.Connect(listener);
    if (m_ready) {
        Record("ReplayRemoteConfigsUpdated");
        listener();
    }
    return token;
}

void GameAnalyticsSdk::UnsubscribeRemoteConfigsUpdated(std::uint64_t token) {
    Record("UnsubscribeRemoteConfigsUpdated");
    m_updated.Disconnect(token);
}

void GameAnalyticsSdk::DeliverRemoteValues(Values values) {
    // A direct delivery also cancels a scheduled one, which would otherwise replace these values
    // later.
    m_framesUntilDelivery = -1;
    m_values = std::move(values);
    // Values and the ready flag are set before the signal, so listeners that read them back see
    // the new state.
    m_ready = true;
    Record(fmt::format("RemoteConfigsUpdated ({0} values)", m_values.size()));
    m_updated();
}

// Replaces any delivery still waiting; only one set can be pending.
void GameAnalyticsSdk::DeliverAfterFrames(Values values, std::int32_t frames) {
    m_pending = std::move(values);
    m_framesUntilDelivery = frames;
}

void GameAnalyticsSdk::Configure(const RemoteConfigSettings& settings) {
    Values values;
    values.reserve(settings.values.size());
    for (const auto& v : settings.values) {
        values.emplace_back(v.key, v.value);
    }
    DeliverAfterFrames(std::move(values), settings.deliverAfterFrames);
}

void GameAnalyticsSdk::OnFrameBegin() {
    if (m_framesUntilDelivery < 0) {
        return;
    }
    // Zero is tested before counting down: a delay of 2 counts to 1, then 0, and delivers on the
    // third frame hook, while a delay of 0 delivers on the first.
    if (m_framesUntilDelivery == 0) {
        DeliverRemoteValues(std::move(m_pending));
        m_pending.clear();
        return;
    }
    --m_framesUntilDelivery;
}

void GameAnalyticsSdk::Record(std::string call) {
    Engine::StandInCalls::Record("GameAnalyticsSdk", call);
    // The string is moved last because the shared record above still reads it.
    m_calls.push_back(std::move(call));
}

} // namespace Sdk::GameAnalytics
