/*
 * Splits listening from raising: the read-only interfaces hand out event sources, and the writable
 * ones add Invoke. The typed forms inherit the payload-free ones virtually, so an event object has
 * a single void base and can be used without knowing its payload type.
 */
#pragma once

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IEventSource.h"

namespace Tavrin::MVVM::Runtime {

// IReadOnlyEvent<> and IDataModelEvent<> (T = void) are the payload-free forms.
template <typename T = void>
class IReadOnlyEvent;
template <typename T = void>
class IDataModelEvent;

template <>
class IReadOnlyEvent<void> {
public:
    using VoidCallback = IEventSource<>::Handler;

    virtual ~IReadOnlyEvent() = default;
    virtual IEventSource<>& Invoked() = 0;
};

template <typename T>
class IReadOnlyEvent : public virtual IReadOnlyEvent<void> {
public:
    using GenericCallback = typename IEventSource<T>::Handler;

    virtual IEventSource<T>& GenericInvoked() = 0;
};

template <>
class IDataModelEvent<void> : public virtual IReadOnlyEvent<void> {
public:
    virtual void Invoke() = 0;
};

template <typename T>
class IDataModelEvent : public virtual IDataModelEvent<void>, public virtual IReadOnlyEvent<T> {
public:
    using IDataModelEvent<void>::Invoke;
    // Declaring this overload would hide the parameterless Invoke without the using declaration
    // above.
    virtual void Invoke(const T& invokeData) = 0;
};

} // namespace Tavrin::MVVM::Runtime
