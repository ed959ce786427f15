#pragma once

#include <cstdint>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Publisher {

// How the publisher SDK stand-in behaves in a run, authored in Content/.
class PublisherSdkSettings : public Engine::Asset {
public:
    /// Frames after start-up before the SDK reports itself initialised; negative: never.
    std::int32_t initializeAfterFrames = 1;
    /// Whether the SDK's service locator resolves an analytics service.
    bool analyticsServiceAvailable = true;

    static void Reflect(Engine::TypeBuilder<PublisherSdkSettings>& type);
};

} // namespace Sdk::Publisher
