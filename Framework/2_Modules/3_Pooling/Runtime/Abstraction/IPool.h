#pragma once

namespace Tavrin::Pooling::Runtime {

class IPoolElement;

// What an element needs of the pool that made it: a way back in.
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Release(IPoolElement* element) = 0;
};

} // namespace Tavrin::Pooling::Runtime
