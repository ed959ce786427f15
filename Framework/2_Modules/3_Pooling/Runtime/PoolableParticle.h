#pragma once

#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"

namespace Tavrin::Pooling::Runtime {

// A pooled particle effect that goes back to its pool when the effect has stopped, unless it was
// released before.
class PoolableParticle : public PoolElementBehaviour, public Engine::IParticleStopListener {
public:
    Engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }

    void OnCreate() override;
    void OnGetInPool() override { _released = false; }
    void OnReleaseInPool() override { _released = true; }
    void OnParticleSystemStopped(Engine::ParticleSystem& system) override;

private:
    bool _released = false;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

} // namespace Tavrin::Pooling::Runtime
