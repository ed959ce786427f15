#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/1_Common/Tools/Runtime/Other/Stats/StatModifier.h"

namespace Tavrin::Common::Runtime {

// A number with ordered modifiers; the final value is worked out when read after a change.
// Modifiers are shared so that the one added can be removed again by identity.
class Stat {
public:
    using ModifierPtr = std::shared_ptr<StatModifier>;

    explicit Stat(float baseValue = 0, std::span<const ModifierPtr> modifiers = {});
    virtual ~Stat() = default;

    float Value() const;
    operator float() const { return Value(); }

    const ModifierPtr& AddModifier(const ModifierPtr& modifier);
    ModifierPtr AddModifier(StatModifier modifier) {
        return AddModifier(std::make_shared<StatModifier>(modifier));
    }
    bool RemoveModifier(const ModifierPtr& modifier);
    bool RemoveAllModifiers();
    // Every modifier added by that very source.
    bool RemoveAllModifiersFromSource(const void* source);
    const std::vector<ModifierPtr>& StatModifiers() const { return _statModifiers; }

    /// The value before any modifier.
    float baseValue = 0;
    /// Raised with the new final value after each change of the modifiers.
    Core::Runtime::MulticastEvent<float> onValueChanged;

protected:
    // Ascending order.
    virtual bool CompareModifierOrder(const StatModifier& a, const StatModifier& b) const {
        return a.order < b.order;
    }
    // Flat adds, consecutive PercentAdd sum before they multiply, PercentMult multiplies; the result
    // is rounded to 4 decimals, halves to even.
    virtual float CalculateFinalValue() const;

private:
    void Changed();

    mutable std::vector<ModifierPtr> _statModifiers;
    mutable float _value = 0;
    mutable bool _isDirty = true;
    mutable float _lastBaseValue = 0;
};

} // namespace Tavrin::Common::Runtime
