/*
 * Turns one bool into the visibility of a list of targets. OnEnable connects to the value's
 * changes and applies the current one, and each later change goes through the same Apply. The
 * setters only store, so a new mode, inversion or target list shows at the next change or enable.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideIfBoolValue.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Game/Scripts/Runtime/UI/Rules/RuleLook.h"

namespace Game::Scripts::Runtime::UI {

void HideIfBoolValue::Reflect(Engine::TypeBuilder<HideIfBoolValue>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfBoolValue")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_mode", &HideIfBoolValue::_mode)
        .Field("_value", &HideIfBoolValue::_value)
        .Field("_invert", &HideIfBoolValue::_invert)
        .Field("_canvasGroups", &HideIfBoolValue::_canvasGroups)
        .Field("_targetObjects", &HideIfBoolValue::_targetObjects);
}
ENGINE_REFLECT_MEMBER(HideIfBoolValue);

void HideIfBoolValue::SetCanvasGroups(const std::vector<Engine::CanvasGroup*>& groups) {
    _canvasGroups.assign(groups.begin(), groups.end());
}

void HideIfBoolValue::SetTargetObjects(const std::vector<Engine::SceneObject*>& objects) {
    _targetObjects.assign(objects.begin(), objects.end());
}

void HideIfBoolValue::OnEnable() {
    m_changed = _value.ValueChanged().Connect<&HideIfBoolValue::OnValueChanged>(this);
    // The value may have changed while nothing was connected, so the look is brought up to date
    // here.
    Apply(_value.Value());
}

void HideIfBoolValue::OnDisable() {
    m_changed.Disconnect();
}

void HideIfBoolValue::OnValueChanged(const bool&, const bool& value) {
    Apply(value);
}

void HideIfBoolValue::Apply(bool value) {
    // Visible when the value equals the inversion flag: true with false hides, true with true
    // shows.
    const bool visible = !(value != _invert);
    // Only the list that belongs to the mode is touched; the targets in the other keep their look.
    if (_mode == HideMode::CanvasGroup) {
        for (const Engine::Ref<Engine::CanvasGroup>& group : _canvasGroups) {
            RuleLook::Show(group.Get(), visible);
        }
    } else if (_mode == HideMode::SetActive) {
        for (const Engine::Ref<Engine::SceneObject>& object : _targetObjects) {
            RuleLook::Show(object.Get(), visible);
        }
    }
}

} // namespace Game::Scripts::Runtime::UI
