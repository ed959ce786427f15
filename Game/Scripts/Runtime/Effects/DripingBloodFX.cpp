/*
 * Turns splatter particles to the surfaces that drips hit. OnCreate sizes two buffers, and each
 * collision reads the events and the newest splatters into them, changes the rotations and writes
 * the particles back.
 */
#include "Game/Scripts/Runtime/Effects/DripingBloodFX.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Effects {

void DripingBloodFX::Reflect(Engine::TypeBuilder<DripingBloodFX>& type) {
    type.Name("Game.Scripts.Runtime.Effects.DripingBloodFX")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_drips", &DripingBloodFX::_drips)
        .Field("_splatters", &DripingBloodFX::_splatters)
        .Field("_maxParticles", &DripingBloodFX::_maxParticles);
}
ENGINE_REFLECT_MEMBER(DripingBloodFX);

void DripingBloodFX::OnCreate() {
    // A negative setting would become a huge size in the cast, so it is raised to 0; empty buffers
    // then make each collision return early.
    const auto size = static_cast<std::size_t>(std::max(_maxParticles, 0));
    m_particles.resize(size);
    m_events.resize(size);
}

void DripingBloodFX::OnParticleCollision(Engine::ParticleSystem& system, Engine::SceneObject& other) {
    Engine::ParticleSystem* splatters = _splatters.Get();
    if (&system != _drips.Get() || !splatters) {
        return;
    }
    const int events = system.GetCollisionEvents(other, std::span(m_events));
    // The buffer holds the newest live splatters; every index below stays inside both it and them.
    const int live = splatters->ParticleCount();
    // With 80 live splatters and a buffer of 50, offset is 30 and particles 30 to 79 are read.
    const int offset = std::max(0, live - static_cast<int>(m_particles.size()));
    const int count = splatters->GetParticles(std::span(m_particles), offset);
    const int turned = std::min(events, count);
    if (turned == 0) {
        return;
    }
    // The hit normals are brought into the splatter system's own frame before they are stored.
    const Engine::Quaternion toLocal = glm::inverse(splatters->GetTransform().Rotation());
    for (int i = 0; i < turned; ++i) {
        // Pairs events with splatters from the end of the buffer: with 50 read and 3 events, slots
        // 49, 48 and 47 are changed.
        m_particles[static_cast<std::size_t>(count - 1 - i)].rotation3D =
            toLocal * m_events[static_cast<std::size_t>(i)].normal;
    }
    // Must use the offset of the read, or the particles would land in other slots.
    splatters->SetParticles(
        std::span<const Engine::Particle>(m_particles.data(), static_cast<std::size_t>(count)), offset);
}

} // namespace Game::Scripts::Runtime::Effects
