/*
 * Steps the registered particle systems and then the trails once per late update, and computes how
 * much of a surface shows through fog. Both lists hold plain pointers, so an object has to be
 * unregistered before it goes away.
 */
#include "Engine/Rendering/RenderingSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Engine {

ENGINE_REFLECT(FogMode) {
    type.Name("Engine.FogMode")
        .Value("Linear", FogMode::Linear)
        .Value("Exponential", FogMode::Exponential)
        .Value("ExponentialSquared", FogMode::ExponentialSquared);
}

void RenderingSystem::Register(ParticleSystem* p) {
    // A second entry would make the system simulate twice in a frame.
    if (std::find(m_particles.begin(), m_particles.end(), p) == m_particles.end()) {
        m_particles.push_back(p);
    }
}
void RenderingSystem::Unregister(ParticleSystem* p) {
    std::erase(m_particles, p);
}
void RenderingSystem::Register(TrailRenderer* t) {
    if (std::find(m_trails.begin(), m_trails.end(), t) == m_trails.end()) {
        m_trails.push_back(t);
    }
}
void RenderingSystem::Unregister(TrailRenderer* t) {
    std::erase(m_trails, t);
}

void RenderingSystem::OnAfterLateUpdate() {
    // Iterates over a copy because a step may register or unregister systems. The search skips
    // those removed meanwhile, comparing addresses without touching the object; new ones wait for
    // the next pass.
    auto particles = m_particles;
    for (ParticleSystem* p : particles) {
        if (std::find(m_particles.begin(), m_particles.end(), p) != m_particles.end()) {
            p->Simulate(p->useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        }
    }
    auto trails = m_trails;
    for (TrailRenderer* t : trails) {
        if (std::find(m_trails.begin(), m_trails.end(), t) != m_trails.end()) {
            t->Advance(Time::Delta());
        }
    }
}

float RenderSettings::FogVisibility(float distance) {
    const RenderSettingsState& s = Get();
    if (!s.fog) {
        return 1;
    }
    float f = 1;
    switch (s.fogMode) {
    case FogMode::Linear:
        // 75 units into fog from 0 to 300 leaves 225 / 300 = 0.75. When the end is not beyond the
        // start, a hard step at the end distance avoids dividing by zero.
        f = s.fogEndDistance > s.fogStartDistance
                ? (s.fogEndDistance - distance) / (s.fogEndDistance - s.fogStartDistance)
                : (distance < s.fogEndDistance ? 1.0f : 0.0f);
        break;
    case FogMode::Exponential:
        f = std::exp(-s.fogDensity * distance);
        break;
    case FogMode::ExponentialSquared:
        f = std::exp(-(s.fogDensity * distance) * (s.fogDensity * distance));
        break;
    }
    // Linear fog leaves the range outside its two distances: from 100 to 300, a distance of 50
    // gives 1.25, cut to 1.
    return std::clamp(f, 0.0f, 1.0f);
}

} // namespace Engine
