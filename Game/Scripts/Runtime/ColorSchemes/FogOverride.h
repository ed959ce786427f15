#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/RenderingSystem.h"

namespace Game::Scripts::Runtime::ColorSchemes {

// What a scheme does to the scene's fog.
struct FogOverride {
    enum class OverrideType : std::int32_t { NotOverride = 0, Enable = 1, Disable = 2 };

    OverrideType _overrideType = OverrideType::NotOverride;
    Engine::Color _color = Engine::Color::White();
    Engine::FogMode _mode = Engine::FogMode::ExponentialSquared;
    /// For the exponential modes.
    float _density = 0.01f;
    /// For linear fog (unit: metres from the camera).
    float _start = 0;
    float _end = 300;

    void Apply(Engine::RenderSettingsState& settings) const;
};

} // namespace Game::Scripts::Runtime::ColorSchemes
