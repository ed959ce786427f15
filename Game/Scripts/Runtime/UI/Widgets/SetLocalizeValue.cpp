/*
 * Writes an int property into a named localisation parameter, once on enable and again on each
 * change of the property until disable.
 */
#include "Game/Scripts/Runtime/UI/Widgets/SetLocalizeValue.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/Localization/LocalizationParamsManager.h"

void SetLocalizeValue::Reflect(Engine::TypeBuilder<SetLocalizeValue>& type) {
    type.Name("SetLocalizeValue")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_localizationParamsManager", &SetLocalizeValue::_localizationParamsManager)
        .Field("_paramName", &SetLocalizeValue::_paramName)
        .Field("_paramValue", &SetLocalizeValue::_paramValue);
}
ENGINE_REFLECT_MEMBER(SetLocalizeValue);

// Nothing is written here; the new manager and name are used from the next Apply on.
void SetLocalizeValue::Set(Sdk::Localization::LocalizationParamsManager* manager, std::string paramName) {
    _localizationParamsManager.Reset(manager);
    _paramName = std::move(paramName);
}

void SetLocalizeValue::OnEnable() {
    m_changed = _paramValue.VoidValueChanged().Connect<&SetLocalizeValue::Apply>(this);
    // Covers changes made while disconnected.
    Apply();
}

void SetLocalizeValue::Apply() {
    if (Sdk::Localization::LocalizationParamsManager* manager = _localizationParamsManager.Get()) {
        // The text is plain decimal without digit grouping: 1500 becomes "1500" and -5 becomes
        // "-5".
        manager->SetParameterValue(_paramName, std::to_string(_paramValue.Value()), true);
    }
}
