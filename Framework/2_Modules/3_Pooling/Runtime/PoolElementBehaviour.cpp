/*
 * Registers the component base of pooled elements and passes a return request to the owning pool.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Pooling::Runtime {

ENGINE_REFLECT(PoolElementBehaviour) {
    type.Name("Tavrin.Pooling.Runtime.PoolElementBehaviour")
        .Module("Tavrin.Pooling.Runtime")
        .Base<Engine::Component>();
}

// Derived destructors call this one, so it needs a body although it is pure virtual.
PoolElementBehaviour::~PoolElementBehaviour() = default;

void PoolElementBehaviour::ReturnToPool() {
    if (m_pool) {
        m_pool->Release(this);
    }
}

} // namespace Tavrin::Pooling::Runtime
