#pragma once

namespace Tavrin::Pooling::Runtime {

class IPool;

// An element that wants to hear about its life in a pool. Pools call these only when their config
// has abstractionSupport on.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;
    virtual IPool* Pool() const = 0;
    virtual void SetPool(IPool* pool) = 0;
    virtual void OnCreateInPool() = 0;
    virtual void OnGetInPool() = 0;
    virtual void OnReleaseInPool() = 0;
    virtual void OnDestroyInPool() = 0;
};

} // namespace Tavrin::Pooling::Runtime
