/*
 * Keeps a set of model values in step with a group key held in the model. A key change, from
 * SetKey or elsewhere, reaches OnAbValueChanged, which applies the matching values and then raises
 * onAbChanged. An unknown or null key is replaced by the default key, so the values are then
 * applied by a nested pass through the same listener.
 */
#include "Game/Scripts/Integrations/ABTests/Group/AbGroup.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Game::Scripts::Integrations::NEW {

using Tavrin::MVVM::Runtime::NullableString;

void AbGroup::Reflect(Engine::TypeBuilder<AbGroup>& type) {
    type.Name("Game.Scripts.Integrations.NEW.AbGroup")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_ab", &AbGroup::_ab)
        .Field("_defaults", &AbGroup::_defaults)
        .Field("_variables", &AbGroup::_variables);
}
ENGINE_REFLECT_MEMBER(AbGroup);

std::string AbGroup::AbName() const {
    const auto* member = _ab.Member();
    return member ? member->GUID() : std::string();
}

std::string AbGroup::AbValue() const {
    return _ab.Value().value_or(std::string());
}

std::vector<std::string> AbGroup::GetKeys() const {
    std::vector<std::string> keys{DefaultKey};
    for (const auto& container : _variables) {
        keys.push_back(container.Key);
    }
    return keys;
}

// Only writes the key; applying the values is left to the change listener. An equal key is not
// written again.
void AbGroup::SetKey(const std::string& key) {
    if (_ab.Value() != NullableString(key)) {
        _ab.SetValue(key);
    }
}

void AbGroup::OnCreate() {
    if (!_ab.HasReference()) {
        Engine::Log::ErrorF("AbGroup ({0}): no group key property", Owner().Name());
        return;
    }
    // Must come before the first update: when that update replaces an unknown starting key, only
    // this listener applies the defaults.
    _ab.ValueChanged().Subscribe<&AbGroup::OnAbValueChanged>(this);
    _subscribed = true;
    UpdateABTestParams();
}

void AbGroup::OnDestroy() {
    if (_subscribed && _ab.HasReference()) {
        _ab.ValueChanged().Unsubscribe<&AbGroup::OnAbValueChanged>(this);
    }
    _subscribed = false;
}

// Returns false when the key was replaced. For an unknown key "x", the nested change raises
// onAbChanged with "default", and the outer call then raises nothing for "x".
bool AbGroup::UpdateABTestParams() {
    const NullableString key = _ab.Value();
    if (key == NullableString(DefaultKey)) {
        for (const auto& entry : _defaults) {
            ApplyEntry(entry.get());
        }
        return true;
    }
    const auto container = std::find_if(_variables.begin(), _variables.end(),
                                        [&](const AbGroupEntriesContainer& c) { return key == c.Key; });
    if (container == _variables.end()) {
        // Applies the defaults through the change listener.
        _ab.SetValue(std::string(DefaultKey));
        return false;
    }
    for (const auto& entry : _defaults) {
        if (!entry) {
            continue;
        }
        const std::string guid = entry->GUID();
        // Skipping overridden defaults spares the property's listeners a passing default value
        // just before the variant's own.
        const bool overridden =
            std::any_of(container->Values.begin(), container->Values.end(),
                        [&](const auto& value) { return value && value->GUID() == guid; });
        if (!overridden) {
            ApplyEntry(entry.get());
        }
    }
    container->Apply();
    return true;
}

void AbGroup::OnAbValueChanged(const NullableString& /*oldValue*/, const NullableString& newValue) {
    if (UpdateABTestParams()) {
        onAbChanged.Raise(newValue.value_or(std::string()));
    }
}

} // namespace Game::Scripts::Integrations::NEW
