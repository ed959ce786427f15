#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelProperty.h"

namespace Tavrin::MVVM::Runtime::MVVMExtensions {

// Model lookups through the model's member index.
bool TryGetMember(DataModel& model, std::string_view guid, IDataModelMember*& member);
bool TryGetMember(DataModel& model, std::int32_t guidHash, IDataModelMember*& member);
// The member of a cloned model that has the same GUID hash as the given one.
bool TryGetClone(const IDataModelMember& member, DataModel& clonedModel, IDataModelMember*& clone);

template <typename T>
concept ClampableValue = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

// Writes the value back limited to [min, max] through the setter, so an in-range value raises
// nothing; a NaN stays NaN. min above max fails before anything is written.
template <ClampableValue T>
void Clamp(IDataModelProperty<T>& property, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    const T value = property.Value();
    if (min > max) {
        throw Engine::ArgumentError(fmt::format("'{0}' cannot be greater than {1}.", min, max));
    }
    property.SetValue(value < min ? min : (value > max ? max : value));
}

template <ClampableValue T>
void Clamp0(IDataModelProperty<T>& property, std::type_identity_t<T> max) {
    Clamp(property, T(0), max);
}

// Between 0 and the largest finite value of T.
template <ClampableValue T>
void Clamp0(IDataModelProperty<T>& property) {
    Clamp(property, T(0), std::numeric_limits<T>::max());
}

template <ClampableValue T>
void Clamp01(IDataModelProperty<T>& property) {
    Clamp(property, T(0), T(1));
}

} // namespace Tavrin::MVVM::Runtime::MVVMExtensions
