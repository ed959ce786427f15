/*
 * Applies modifiers to a base value and caches the result until something changes. Adding or
 * removing goes through Changed(), which drops the cache and tells the subscribers; reading goes
 * through Value(), which recalculates if needed. The modifiers are dereferenced without a test, so
 * none may be null.
 */
#include "Framework/1_Common/Tools/Runtime/Other/Stats/Stat.h"

#include <algorithm>

#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Tavrin::Common::Runtime {

Stat::Stat(float baseValue_, std::span<const ModifierPtr> modifiers)
    : baseValue(baseValue_), _statModifiers(modifiers.begin(), modifiers.end()), _lastBaseValue(baseValue_) {}

float Stat::Value() const {
    // baseValue is public and can be set without a call, so it is compared with the last one used.
    // Such a write raises no event.
    if (_isDirty || baseValue != _lastBaseValue) {
        _lastBaseValue = baseValue;
        _value = CalculateFinalValue();
        _isDirty = false;
    }
    return _value;
}

const Stat::ModifierPtr& Stat::AddModifier(const ModifierPtr& modifier) {
    _statModifiers.push_back(modifier);
    Changed();
    return modifier;
}

bool Stat::RemoveModifier(const ModifierPtr& modifier) {
    // A modifier added twice counts twice; this takes out the first one found.
    auto it = std::find(_statModifiers.begin(), _statModifiers.end(), modifier);
    if (it == _statModifiers.end()) {
        return false;
    }
    _statModifiers.erase(it);
    Changed();
    return true;
}

bool Stat::RemoveAllModifiers() {
    if (_statModifiers.empty()) {
        return false;
    }
    _statModifiers.clear();
    Changed();
    return true;
}

bool Stat::RemoveAllModifiersFromSource(const void* source) {
    // Sources are compared by address; null removes the modifiers that have no source.
    const auto removed =
        std::erase_if(_statModifiers, [source](const ModifierPtr& m) { return m->source == source; });
    if (removed == 0) {
        return false;
    }
    Changed();
    return true;
}

void Stat::Changed() {
    _isDirty = true;
    // With no subscriber the calculation waits for the next read.
    if (onValueChanged.HasSubscribers()) {
        onValueChanged.Raise(Value());
    }
}

float Stat::CalculateFinalValue() const {
    // Stable, so modifiers of equal order keep the order they were added in.
    std::stable_sort(
        _statModifiers.begin(), _statModifiers.end(),
        [this](const ModifierPtr& a, const ModifierPtr& b) { return CompareModifierOrder(*a, *b); });
    float v = baseValue;
    float sum = 0;
    for (std::size_t i = 0; i < _statModifiers.size(); ++i) {
        const StatModifier& m = *_statModifiers[i];
        switch (m.type) {
        case StatModifier::Type::Flat:
            v += m.value;
            break;
        case StatModifier::Type::PercentAdd:
            sum += m.value;
            // Summed while the next one is also PercentAdd, then applied once: base 10, Flat 5,
            // PercentAdd 0.1 and 0.2, PercentMult 0.5 gives 15 * 1.3 * 1.5 = 29.25.
            if (i + 1 >= _statModifiers.size() ||
                _statModifiers[i + 1]->type != StatModifier::Type::PercentAdd) {
                v *= 1 + sum;
                sum = 0;
            }
            break;
        case StatModifier::Type::PercentMult:
            v *= 1 + m.value;
            break;
        default:
            break;
        }
    }
    return static_cast<float>(Core::Runtime::NumberConversions::RoundHalfEven(static_cast<double>(v) * 1e4) /
                              1e4);
}

} // namespace Tavrin::Common::Runtime
