#pragma once

#include <vector>

#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectsContainer.h"

namespace Tavrin::Pooling::Runtime {

// The pools of the build: every definition of these containers is built before the first scene.
class PoolingProjectSettings : public ProjectSettings::Runtime::ProjectSettingsAsset<PoolingProjectSettings> {
public:
    static constexpr ProjectSettings::Runtime::ProjectSettingsAttribute Attribute{"Pooling"};

    const std::vector<PoolObjectsContainer*>& Containers() const { return _containers; }
    std::vector<PoolObjectsContainer*>& Containers() { return _containers; }

    // Builds the pools of every container in order; a missing container stops at it.
    static void BuildPools();

    static void Reflect(Engine::TypeBuilder<PoolingProjectSettings>& type);

private:
    /// Containers whose pools are built, in this order.
    std::vector<PoolObjectsContainer*> _containers;
};

} // namespace Tavrin::Pooling::Runtime
