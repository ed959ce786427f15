/*
 * Drives the look of one target from a bound int. Enabling connects to the value's change event
 * and applies the current value; each later change arrives with its new value and goes through the
 * same Apply. Disabling only cuts the connection, so changes missed meanwhile are caught up by the
 * next OnEnable.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideIfValue.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Game/Scripts/Runtime/UI/Rules/RuleLook.h"

namespace Game::Scripts::Runtime::UI {

void HideIfValue::Reflect(Engine::TypeBuilder<HideIfValue>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfValue")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_ignoreInEditor", &HideIfValue::_ignoreInEditor)
        .Field("_operation", &HideIfValue::_operation)
        .Field("_mode", &HideIfValue::_mode)
        .Field("_targetValue", &HideIfValue::_targetValue)
        .Field("_value", &HideIfValue::_value)
        .Field("_invert", &HideIfValue::_invert)
        .Field("_canvasGroup", &HideIfValue::_canvasGroup)
        .Field("_targetObject", &HideIfValue::_targetObject);
}
ENGINE_REFLECT_MEMBER(HideIfValue);

void HideIfValue::OnEnable() {
    // The new value comes with the change: no read through the reference per change.
    m_changed = _value.ValueChanged().Connect<&HideIfValue::OnValueChanged>(this);
    // Sets the look from the present value, without waiting for a first change.
    Apply(_value.Value());
}

void HideIfValue::OnDisable() {
    m_changed.Disconnect();
}

void HideIfValue::OnValueChanged(const int&, const int& value) {
    Apply(value);
}

void HideIfValue::Apply(int value) {
    // With the defaults (LowerEquals, target 0, no invert) a value of 0 compares true and hides,
    // while 1 compares false and shows; invert swaps the two.
    const bool visible = Visible(_operation, value, _targetValue, _invert);
    if (_mode == HideMode::CanvasGroup) {
        RuleLook::Show(_canvasGroup.Get(), visible);
    } else if (_mode == HideMode::SetActive) {
        // Only the target belonging to the mode is touched, even when both are assigned.
        RuleLook::Show(_targetObject.Get(), visible);
    }
}

} // namespace Game::Scripts::Runtime::UI
