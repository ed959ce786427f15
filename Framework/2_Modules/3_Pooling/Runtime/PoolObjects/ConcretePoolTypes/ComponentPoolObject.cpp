/*
 * Registers the plain component pool definition; its prefab and configuration fields come from the
 * PoolObject base.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/ConcretePoolTypes/ComponentPoolObject.h"

namespace Tavrin::Pooling::Runtime {

ENGINE_REFLECT(ComponentPoolObject) {
    type.Name("Tavrin.Pooling.Runtime.ComponentPoolObject")
        .Module("Tavrin.Pooling.Runtime")
        .Base<PoolObject<Engine::Component>>();
}

} // namespace Tavrin::Pooling::Runtime
