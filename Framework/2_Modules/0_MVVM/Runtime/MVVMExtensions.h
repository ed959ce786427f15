#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/IDataModelBindable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/CollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime::MVVMExtensions {

// Model lookups through the model's member index.
bool TryGetMember(DataModel& model, std::string_view guid, IDataModelMember*& member);
bool TryGetMember(DataModel& model, std::int32_t guidHash, IDataModelMember*& member);
// The member of a cloned model that has the same GUID hash as the given one.
bool TryGetClone(const IDataModelMember& member, DataModel& clonedModel, IDataModelMember*& clone);

// The member a reference holds now; null when it is unbound.
IDataModelMember* GetMember(const Property<>& property);
IDataModelMember* GetMember(const Event<>& event);

namespace Detail {
// The clone of the reference's member, taken as a Wanted; null when the reference is unbound, the
// cloned model lacks the GUID or the member there is of another class.
template <typename Wanted>
Wanted* CloneAs(const DataModelMemberReference& reference, DataModel& clonedModel) {
    const IDataModelMember* member = reference.Reference();
    IDataModelMember* found = nullptr;
    if (!member || !TryGetClone(*member, clonedModel, found)) {
        return nullptr;
    }
    return dynamic_cast<Wanted*>(found);
}
} // namespace Detail

// The clone of a reference's member, when it is of the reference's class; otherwise false and null.
bool TryGetClone(const Property<>& property, DataModel& clonedModel, DataModelProperty<>*& clone);
bool TryGetClone(const Event<>& event, DataModel& clonedModel, DataModelEvent<>*& clone);
template <typename T>
bool TryGetClone(const Property<T>& property, DataModel& clonedModel, DataModelProperty<T>*& clone) {
    clone = Detail::CloneAs<DataModelProperty<T>>(property, clonedModel);
    return clone != nullptr;
}
template <typename T>
bool TryGetClone(const Event<T>& event, DataModel& clonedModel, DataModelEvent<T>*& clone) {
    clone = Detail::CloneAs<DataModelEvent<T>>(event, clonedModel);
    return clone != nullptr;
}

using ComponentValue = Engine::Ref<Engine::Component>;

// The component the property holds, when it is a T; the property must be bound.
template <typename T>
T* GetComponent(const Property<ComponentValue>& property) {
    return dynamic_cast<T*>(property.Value().Get());
}
// True when the property holds a living T.
template <typename T>
bool TryGetComponent(const Property<ComponentValue>& property, T*& component) {
    component = GetComponent<T>(property);
    return component != nullptr;
}

// The elements of a component list that are a T, in list order; every enumeration walks the list
// as it is then.
template <typename T>
class ComponentsOf {
public:
    using Source = CollectionProperty<ComponentValue>;
    using SourceIterator = decltype(std::declval<const Source&>().begin());

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        iterator() = default;
        iterator(SourceIterator at, SourceIterator end) : _at(at), _end(end) { Skip(); }
        T* operator*() const { return dynamic_cast<T*>((*_at).Get()); }
        iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            while (_at != _end && !dynamic_cast<T*>((*_at).Get())) {
                ++_at;
            }
        }
        SourceIterator _at{};
        SourceIterator _end{};
    };

    explicit ComponentsOf(const Source& source) : _source(&source) {}
    iterator begin() const { return iterator(_source->begin(), _source->end()); }
    iterator end() const { return iterator(_source->end(), _source->end()); }

private:
    const Source* _source;
};

template <typename T>
ComponentsOf<T> GetComponents(const CollectionProperty<ComponentValue>& property) {
    return ComponentsOf<T>(property);
}

// The bindable as the scene component it is.
Engine::Component* GetComponent(IDataModelBindable& bindable);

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
