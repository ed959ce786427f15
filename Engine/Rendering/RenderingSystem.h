#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

class Material;
class ParticleSystem;
class TrailRenderer;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide drawing settings.
struct RenderSettingsState {
    /// Fog on.
    bool fog = false;
    /// Fog colour.
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// How fog thickens with distance.
    FogMode fogMode = FogMode::ExponentialSquared;
    /// Density of the exponential modes.
    float fogDensity = 0.01f;
    /// Start and end distances of linear fog.
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    /// Ambient light colour and intensity.
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    float ambientIntensity = 1;
    /// Sky material; null for none.
    Material* skybox = nullptr;
};

// Steps particle systems and trails after the late update and holds the render settings.
class RenderingSystem : public EngineSystem {
public:
    void OnAfterLateUpdate() override;

    RenderSettingsState& Settings() { return m_settings; }
    void Register(ParticleSystem* p);
    void Unregister(ParticleSystem* p);
    void Register(TrailRenderer* t);
    void Unregister(TrailRenderer* t);

private:
    RenderSettingsState m_settings;
    std::vector<ParticleSystem*> m_particles;
    std::vector<TrailRenderer*> m_trails;
};

// The running runtime's render settings.
class RenderSettings {
public:
    static RenderSettingsState& Get() { return Runtime::Current().System<RenderingSystem>().Settings(); }
    // Fraction of a surface's colour left at a distance (1 without fog).
    static float FogVisibility(float distance);
};

} // namespace Engine
