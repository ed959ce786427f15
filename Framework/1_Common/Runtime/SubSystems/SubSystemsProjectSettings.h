#pragma once

#include <vector>

#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystem.h"

namespace Tavrin::Common::Runtime {

// The sub-systems of the build, in the order they start.
class SubSystemsProjectSettings
    : public ProjectSettings::Runtime::ProjectSettingsAsset<SubSystemsProjectSettings> {
public:
    static constexpr ProjectSettings::Runtime::ProjectSettingsAttribute Attribute{"SubSystems"};

    const std::vector<SubSystem*>& SubSystems() const { return _subSystems; }
    std::vector<SubSystem*>& SubSystems() { return _subSystems; }
    auto begin() const { return _subSystems.begin(); }
    auto end() const { return _subSystems.end(); }

    static void Reflect(Engine::TypeBuilder<SubSystemsProjectSettings>& type);

private:
    /// Sub-systems in start order; a null entry stops the start-up.
    std::vector<SubSystem*> _subSystems;
};

} // namespace Tavrin::Common::Runtime
