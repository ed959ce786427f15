/*
 * Registers the camera component and exposes its two private transform references to reflection as
 * "follow" and "lookAt", names that differ from the members' own.
 */
#include "Sdk/Presentation/VirtualCamera.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Presentation {

void VirtualCamera::Reflect(Engine::TypeBuilder<VirtualCamera>& type) {
    type.Name("Sdk.Presentation.VirtualCamera")
        .Module("Sdk.Presentation")
        .Base<Engine::Component>()
        .Field("follow", &VirtualCamera::m_follow)
        .Field("lookAt", &VirtualCamera::m_lookAt);
}
ENGINE_REFLECT_MEMBER(VirtualCamera);

} // namespace Sdk::Presentation
