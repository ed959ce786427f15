#pragma once

#include <cstdint>

namespace Sdk::Publisher {

// The SDK's own ad type numbers.
enum class AdType : std::int32_t {
    None = 0,
    RewardedVideo = 1,
    Interstitial = 2,
    Banner = 4,
    InGameAds = 1024,
    AppOpen = 2048,
};

} // namespace Sdk::Publisher
