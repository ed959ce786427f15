#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Publisher {

// Whether ads of one type are loaded at one placement ("*": every placement of the type).
struct AdAvailability {
    /// The SDK's ad type number.
    std::int32_t type = 0;
    std::string placement = "*";
    bool available = true;

    static void Reflect(Engine::TypeBuilder<AdAvailability>& type);
};

// How the publisher SDK stand-in behaves in a run, authored in Content/.
class PublisherSdkSettings : public Engine::Asset {
public:
    /// Frames after start-up before the SDK reports itself initialised; negative: never.
    std::int32_t initializeAfterFrames = 1;
    /// Whether the SDK's service locator resolves an analytics service.
    bool analyticsServiceAvailable = true;
    /// Whether the SDK's service locator resolves a web-page presenter.
    bool webPagePresenterAvailable = false;
    /// Loaded ads; a type and placement listed nowhere has none. A placement's own entry wins over "*".
    std::vector<AdAvailability> availability;
    /// How an accepted rewarded show ends: "reward" (reward, then close), "close" or "fail".
    std::string rewardedOutcome = "reward";
    /// Frames a full-screen ad stays open before it closes.
    std::int32_t adOpenFrames = 60;

    static void Reflect(Engine::TypeBuilder<PublisherSdkSettings>& type);
};

} // namespace Sdk::Publisher
