/*
 * Lets a holder raise and observe an event member of a model through a stored reference. The
 * untyped form keeps the reference and forwards argument-free calls, while the typed form derives
 * from it and adds calls that carry a payload. Both go through Bound(), which throws when nothing
 * is referenced, and the typed calls then cast to the payload's event class.
 */
#pragma once

#include <fmt/format.h>

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/DataModelMemberReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/FieldsValidation.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/ReferenceSerializer.h"

namespace Tavrin::MVVM::Runtime {

template <typename T = void>
class Event;

// A reference to an event member, whatever its payload.
template <>
class Event<void> : public DataModelMemberReference, public virtual IDataModelEvent<void> {
public:
    IDataModelMember* Reference() const override { return _event.Get(); }
    void SetReference(IDataModelMember* member) override {
        // A null member or one of another kind casts to null, so the previous target is dropped in
        // either case.
        _event.Reset(dynamic_cast<DataModelEvent<void>*>(member));
    }
    // The payload does not matter to the untyped reference, and SetReference has already checked
    // the kind, so nothing is left to validate.
    void AfterLoad() override {}
    std::string ToString() const override { return "Tavrin.MVVM.Runtime.Event"; }

    // The member's own Invoke, so a preset event sends its stored payload.
    void Invoke() override { Bound().Invoke(); }
    IEventSource<>& Invoked() override { return Bound().Invoked(); }

    // Gives null when unbound, unlike Bound(), so callers can test it without catching an error.
    DataModelEvent<void>* Member() const { return _event.Get(); }
    Engine::Ref<DataModelEvent<void>>& Stored() { return _event; }

protected:
    DataModelEvent<void>& Bound() const {
        DataModelEvent<void>* e = _event.Get();
        if (!e) {
            ThrowUnbound();
        }
        return *e;
    }

    Engine::Ref<DataModelEvent<void>> _event;
};

// A reference to an event member with a T payload.
template <typename T>
class Event : public Event<void>, public virtual IDataModelEvent<T> {
public:
    using Event<void>::Invoke;

    // This overload would hide the argument-free Invoke of the base; the using declaration above
    // keeps both callable.
    void Invoke(const T& invokeData) override { Typed().Invoke(invokeData); }
    IEventSource<T>& GenericInvoked() override { return Typed().GenericInvoked(); }

    void AfterLoad() override {
        // A member whose payload does not fit T is logged and unbound here, so later calls then
        // fail as unbound rather than as a bad cast.
        FieldsValidation::Validate(_event, TargetType::Of<T>(), &FieldsValidation::IsEventValid);
    }
    std::string ToString() const override {
        return "Tavrin.MVVM.Runtime.Event<" + MemberTypeLabel<T>::Get() + ">";
    }

private:
    DataModelEvent<T>& Typed() const {
        auto* typed = dynamic_cast<DataModelEvent<T>*>(&Bound());
        if (!typed) {
            throw Engine::InvalidCastError(fmt::format("Unable to cast object of type '{0}' to type '{1}'.",
                                                       Bound().Type().FullName(), MemberTypeLabel<T>::Get()));
        }
        return *typed;
    }
};

} // namespace Tavrin::MVVM::Runtime
