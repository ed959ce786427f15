/*
 * Passes the reflected targetFramerate to the platform unchanged, once, in OnCreate. The field
 * must hold its value by then; a later write does not reach the platform through this component.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Adjusters/FramerateAdjuster.h"

#include "Engine/Platform/Platform.h"

namespace Tavrin::Components::Runtime {

void FramerateAdjuster::Reflect(Engine::TypeBuilder<FramerateAdjuster>& type) {
    type.Name("Tavrin.Components.Runtime.FramerateAdjuster")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Field("targetFramerate", &FramerateAdjuster::targetFramerate);
}
ENGINE_REFLECT_MEMBER(FramerateAdjuster);

void FramerateAdjuster::OnCreate() {
    Engine::Platform::SetTargetFrameRate(targetFramerate);
}

} // namespace Tavrin::Components::Runtime
