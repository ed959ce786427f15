/*
 * Writes a set of bound bools while a pointer is held and their opposites once it is not.
 * OnPointer reduces each event to held or not held, and Hold applies that to every entry.
 */
#include "Game/Scripts/Runtime/UI/Widgets/MVVMHoldToggle.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::UI {

ENGINE_REFLECT(MVVMHoldToggle::HoldState) {
    type.Name("Game.Scripts.Runtime.UI.MVVMHoldToggle.HoldState")
        .Field("_property", &MVVMHoldToggle::HoldState::_property)
        .Field("_target", &MVVMHoldToggle::HoldState::_target);
}

void MVVMHoldToggle::Reflect(Engine::TypeBuilder<MVVMHoldToggle>& type) {
    type.Name("Game.Scripts.Runtime.UI.MVVMHoldToggle")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_properties", &MVVMHoldToggle::_properties);
}
ENGINE_REFLECT_MEMBER(MVVMHoldToggle);

void MVVMHoldToggle::OnPointer(Engine::PointerEventType type, Engine::PointerEventData&) {
    // Any event type other than Down that reaches this counts as a release.
    Hold(type == Engine::PointerEventType::Down);
}

void MVVMHoldToggle::Hold(bool held) {
    for (HoldState& state : _properties) {
        if (state._property.HasReference()) {
            // With _target false, holding writes false and releasing writes true; the value from
            // before the press is not restored.
            state._property.SetValue(held ? state._target : !state._target);
        }
    }
}

} // namespace Game::Scripts::Runtime::UI
