#pragma once

namespace Tavrin::Pooling::Runtime {

// An element that can hand itself back to its pool.
class IReturnablePoolElement {
public:
    virtual ~IReturnablePoolElement() = default;
    virtual void ReturnToPool() = 0;
};

} // namespace Tavrin::Pooling::Runtime
