/*
 * Lets a holder use a list member through a reference as if it were the list itself. The stored
 * reference and the untyped operations come from Property<void>, and the typed layer adds list
 * access by casting the bound member on every call. Nothing is cached, so re-targeting the
 * reference takes effect at the next call. After a load, AfterLoad drops a member that is no list
 * or has the wrong element type.
 */
#pragma once

#include <vector>

#include <fmt/format.h>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelCollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

// The default argument lets CollectionProperty<> stand for the untyped form, which the typed one
// derives from.
template <typename T = void>
class CollectionProperty;

// A reference to a list member, whatever its element type.
template <>
class CollectionProperty<void> : public Property<void> {
public:
    std::string ToString() const override { return "Tavrin.MVVM.Runtime.CollectionProperty"; }
};

// A reference to a list member of T; every list operation is the member's own, with its
// notifications. Count and IsReadOnly tolerate an unbound reference.
template <typename T>
class CollectionProperty : public CollectionProperty<void>, public virtual IDataModelCollectionProperty<T> {
public:
    using List = DataModelCollectionProperty<T>;

    IEventSource<T>& ItemAdded() override { return Typed().ItemAdded(); }
    IEventSource<T>& ItemRemoved() override { return Typed().ItemRemoved(); }
    Sequence<T> Value() const override { return Typed().Value(); }
    void SetValue(Sequence<T> value) override { Typed().SetValue(std::move(value)); }
    void SetValueWithoutNotify(Sequence<T> value) override {
        Typed().SetValueWithoutNotify(std::move(value));
    }
    Sequence<T> GetValue() const override { return Typed().GetValue(); }
    IEventSource<Sequence<T>, Sequence<T>>& ValueChanged() override { return Typed().ValueChanged(); }

    // The element comes back by value, so changing the result does not change the list; use Set to
    // store an element.
    T operator[](int index) const { return Typed().Get(index); }
    T Get(int index) const { return Typed().Get(index); }
    void Set(int index, T item) { Typed().Set(index, std::move(item)); }
    int IndexOf(const T& item) const { return Typed().IndexOf(item); }
    void Insert(int index, T item) { Typed().Insert(index, std::move(item)); }
    void RemoveAt(int index) { Typed().RemoveAt(index); }
    int Count() const {
        // Casting a null pointer gives null, so an unbound reference counts as 0 instead of
        // throwing. A bound member that is not a List gives 0 as well.
        const auto* list = dynamic_cast<const List*>(_property.Get());
        return list ? list->Count() : 0;
    }
    bool IsReadOnly() const {
        const auto* list = dynamic_cast<const List*>(_property.Get());
        return list ? list->IsReadOnly() : false;
    }
    void Add(T item) { Typed().Add(std::move(item)); }
    void Clear() { Typed().Clear(); }
    bool Contains(const T& item) const { return Typed().Contains(item); }
    void CopyTo(std::vector<T>& array, int arrayIndex) const { Typed().CopyTo(array, arrayIndex); }
    bool Remove(const T& item) { return Typed().Remove(item); }
    // begin and end each look the member up separately, so the reference must not be re-targeted
    // between the two calls or the iterators would belong to different lists.
    auto begin() const { return Typed().begin(); }
    auto end() const { return Typed().end(); }

    void AfterLoad() override {
        // The expected type passed here is the element type T, not Sequence<T>.
        FieldsValidation::Validate(_property, TargetType::Of<T>(),
                                   &FieldsValidation::IsCollectionPropertyValid);
    }
    std::string ToString() const override {
        return "Tavrin.MVVM.Runtime.CollectionProperty<" + MemberTypeLabel<T>::Get() + ">";
    }

private:
    // Bound() throws the null-reference error when nothing is bound, so the cast error below means
    // that a member is present but is not a DataModelCollectionProperty<T>.
    List& Typed() const {
        auto* typed = dynamic_cast<List*>(&Bound());
        if (!typed) {
            throw Engine::InvalidCastError(fmt::format("Unable to cast object of type '{0}' to type '{1}'.",
                                                       Bound().Type().FullName(), MemberTypeLabel<T>::Get()));
        }
        return *typed;
    }
};

} // namespace Tavrin::MVVM::Runtime
