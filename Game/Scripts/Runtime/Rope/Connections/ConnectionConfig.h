#pragma once

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime {

// How a rope end looks at an agent.
struct ConnectionConfig {
    /// The anchor model at this end is shown.
    bool ShowAnchorPoint = false;
    /// The rope's width factor at this end.
    float Width = 0;
    /// Use ConnectionDepth instead of the rope's default end depth.
    bool OverrideConnectionDepth = false;
    /// How far beyond the anchor, into the tied object, the drawn end lies (metres).
    float ConnectionDepth = 0;

    constexpr ConnectionConfig() = default;
    constexpr ConnectionConfig(bool showAnchorPoint, float width, float connectionDepth)
        : ShowAnchorPoint(showAnchorPoint), Width(width), OverrideConnectionDepth(true),
          ConnectionDepth(connectionDepth) {}
    constexpr ConnectionConfig(bool showAnchorPoint, float width)
        : ShowAnchorPoint(showAnchorPoint), Width(width), OverrideConnectionDepth(false),
          ConnectionDepth(-1) {}

    // What an end without an agent uses.
    static constexpr ConnectionConfig Default() { return ConnectionConfig(true, 1); }

    friend bool operator==(const ConnectionConfig&, const ConnectionConfig&) = default;

    static void Reflect(Engine::TypeBuilder<ConnectionConfig>& type);
};

} // namespace Game::Scripts::Runtime
