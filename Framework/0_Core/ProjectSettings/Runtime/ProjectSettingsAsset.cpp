/*
 * Registers the common settings base with the reflection system, under a fixed name and module, as
 * an Engine::Asset.
 */
#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::ProjectSettings::Runtime {

ENGINE_REFLECT(ProjectSettingsAsset<>) {
    type.Name("Tavrin.ProjectSettings.Runtime.ProjectSettingsAsset")
        .Module("Tavrin.ProjectSettings.Runtime")
        .Base<Engine::Asset>();
}

} // namespace Tavrin::ProjectSettings::Runtime
