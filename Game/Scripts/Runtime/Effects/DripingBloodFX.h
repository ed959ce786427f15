#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Effects {

// Blood drips that leave splatters lying flat on what they hit: each drip that lands turns one of
// the newest splatters to the surface.
class DripingBloodFX : public Engine::Component, public Engine::IParticleCollisionListener {
public:
    void OnCreate() override;
    void OnParticleCollision(Engine::ParticleSystem& system, Engine::SceneObject& other) override;

    static void Reflect(Engine::TypeBuilder<DripingBloodFX>& type);

private:
    Engine::Ref<Engine::ParticleSystem> _drips;
    Engine::Ref<Engine::ParticleSystem> _splatters;
    int _maxParticles = 50;

    // Made once: a collision allocates nothing.
    std::vector<Engine::Particle> m_particles;
    std::vector<Engine::ParticleCollisionEvent> m_events;
};

} // namespace Game::Scripts::Runtime::Effects
