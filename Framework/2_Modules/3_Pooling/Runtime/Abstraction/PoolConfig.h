#pragma once

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Pooling::Runtime {

// How a pool keeps its free elements; stored in pool definitions.
struct PoolConfig {
    /// Room reserved up front for free elements.
    int defaultCapacity = 10;
    /// Most free elements kept; one released beyond it is destroyed.
    int maxSize = 10000;
    /// Releasing an element that is already free is an error.
    bool collectionCheck = true;
    /// Elements that implement IPoolElement get the pool's element callbacks.
    bool abstractionSupport = true;

    constexpr PoolConfig() = default;
    constexpr PoolConfig(int defaultCapacity_, int maxSize_, bool collectionCheck_, bool abstractionSupport_)
        : defaultCapacity(defaultCapacity_), maxSize(maxSize_), collectionCheck(collectionCheck_),
          abstractionSupport(abstractionSupport_) {}

    static constexpr PoolConfig Default() { return PoolConfig(10, 10000, true, true); }

    friend bool operator==(const PoolConfig&, const PoolConfig&) = default;

    static void Reflect(Engine::TypeBuilder<PoolConfig>& type);
};

} // namespace Tavrin::Pooling::Runtime
