#pragma once

namespace Tavrin::Common::Runtime {

// One change to a stat; modifiers apply in ascending order.
struct StatModifier {
    enum class Type { Flat = 100, PercentAdd = 200, PercentMult = 300 };

    /// The amount: added for Flat, a fraction (0.5 = +50 %) for the percent kinds.
    float value = 0;
    /// How the value changes the stat.
    Type type = Type::Flat;
    /// Position among the stat's modifiers, lowest first.
    int order = 0;
    /// Who added it, or none.
    const void* source = nullptr;

    StatModifier(float value_, Type type_, int order_, const void* source_)
        : value(value_), type(type_), order(order_), source(source_) {}
    StatModifier(float value_, Type type_) : StatModifier(value_, type_, static_cast<int>(type_), nullptr) {}
    StatModifier(float value_, Type type_, int order_) : StatModifier(value_, type_, order_, nullptr) {}
    StatModifier(float value_, Type type_, const void* source_)
        : StatModifier(value_, type_, static_cast<int>(type_), source_) {}
};

} // namespace Tavrin::Common::Runtime
