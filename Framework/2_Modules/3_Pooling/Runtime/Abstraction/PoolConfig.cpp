/*
 * Registers the pool configuration and its four settings with reflection. A setting added to the
 * struct needs its own Field line here before reflection knows about it.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/PoolConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Pooling::Runtime {

void PoolConfig::Reflect(Engine::TypeBuilder<PoolConfig>& type) {
    type.Name("Tavrin.Pooling.Runtime.PoolConfig")
        .Module("Tavrin.Pooling.Runtime")
        .Field("defaultCapacity", &PoolConfig::defaultCapacity)
        .Field("maxSize", &PoolConfig::maxSize)
        .Field("collectionCheck", &PoolConfig::collectionCheck)
        .Field("abstractionSupport", &PoolConfig::abstractionSupport);
}

ENGINE_REFLECT_MEMBER(PoolConfig);

} // namespace Tavrin::Pooling::Runtime
