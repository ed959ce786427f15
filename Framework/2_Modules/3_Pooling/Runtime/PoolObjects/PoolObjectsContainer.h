#pragma once

#include <vector>

#include "Engine/Core/Asset.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObject.h"

namespace Tavrin::Pooling::Runtime {

// A group of pool definitions that the "Pooling" settings build together.
class PoolObjectsContainer : public Engine::Asset {
public:
    static constexpr const char* MenuPath = "Tavrin/Pooling/";
    static constexpr const char* FileName = "PoolObjectsContainer";

    // Builds every definition in order; a missing entry stops at it.
    void Init();

    const std::vector<PoolObject<>*>& PoolObjects() const { return _poolObjects; }
    std::vector<PoolObject<>*>& PoolObjects() { return _poolObjects; }

    static void Reflect(Engine::TypeBuilder<PoolObjectsContainer>& type);

private:
    /// The definitions, built in this order.
    std::vector<PoolObject<>*> _poolObjects;
};

} // namespace Tavrin::Pooling::Runtime
