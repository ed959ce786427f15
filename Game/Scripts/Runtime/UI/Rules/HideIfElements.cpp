/*
 * Connects the two kinds of element to the values they watch, turning a change into an update
 * request that carries no value. The rule then asks HideState, which reads the values again.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideIfElements.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::UI {

void HideIfConstructor::HideIfBool::Reflect(Engine::TypeBuilder<HideIfBool>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.HideIfBool")
        .Base<HideIfElement>()
        .Field("_value", &HideIfBool::_value)
        .Field("_invert", &HideIfBool::_invert);
}
ENGINE_REFLECT_MEMBER(HideIfConstructor::HideIfBool);

void HideIfConstructor::HideIfBool::Subscribe() {
    m_changed = _value.VoidValueChanged().Connect(this, [this] { OnUpdateRequest(); });
}

void HideIfConstructor::HideIfValue::Reflect(Engine::TypeBuilder<HideIfValue>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.HideIfValue")
        .Base<HideIfElement>()
        .Field("_operation", &HideIfValue::_operation)
        .Field("_targetValue", &HideIfValue::_targetValue)
        .Field("_value", &HideIfValue::_value)
        .Field("_invert", &HideIfValue::_invert);
}
ENGINE_REFLECT_MEMBER(HideIfConstructor::HideIfValue);

// Clears first because the connections are added up, and a second subscribe would otherwise
// request each update twice.
void HideIfConstructor::HideIfValue::Subscribe() {
    m_changed.Clear();
    m_changed += _value.VoidValueChanged().Connect(this, [this] { OnUpdateRequest(); });
    // A constant target has no changes to follow. The mode is checked only here, so a target
    // switched to a property later is followed from the next subscribe.
    if (_targetValue.InPropertyMode()) {
        m_changed += _targetValue.VoidValueChanged().Connect(this, [this] { OnUpdateRequest(); });
    }
}

} // namespace Game::Scripts::Runtime::UI
