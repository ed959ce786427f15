/*
 * Copies the reflected _isEnable flag into the input system in OnCreate. SetIsEnable changes just
 * the field, so a call after creation leaves the input system as it was.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Adjusters/MultiTouchAdjuster.h"

#include "Engine/Input/InputSystem.h"

namespace Tavrin::Components::Runtime {

void MultiTouchAdjuster::Reflect(Engine::TypeBuilder<MultiTouchAdjuster>& type) {
    type.Name("Tavrin.Components.Runtime.MultiTouchAdjuster")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Field("_isEnable", &MultiTouchAdjuster::_isEnable);
}
ENGINE_REFLECT_MEMBER(MultiTouchAdjuster);

void MultiTouchAdjuster::OnCreate() {
    Engine::Input::SetMultiTouchEnabled(_isEnable);
}

} // namespace Tavrin::Components::Runtime
