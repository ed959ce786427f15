#pragma once

#include <any>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IEventSource.h"

namespace Tavrin::MVVM::Runtime {

template <typename T>
class IReadOnlyProperty;

// The untyped writing interface of an observable value is IDataModelProperty<> (T = void); the typed
// one, IDataModelProperty<T>, adds the value itself.
template <typename T = void>
class IDataModelProperty;

template <>
class IDataModelProperty<void> {
public:
    using VoidValueChangedCallback = IEventSource<>::Handler;

    virtual ~IDataModelProperty() = default;

    virtual std::any ObjectValue() const = 0;
    virtual void SetObjectValue(const std::any& value) = 0;
    virtual IEventSource<>& VoidValueChanged() = 0;
    // Raises the change notifications without changing the value (a forced refresh).
    virtual void InvokeUpdate() = 0;
};

template <typename T>
class IReadOnlyProperty {
public:
    using ValueChangedCallback = typename IEventSource<T, T>::Handler;

    virtual ~IReadOnlyProperty() = default;

    virtual T GetValue() const = 0;
    // Listeners get (oldValue, newValue).
    virtual IEventSource<T, T>& ValueChanged() = 0;
};

template <typename T>
class IDataModelProperty : public virtual IDataModelProperty<void>, public virtual IReadOnlyProperty<T> {
public:
    virtual T Value() const = 0;
    // Stores and notifies unless the value equals the stored one.
    virtual void SetValue(T value) = 0;
    virtual void SetValueWithoutNotify(T value) = 0;
};

} // namespace Tavrin::MVVM::Runtime
