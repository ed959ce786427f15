/*
 * Returns a particle effect to its pool through the system's stop callback, which OnCreate
 * switches on when the object has a particle system.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Pooling::Runtime {

ENGINE_REFLECT(PoolableParticle) {
    type.Name("Tavrin.Pooling.Runtime.PoolableParticle")
        .Module("Tavrin.Pooling.Runtime")
        .Base<PoolElementBehaviour>();
}

void PoolableParticle::OnCreate() {
    _particleSystem.Reset(GetComponent<Engine::ParticleSystem>());
    if (Engine::ParticleSystem* system = _particleSystem.Get()) {
        system->stopAction = Engine::ParticleStopAction::Callback;
    }
}

void PoolableParticle::OnParticleSystemStopped(Engine::ParticleSystem& /*system*/) {
    // A stop reported after a release finds the flag set, so the element is not returned twice.
    if (!_released) {
        ReturnToPool();
    }
}

} // namespace Tavrin::Pooling::Runtime
