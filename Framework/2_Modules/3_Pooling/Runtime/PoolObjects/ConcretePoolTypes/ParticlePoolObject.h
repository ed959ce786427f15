#pragma once

#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObject.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"

namespace Tavrin::Pooling::Runtime {

// A pool definition of particle effects that return themselves.
class ParticlePoolObject : public PoolObject<PoolableParticle> {};

} // namespace Tavrin::Pooling::Runtime
