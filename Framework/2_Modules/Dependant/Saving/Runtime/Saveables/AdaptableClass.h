#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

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

    /// The registered field that takes the provided value.
    std::string targetFieldName;
};

// Base of records stored inside saves. Before a record is filled from a file its adapted values
// are applied, so fields that an older file lacks get their adapted value rather than zero. The
// record's fields are its registered fields (ENGINE_REFLECT); its adapted values are declared with
// TAVRIN_ADAPTED_VALUES.
class AdaptableClass {
public:
    virtual ~AdaptableClass() = default;

    // Sets every field carrying an adapted value and every field named by a provider, in the
    // order they were declared.
    void SetDefaultValue();
};

// The members of a record type that carry adapted values or provide them.
struct AdaptedMember {
    enum class Kind { Field, Method, Property, Other };

    std::string name;
    Kind kind = Kind::Field;
    // For a field carrying an AdaptedValueAttribute.
    std::any adaptedValue;
    bool hasAdaptedValue = false;
    // For a provider: the field it fills and how its value is read from the record.
    std::string targetFieldName;
    std::function<std::any(const void* record)> provide;
};

class AdaptedValues {
public:
    // The declarations of a type; null when it has none.
    static const std::vector<AdaptedMember>* Of(std::type_index type);
    // Applies them to a record of that exact type.
    static void Apply(std::type_index type, void* record);
    static void Declare(std::type_index type, AdaptedMember member);
};

// Declares the adapted values of record type T:
//   TAVRIN_ADAPTED_VALUES(Progress) {
//       adapt.Field("coins", 100).Method("DefaultLevel", &Progress::DefaultLevel, "level");
//   }
template <typename T>
class AdaptedValuesBuilder {
public:
    static_assert(std::is_base_of_v<AdaptableClass, T>, "adapted values belong to AdaptableClass records");

    // A field carrying an AdaptedValueAttribute.
    AdaptedValuesBuilder& Field(std::string name, AdaptedValueAttribute attribute) {
        AdaptedMember m;
        m.name = std::move(name);
        m.adaptedValue = std::move(attribute.value);
        m.hasAdaptedValue = true;
        AdaptedValues::Declare(typeid(T), std::move(m));
        return *this;
    }
    // Providers carrying an AdaptedValueProviderAttribute.
    template <typename F>
    AdaptedValuesBuilder& FieldProvider(std::string name, F T::*field,
                                        AdaptedValueProviderAttribute attribute) {
        return Provider(std::move(name), AdaptedMember::Kind::Field, std::move(attribute),
                        [field](const void* r) { return std::any(static_cast<const T*>(r)->*field); });
    }
    template <typename R>
    AdaptedValuesBuilder& Method(std::string name, R (T::*method)() const,
                                 AdaptedValueProviderAttribute attribute) {
        return Provider(std::move(name), AdaptedMember::Kind::Method, std::move(attribute),
                        [method](const void* r) { return std::any((static_cast<const T*>(r)->*method)()); });
    }
    template <typename G>
    AdaptedValuesBuilder& Property(std::string name, G getter, AdaptedValueProviderAttribute attribute) {
        return Provider(std::move(name), AdaptedMember::Kind::Property, std::move(attribute),
                        [getter](const void* r) { return std::any(getter(*static_cast<const T*>(r))); });
    }
    // A provider on a member that has no value (an event, a nested type).
    AdaptedValuesBuilder& Other(std::string name, AdaptedValueProviderAttribute attribute) {
        return Provider(std::move(name), AdaptedMember::Kind::Other, std::move(attribute), {});
    }

private:
    AdaptedValuesBuilder& Provider(std::string name, AdaptedMember::Kind kind,
                                   AdaptedValueProviderAttribute attribute,
                                   std::function<std::any(const void*)> provide) {
        AdaptedMember m;
        m.name = std::move(name);
        m.kind = kind;
        m.targetFieldName = std::move(attribute.targetFieldName);
        m.provide = std::move(provide);
        AdaptedValues::Declare(typeid(T), std::move(m));
        return *this;
    }
};

} // namespace Tavrin::Saving::Runtime

#define TAVRIN_ADAPTED_CONCAT_INNER(a, b) a##b
#define TAVRIN_ADAPTED_CONCAT(a, b) TAVRIN_ADAPTED_CONCAT_INNER(a, b)
#define TAVRIN_ADAPTED_VALUES(T)                                                                             \
    static void TAVRIN_ADAPTED_CONCAT(tavrinAdapted_,                                                        \
                                      __LINE__)(::Tavrin::Saving::Runtime::AdaptedValuesBuilder<T> & adapt); \
    [[maybe_unused]] static const bool TAVRIN_ADAPTED_CONCAT(tavrinAdaptedDone_, __LINE__) = [] {            \
        ::Tavrin::Saving::Runtime::AdaptedValuesBuilder<T> builder;                                          \
        TAVRIN_ADAPTED_CONCAT(tavrinAdapted_, __LINE__)(builder);                                            \
        return true;                                                                                         \
    }();                                                                                                     \
    static void TAVRIN_ADAPTED_CONCAT(tavrinAdapted_,                                                        \
                                      __LINE__)(::Tavrin::Saving::Runtime::AdaptedValuesBuilder<T> & adapt)
