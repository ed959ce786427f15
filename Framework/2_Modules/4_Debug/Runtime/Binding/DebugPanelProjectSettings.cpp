/*
 * Registers the debug panel's settings asset and its method entries with the reflection system,
 * and rebuilds the button cache once the asset has loaded. SerializableMethodInfo is reflected too
 * because it is the element type of the stored list.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelProjectSettings.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelStaticBinder.h"

namespace Tavrin::Core::Runtime::Debugging::Binding {

void SerializableMethodInfo::Reflect(Engine::TypeBuilder<SerializableMethodInfo>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.Binding.SerializableMethodInfo")
        .Field("assembly", &SerializableMethodInfo::assembly)
        .Field("type", &SerializableMethodInfo::type)
        .Field("method", &SerializableMethodInfo::method);
}
ENGINE_REFLECT_MEMBER(SerializableMethodInfo);

void DebugPanelProjectSettings::Reflect(Engine::TypeBuilder<DebugPanelProjectSettings>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.Binding.DebugPanelProjectSettings")
        .Module("Tavrin.Core.Runtime")
        .Base<ProjectSettings::Runtime::ProjectSettingsAsset<>>()
        .Field("_staticBindedMethods", &DebugPanelProjectSettings::_staticBindedMethods);
}
ENGINE_REFLECT_MEMBER(DebugPanelProjectSettings);

// Init_Build fetches the settings through Get() rather than from this object. Running it after the
// start-up pass is harmless, since Cache clears the old entries first.
void DebugPanelProjectSettings::OnLoad() {
    DebugPanelStaticBinder::Init_Build();
}

} // namespace Tavrin::Core::Runtime::Debugging::Binding
