/*
 * Pairs a model property with the value to write into it, behind an interface that lets lists mix
 * value types. AbGroup compares the GUIDs of entries to find overridden defaults, then calls Apply
 * through ApplyEntry.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/ABTests/Group/IAbGroupEntry.h"

namespace Game::Scripts::Integrations::NEW {

// Writes Value into the referenced model property.
template <typename T>
class AbGroupEntry : public IAbGroupEntry {
public:
    // Stands in when the property is unbound or its member has an empty GUID, so GUID() never
    // returns an empty text.
    static constexpr const char* UndefinedGUID = "UNDEFINED_GUID";

    Tavrin::MVVM::Runtime::Property<T> Property;
    // Value-initialized, so an untouched number is 0 and an untouched flag false.
    T Value{};

    std::string GUID() const override {
        const auto* member = Property.Member();
        if (!member || member->GUID().empty()) {
            return UndefinedGUID;
        }
        return member->GUID();
    }
    void Apply() override { Property.SetValue(Value); }
};

class IntValue final : public AbGroupEntry<std::int32_t> {};
class FloatValue final : public AbGroupEntry<float> {};
class BoolValue final : public AbGroupEntry<bool> {};
class StringValue final : public AbGroupEntry<Tavrin::MVVM::Runtime::NullableString> {};

} // namespace Game::Scripts::Integrations::NEW
