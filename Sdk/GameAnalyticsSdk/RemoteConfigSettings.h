#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::GameAnalytics {

// One remote configuration value as the service would deliver it.
struct RemoteValue {
    std::string key;
    std::string value;

    static void Reflect(Engine::TypeBuilder<RemoteValue>& type);
};

// The remote values a run receives, authored in Content/, and when they arrive.
class RemoteConfigSettings : public Engine::Asset {
public:
    /// Frames after start-up before the values arrive; negative: never.
    std::int32_t deliverAfterFrames = 30;
    /// The values, by key.
    std::vector<RemoteValue> values;

    static void Reflect(Engine::TypeBuilder<RemoteConfigSettings>& type);
};

} // namespace Sdk::GameAnalytics
