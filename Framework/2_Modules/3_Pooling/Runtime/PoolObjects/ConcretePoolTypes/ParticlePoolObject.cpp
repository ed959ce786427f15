/*
 * Registers the particle pool definition; building, getting and releasing elements are all
 * inherited from PoolObject.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/ConcretePoolTypes/ParticlePoolObject.h"

namespace Tavrin::Pooling::Runtime {

ENGINE_REFLECT(ParticlePoolObject) {
    type.Name("Tavrin.Pooling.Runtime.ParticlePoolObject")
        .Module("Tavrin.Pooling.Runtime")
        .Base<PoolObject<PoolableParticle>>();
}

} // namespace Tavrin::Pooling::Runtime
