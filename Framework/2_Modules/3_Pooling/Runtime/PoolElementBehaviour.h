#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/IPool.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/IPoolElement.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Abstraction/IReturnablePoolElement.h"

namespace Tavrin::Pooling::Runtime {

// Base of pooled scene components: hears the pool's element callbacks and can hand itself back.
class PoolElementBehaviour : public Engine::Component, public IPoolElement, public IReturnablePoolElement {
public:
    // Only derived elements exist.
    ~PoolElementBehaviour() override = 0;

    IPool* Pool() const override { return m_pool; }
    void SetPool(IPool* pool) override { m_pool = pool; }
    void OnCreateInPool() override {}
    void OnGetInPool() override {}
    void OnReleaseInPool() override {}
    void OnDestroyInPool() override {}
    // Back to the pool that made it; nothing for an element no pool made.
    void ReturnToPool() override;

private:
    IPool* m_pool = nullptr;
};

} // namespace Tavrin::Pooling::Runtime
