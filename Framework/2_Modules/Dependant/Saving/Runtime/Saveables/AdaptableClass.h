#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace Tavrin::Saving::Runtime {

// The value a record field takes when the file being read does not hold it.
struct AdaptedValueAttribute {
    AdaptedValueAttribute(bool v) : value(v) {}
    AdaptedValueAttribute(int v) : value(static_cast<std::int32_t>(v)) {}
    AdaptedValueAttribute(float v) : value(v) {}
    AdaptedValueAttribute(const char* v) : value(std::string(v)) {}
    AdaptedValueAttribute(std::string v) : value(std::move(v)) {}
    explicit AdaptedValueAttribute(std::any v) : value(std::move(v)) {}

    /// The adapted value; its type must be the field's.
    std::any value;
};

// Marks a field, method or property whose value becomes the adapted value of another field.
struct AdaptedValueProviderAttribute {
    explicit AdaptedValueProviderAttribute(std::string target) : targetFieldName(std::move(target)) {}

    /// The public field that takes the provided value.
    std::string targetFieldName;
};

// Base of records stored inside saves. Before a record is filled from a file, its adapted values
// are applied, so fields that an older file lacks get their adapted value rather than zero.
// The adapted values are declared where the record's saved members are (SavedRecord<T>).
class AdaptableClass {
public:
    virtual ~AdaptableClass() = default;

    // Sets every field carrying an adapted value, then every field named by a provider.
    void SetDefaultValue();
};

} // namespace Tavrin::Saving::Runtime
