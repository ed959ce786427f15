/*
 * Registers the collider drawing settings and their mode enum with the reflection system, and
 * holds no drawing code.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Utils/ColliderFiller.h"

namespace Tavrin::Components::Runtime {

ENGINE_REFLECT(ColliderFiller::DrawType) {
    // The type and value names are string literals, so renaming the C++ identifiers does not
    // change them; a new mode needs its own Value line here.
    type.Name("Tavrin.Components.Runtime.ColliderFiller.DrawType")
        .Module("Tavrin.Components.Runtime")
        .Value("DontDraw", ColliderFiller::DrawType::DontDraw)
        .Value("Always", ColliderFiller::DrawType::Always)
        .Value("OnlyWhenSelected", ColliderFiller::DrawType::OnlyWhenSelected);
}

void ColliderFiller::Reflect(Engine::TypeBuilder<ColliderFiller>& type) {
    type.Name("Tavrin.Components.Runtime.ColliderFiller")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Field("colliders", &ColliderFiller::colliders)
        .Field("color", &ColliderFiller::color)
        .Field("drawType", &ColliderFiller::drawType);
}
ENGINE_REFLECT_MEMBER(ColliderFiller);

} // namespace Tavrin::Components::Runtime
