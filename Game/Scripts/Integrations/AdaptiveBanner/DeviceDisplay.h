#pragma once

namespace Game::Scripts::Integrations::NEW {

// The display facts the banner code reads; this platform has no scaling and no cut-outs.
class DeviceDisplay {
public:
    struct Insets {
        float top = 0;
        float bottom = 0;
        float left = 0;
        float right = 0;
    };

    static constexpr float scaleFactor = 1;
    static constexpr Insets contentSafeAreaInsets{};
};

} // namespace Game::Scripts::Integrations::NEW
