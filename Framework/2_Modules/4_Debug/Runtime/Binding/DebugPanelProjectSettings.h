#pragma once

#include <vector>

#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"
#include "Framework/2_Modules/4_Debug/Runtime/Binding/SerializableMethodInfo.h"

namespace Tavrin::Core::Runtime::Debugging::Binding {

// The "DebugPanel" project settings: the static methods marked as debug buttons.
class DebugPanelProjectSettings
    : public ProjectSettings::Runtime::ProjectSettingsAsset<DebugPanelProjectSettings> {
public:
    static constexpr ProjectSettings::Runtime::ProjectSettingsAttribute Attribute{"DebugPanel"};

    const std::vector<SerializableMethodInfo>& StaticBindedMethods() const { return _staticBindedMethods; }
    void SetStaticBindedMethods(std::vector<SerializableMethodInfo> methods) {
        _staticBindedMethods = std::move(methods);
    }

    static void Reflect(Engine::TypeBuilder<DebugPanelProjectSettings>& type);

protected:
    // The start-up hook runs before content is read, so the cache is built again from these.
    void OnLoad() override;

private:
    std::vector<SerializableMethodInfo> _staticBindedMethods;
};

} // namespace Tavrin::Core::Runtime::Debugging::Binding
