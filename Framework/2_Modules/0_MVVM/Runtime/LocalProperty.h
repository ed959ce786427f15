/*
 * Holds one value and tells subscribers when it changes. Writes through SetValue, assignment or
 * the boxed setter meet in one comparison, and an equal value ends there. Otherwise the new value
 * is stored first and the events are raised afterwards, so handlers already read the new value.
 */
#pragma once

#include <any>
#include <utility>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/ValueTraits.h"

namespace Tavrin::MVVM::Runtime {

// An observable value held in code, outside any model: no GUID, never saved, never bound. It
// changes by the same rule as a model property.
template <typename T>
class LocalProperty final : public virtual IDataModelProperty<T> {
public:
    using ValueChangedCallback = typename IReadOnlyProperty<T>::ValueChangedCallback;

    LocalProperty() = default;
    explicit LocalProperty(T value) : _value(std::move(value)) {}
    // The value starts as T{}, and subscribing does not call the callback.
    explicit LocalProperty(ValueChangedCallback onValueChanged) {
        _valueChanged.Subscribe(std::move(onValueChanged));
    }
    // Declaring the moves removes copying. Moving in another property raises nothing, unlike
    // assigning a T.
    LocalProperty(LocalProperty&&) noexcept = default;
    LocalProperty& operator=(LocalProperty&&) noexcept = default;

    T Value() const override { return _value; }
    void SetValue(T value) override {
        if (ValueEquals(_value, value)) {
            return;
        }
        T old = std::move(_value);
        _value = std::move(value);
        InvokeUpdate(old);
    }
    LocalProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    void SetValueWithoutNotify(T value) override { _value = std::move(value); }
    std::any ObjectValue() const override { return StateBox<T>::Box(_value); }
    void SetObjectValue(const std::any& value) override { SetValue(StateBox<T>::Unbox(value)); }
    IEventSource<>& VoidValueChanged() override { return _voidValueChanged; }
    void InvokeUpdate() override {
        // Raises the events without a change, with old and current equal. The copy keeps the old
        // value steady if a handler writes to the property.
        T current = _value;
        InvokeUpdate(current);
    }
    T GetValue() const override { return _value; }
    IEventSource<T, T>& ValueChanged() override { return _valueChanged; }

    operator T() const { return _value; }
    const T& ValueRef() const { return _value; }

private:
    void InvokeUpdate(const T& old) {
        if (_voidValueChanged.HasSubscribers()) {
            _voidValueChanged.Raise();
        }
        if (_valueChanged.HasSubscribers()) {
            // Read after the void handlers have run. If the value goes from 1 to 2 and a void
            // handler sets 3, this call passes 1 and 3.
            T current = _value;
            _valueChanged.Raise(old, current);
        }
    }

    EventSource<T, T> _valueChanged;
    EventSource<> _voidValueChanged;
    T _value{};
};

} // namespace Tavrin::MVVM::Runtime
