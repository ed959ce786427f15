/*
 * Lets a holder read, write and observe a property member through a stored reference. The untyped
 * form owns the reference and forwards boxed access, and the typed form adds operations on T. Each
 * operation looks up the member again, first through Bound() and then, if typed, through a cast.
 * Loading calls AfterLoad, where the typed form clears a member whose value type does not fit.
 */
#pragma once

#include <any>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/DataModelMemberReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/FieldsValidation.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/ReferenceSerializer.h"

namespace Tavrin::MVVM::Runtime {

// The default argument makes Property<> the same type as Property<void>, the base that holds the
// reference for every typed form.
template <typename T = void>
class Property;

// A reference to a value or list member, whatever its value type.
template <>
class Property<void> : public DataModelMemberReference, public virtual IDataModelProperty<void> {
public:
    IDataModelMember* Reference() const override { return _property.Get(); }
    void SetReference(IDataModelMember* member) override {
        // Just the kind is checked here, not the value type: a Property<int> given a string member
        // by code stays bound, and its typed calls then throw a cast error.
        _property.Reset(dynamic_cast<DataModelProperty<void>*>(member));
    }
    // Any value type is acceptable to the untyped reference, so there is nothing to check after a
    // load.
    void AfterLoad() override {}
    std::string ToString() const override { return "Tavrin.MVVM.Runtime.Property"; }

    // Boxed access needs no typed cast, so it works on whatever property member is bound.
    std::any ObjectValue() const override { return Bound().ObjectValue(); }
    void SetObjectValue(const std::any& value) override { Bound().SetObjectValue(value); }
    IEventSource<>& VoidValueChanged() override { return Bound().VoidValueChanged(); }
    void InvokeUpdate() override { Bound().InvokeUpdate(); }

    // Null means unbound; the forwarding calls throw in that state instead.
    DataModelProperty<void>* Member() const { return _property.Get(); }
    // For the serializer: the member asset as stored.
    Engine::Ref<DataModelProperty<void>>& Stored() { return _property; }

protected:
    DataModelProperty<void>& Bound() const {
        DataModelProperty<void>* p = _property.Get();
        if (!p) {
            ThrowUnbound();
        }
        return *p;
    }

    // Kept as the untyped member so that typed references and list references share one storage
    // and one way of binding.
    Engine::Ref<DataModelProperty<void>> _property;
};

// A reference to a member holding a T; the typed operations need the member to be exactly a
// DataModelProperty<T>.
template <typename T>
class Property : public Property<void>, public virtual IDataModelProperty<T> {
public:
    T Value() const override { return Typed().Value(); }
    void SetValue(T value) override { Typed().SetValue(std::move(value)); }
    void SetValueWithoutNotify(T value) override { Typed().SetValueWithoutNotify(std::move(value)); }
    T GetValue() const override { return Typed().GetValue(); }
    IEventSource<T, T>& ValueChanged() override { return Typed().ValueChanged(); }
    // The conversion reads the member at that moment and throws like Value() when the reference is
    // unbound, so even a plain assignment to a T can fail.
    operator T() const { return Value(); }

    void AfterLoad() override {
        // Runs after the reference is set, since Validate inspects the member already stored and
        // passes over an empty reference.
        FieldsValidation::Validate(_property, TargetType::Of<T>(), &FieldsValidation::IsPropertyValid);
    }
    std::string ToString() const override {
        return "Tavrin.MVVM.Runtime.Property<" + MemberTypeLabel<T>::Get() + ">";
    }

private:
    DataModelProperty<T>& Typed() const {
        // The cast runs from the untyped base to the exact DataModelProperty<T>; an unbound
        // reference has already thrown inside Bound().
        auto* typed = dynamic_cast<DataModelProperty<T>*>(&Bound());
        if (!typed) {
            throw Engine::InvalidCastError(fmt::format("Unable to cast object of type '{0}' to type '{1}'.",
                                                       Bound().Type().FullName(), MemberTypeLabel<T>::Get()));
        }
        return *typed;
    }
};

} // namespace Tavrin::MVVM::Runtime
