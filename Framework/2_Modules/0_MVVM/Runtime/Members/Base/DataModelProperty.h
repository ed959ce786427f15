/*
 * Builds value members in layers: the untyped base owns the payload-free change event, the generic
 * layer adds the save rule and routes object access to the state methods, and DataModelProperty
 * stores the value. An untyped write runs from SetObjectValue through SetState to SetValue, which
 * drops equal values, stores the new one and then notifies, void listeners first and typed
 * listeners second.
 */
#pragma once

#include <any>
#include <cstddef>
#include <typeindex>
#include <utility>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelMember.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/MemberReflection.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/ValueTraits.h"

namespace Tavrin::MVVM::Runtime {

template <typename T = void>
class DataModelProperty;

// The untyped base of value and collection members.
template <>
class DataModelProperty<void> : public DataModelMember, public virtual IDataModelProperty<void> {
public:
    IEventSource<>& VoidValueChanged() final { return _voidValueChanged; }
    void InvokeUpdate() override {
        if (_voidValueChanged.HasSubscribers()) {
            _voidValueChanged.Raise();
        }
    }

    static void Reflect(Engine::TypeBuilder<DataModelProperty<void>>& type);

protected:
    // Depends on the value type alone, not on the current value or the authored flag.
    virtual bool ValueTypeIsValidForSaving() const = 0;

    // Protected because the derived classes raise it themselves, ahead of their typed event.
    EventSource<> _voidValueChanged;
};

// The typed base of value members and, with T the element type, of collection members: the save
// flag and the save rule.
template <typename T>
class GenericDataModelProperty : public DataModelProperty<void> {
public:
    // Both conditions must hold: a set flag on a type that cannot be saved still gives false.
    bool SaveState() const final { return _saveState && ValueTypeIsValidForSaving(); }
    std::type_index GetGenericType() const override { return typeid(T); }
    const Engine::TypeInfo* GenericObjectType() const override { return Detail::RefTarget<T>::Get(); }
    // Goes through the virtual State, so a collection member returns its live list here and a
    // value member its boxed value.
    std::any ObjectValue() const final { return State(); }
    void SetObjectValue(const std::any& value) final { SetState(value); }

    // The flag as authored; SaveState also needs a saveable value type.
    bool SaveStateFlag() const { return _saveState; }
    void SetSaveStateFlag(bool save) { _saveState = save; }

    static void Reflect(Engine::TypeBuilder<GenericDataModelProperty<T>>& type) {
        type.Name("Tavrin.MVVM.Runtime.GenericDataModelProperty<" + MemberTypeLabel<T>::Get() + ">")
            .Module("Tavrin.MVVM.Runtime")
            .template Base<DataModelProperty<void>>()
            .Field("_saveState", &GenericDataModelProperty<T>::_saveState);
    }

protected:
    // The single notion of equality for derived members: it decides whether a write counts as a
    // change and what a list search finds.
    struct EqualityComparer {
        static bool Equals(const T& x, const T& y) { return ValueEquals(x, y); }
        static std::size_t GetHashCode(const T& value) { return ValueHash(value); }
        static const EqualityComparer Default;
    };

    bool ValueTypeIsValidForSaving() const final { return IsSaveableValue<T>; }

private:
    bool _saveState = false;
};

// The struct is still incomplete inside its own body, so Default can only be declared there and is
// defined here for each T.
template <typename T>
inline const typename GenericDataModelProperty<T>::EqualityComparer
    GenericDataModelProperty<T>::EqualityComparer::Default{};

// A member holding one value of T.
template <typename T>
class DataModelProperty : public GenericDataModelProperty<T>, public virtual IDataModelProperty<T> {
    using Comparer = typename GenericDataModelProperty<T>::EqualityComparer;

public:
    std::any State() const override { return StateBox<T>::Box(_value); }
    void SetState(const std::any& state) override { SetValue(StateBox<T>::Unbox(state)); }
    std::any DefaultState() const override { return StateBox<T>::Box(_defaultValue); }
    bool AcceptsState(const std::any& state) const override { return StateBox<T>::Accepts(state); }
    nlohmann::json StateToJson(const std::any& state) const override {
        return StateJson<T>::Write(StateBox<T>::Unbox(state));
    }
    std::any StateFromJson(const nlohmann::json& json) const override {
        // Boxed the same way as State, so the result can be handed to SetState.
        return StateBox<T>::Box(StateJson<T>::Read(json));
    }

    void InvokeUpdate() override {
        // The copy is needed because the overload below takes a reference: bound to _value itself,
        // the old value would change when a void listener writes.
        T current = _value;
        InvokeUpdate(current);
    }

    T Value() const override { return _value; }
    void SetValue(T value) override {
        if (Comparer::Equals(_value, value)) {
            return;
        }
        // The old value is moved out before the overwrite, and listeners run only after the store.
        // With 3 stored, SetValue(4) leaves Value at 4 and then raises ValueChanged(3, 4);
        // SetValue(3) would have raised nothing.
        T old = std::move(_value);
        _value = std::move(value);
        InvokeUpdate(old);
    }
    void SetValueWithoutNotify(T value) override { _value = std::move(value); }
    T GetValue() const override { return _value; }
    IEventSource<T, T>& ValueChanged() final { return _valueChanged; }

    // The stored value without a copy.
    const T& ValueRef() const { return _value; }
    const T& DefaultValue() const { return _defaultValue; }
    // Leaves the current value alone and notifies no one.
    void SetDefaultValue(T value) { _defaultValue = std::move(value); }

    static void Reflect(Engine::TypeBuilder<DataModelProperty<T>>& type) {
        ReflectGenericBaseOnce<GenericDataModelProperty<T>>();
        type.Name("Tavrin.MVVM.Runtime.DataModelProperty<" + MemberTypeLabel<T>::Get() + ">")
            .Module("Tavrin.MVVM.Runtime")
            .template Base<GenericDataModelProperty<T>>()
            .Field("_value", &DataModelProperty<T>::_value)
            .Field("_defaultValue", &DataModelProperty<T>::_defaultValue);
    }

private:
    // The value is re-read after the void listeners ran, since they may have written it again.
    void InvokeUpdate(const T& old) {
        if (this->_voidValueChanged.HasSubscribers()) {
            this->_voidValueChanged.Raise();
        }
        if (_valueChanged.HasSubscribers()) {
            // If the value is 5 and a void listener sets 7, the nested write raises (5, 7) and
            // this outer call then raises (5, 7) again, so typed listeners can see the same change
            // twice but not a stale new value.
            T current = _value;
            _valueChanged.Raise(old, current);
        }
    }

    EventSource<T, T> _valueChanged;
    // The braces value-initialise, so a number starts at 0 instead of being indeterminate.
    T _value{};
    T _defaultValue{};
};

} // namespace Tavrin::MVVM::Runtime
