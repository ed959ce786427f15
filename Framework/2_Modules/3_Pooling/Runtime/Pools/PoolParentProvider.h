#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Tavrin::Pooling::Runtime {

// The persistent "pools_v2" object under which every pool keeps its elements.
class PoolParentProvider {
public:
    // "pools_v2", made on first use in the running runtime and kept across scene loads.
    static Engine::Transform& BaseParent();
    // A new object named name + "_pool" under "pools_v2"; every call makes another.
    static Engine::Transform* GetParent(const std::string& name);
    // Moves the transform under "pools_v2".
    static void RegisterParent(Engine::Transform* parent);

    static constexpr const char* BaseParentName = "pools_v2";
    static constexpr const char* ParentSuffix = "_pool";
};

} // namespace Tavrin::Pooling::Runtime
