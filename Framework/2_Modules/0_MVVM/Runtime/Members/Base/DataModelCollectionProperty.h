/*
 * Keeps a list in a shared object and changes it in two ways. Element edits such as Add or
 * RemoveAt alter that object in place, so handles handed out earlier by Value or State show them.
 * A whole-list write through SetValue or SetState ends in SetItems, which compares first and then
 * swaps in a new object, leaving old handles with the old contents. In both cases the list is
 * changed before events are raised, so listeners read the new contents. The JSON methods only
 * convert state objects and leave the member untouched.
 */
#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelCollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/VersionedList.h"

namespace Tavrin::MVVM::Runtime {

// A member holding an ordered list of T. Each list operation raises ItemAdded or ItemRemoved first,
// then VoidValueChanged and ValueChanged(list, list) once. Its state is the live list object.
template <typename T>
class DataModelCollectionProperty : public GenericDataModelProperty<T>,
                                    public virtual IDataModelCollectionProperty<T> {
    using Comparer = typename GenericDataModelProperty<T>::EqualityComparer;
    using List = VersionedList<T>;

public:
    using const_iterator = typename List::const_iterator;
    using iterator = const_iterator;

    // Value and default start as two separate empty lists, so in-place edits of one do not reach
    // the other, and methods can dereference _value from the start.
    DataModelCollectionProperty()
        : _value(std::make_shared<List>()), _defaultValue(std::make_shared<List>()) {}

    // State: the live list, as std::shared_ptr<VersionedList<T>>. A write takes that (or a
    // std::vector<T>) and goes through SetValue.
    std::any State() const override { return std::any(_value); }
    // std::any_cast matches the exact stored type, so the mutable list, the read-only view and the
    // plain vector each need their own branch. A null list or view passes its cast and is then
    // refused by SetValue.
    void SetState(const std::any& state) override {
        if (!state.has_value()) {
            throw Engine::ArgumentNullError("value");
        }
        if (const auto* list = std::any_cast<std::shared_ptr<List>>(&state)) {
            SetValue(Sequence<T>(*list));
        } else if (const auto* view = std::any_cast<Sequence<T>>(&state)) {
            SetValue(*view);
        } else if (const auto* items = std::any_cast<std::vector<T>>(&state)) {
            SetValue(*items);
        } else {
            Detail::ThrowCast(state.type(), typeid(std::shared_ptr<List>));
        }
    }
    // Hands out the default list object itself. Passing it to SetState is still no aliasing,
    // because SetItems copies the elements into a new list.
    std::any DefaultState() const override { return std::any(_defaultValue); }
    bool AcceptsState(const std::any& state) const override {
        if (!state.has_value()) {
            return false;
        }
        // A null pointer is refused here because SetState would throw on it. An empty list is a
        // valid state.
        if (const auto* list = std::any_cast<std::shared_ptr<List>>(&state)) {
            return *list != nullptr;
        }
        if (const auto* view = std::any_cast<Sequence<T>>(&state)) {
            return *view != nullptr;
        }
        return state.type() == typeid(std::vector<T>);
    }
    nlohmann::json StateToJson(const std::any& state) const override {
        nlohmann::json out = nlohmann::json::array();
        auto write = [&](const std::vector<T>& items) {
            for (const auto& item : items) {
                out.push_back(StateJson<T>::Write(item));
            }
        };
        // A null list or view fails its condition and falls through to the cast error, whereas an
        // empty list is written as an empty array.
        if (const auto* list = std::any_cast<std::shared_ptr<List>>(&state); list && *list) {
            write((*list)->Items());
        } else if (const auto* view = std::any_cast<Sequence<T>>(&state); view && *view) {
            write((*view)->Items());
        } else if (const auto* items = std::any_cast<std::vector<T>>(&state)) {
            write(*items);
        } else {
            Detail::ThrowCast(state.type(), typeid(std::shared_ptr<List>));
        }
        return out;
    }
    std::any StateFromJson(const nlohmann::json& json) const override {
        if (!json.is_array()) {
            Detail::ThrowJson(json, typeid(std::vector<T>));
        }
        std::vector<T> items;
        items.reserve(json.size());
        for (const auto& element : json) {
            items.push_back(StateJson<T>::Read(element));
        }
        // The result is a shared list, the form that the first branch of SetState takes. Nothing
        // is applied until the caller does so.
        return std::any(std::make_shared<List>(std::move(items)));
    }

    void InvokeUpdate() override {
        if (this->_voidValueChanged.HasSubscribers()) {
            this->_voidValueChanged.Raise();
        }
        if (_valueChanged.HasSubscribers()) {
            // The local handle keeps this list alive and both arguments identical, even if a
            // listener replaces _value during the raise.
            const Sequence<T> current = _value;
            _valueChanged.Raise(current, current);
        }
    }

    IEventSource<T>& ItemAdded() final { return _itemAdded; }
    IEventSource<T>& ItemRemoved() final { return _itemRemoved; }

    // The handle shares the live list instead of copying it, so a later Add shows through it.
    // Callers that need a snapshot must copy the elements.
    Sequence<T> Value() const override { return _value; }
    // Compares element by element; stores a copy only when they differ.
    void SetValue(Sequence<T> value) override {
        if (!value) {
            throw Engine::ArgumentNullError("value");
        }
        SetItems(value->Items());
    }
    void SetValue(const std::vector<T>& items) { SetItems(items); }
    // Replaces the list without comparing, so even equal contents give a new list object, and no
    // event is raised.
    void SetValueWithoutNotify(Sequence<T> value) override {
        if (!value) {
            throw Engine::ArgumentNullError("value");
        }
        _value = std::make_shared<List>(value->Items());
    }
    void SetValueWithoutNotify(const std::vector<T>& items) { _value = std::make_shared<List>(items); }
    Sequence<T> GetValue() const override { return _value; }
    IEventSource<Sequence<T>, Sequence<T>>& ValueChanged() final { return _valueChanged; }

    // Indexer read and write; a write notifies even when the element was equal.
    T operator[](int index) const { return Get(index); }
    T Get(int index) const {
        CheckIndex(index, Count());
        return (*_value)[static_cast<std::size_t>(index)];
    }
    // Replacing an element raises neither ItemAdded nor ItemRemoved. ValueChanged gets the same
    // list as old and new, so the previous element cannot be recovered from it.
    void Set(int index, T item) {
        CheckIndex(index, Count());
        _value->set(static_cast<std::size_t>(index), std::move(item));
        InvokeUpdate();
    }
    // Linear search for the first element that is equal by the member's comparer; -1 means none.
    int IndexOf(const T& item) const {
        const auto& items = _value->Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (Comparer::Equals(items[i], item)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void Insert(int index, T item) {
        // One more than Count is allowed so that an insert can append: with 3 items, indexes 0 to
        // 3 pass and 4 throws.
        CheckIndex(index, Count() + 1);
        _value->insert(static_cast<std::size_t>(index), item);
        _itemAdded.Raise(item);
        InvokeUpdate();
    }
    void RemoveAt(int index) {
        CheckIndex(index, Count());
        // The element is copied first, since erase destroys it and the listeners still need it.
        T item = (*_value)[static_cast<std::size_t>(index)];
        _value->erase(static_cast<std::size_t>(index));
        _itemRemoved.Raise(item);
        InvokeUpdate();
    }
    int Count() const { return _value ? static_cast<int>(_value->size()) : 0; }
    bool IsReadOnly() const { return false; }
    void Add(T item) {
        _value->push_back(item);
        _itemAdded.Raise(item);
        InvokeUpdate();
    }
    // Removes from the last element down, one ItemRemoved each, then notifies once.
    void Clear() {
        // Emptiness is tested on the live list each round, so items that a listener adds meanwhile
        // are removed too. Clearing a, b, c reports c, b, a; clearing an empty list still raises
        // the change notifications.
        while (!_value->empty()) {
            T item = (*_value)[_value->size() - 1];
            _value->pop_back();
            _itemRemoved.Raise(item);
        }
        InvokeUpdate();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        if (arrayIndex < 0) {
            throw Engine::OutOfRangeError(
                "Specified argument was out of the range of valid values. (Parameter 'arrayIndex')");
        }
        // The min keeps the unsigned subtraction from wrapping. With 5 slots and arrayIndex 3, 2
        // are free and a list of 3 throws; with arrayIndex 9, 0 are free and only an empty list
        // passes. The check comes before any write, so a refused copy leaves the array as it was.
        if (array.size() - std::min(array.size(), static_cast<std::size_t>(arrayIndex)) < _value->size()) {
            throw Engine::ArgumentError("Destination array was not long enough.");
        }
        for (std::size_t i = 0; i < _value->size(); ++i) {
            array[static_cast<std::size_t>(arrayIndex) + i] = (*_value)[i];
        }
    }
    // Removes the first equal element; ItemRemoved gets the item passed in.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        // When nothing matches, no event is raised at all.
        if (index < 0) {
            return false;
        }
        _value->erase(static_cast<std::size_t>(index));
        _itemRemoved.Raise(item);
        InvokeUpdate();
        return true;
    }
    // Enumerations fail at their next step once the list changed.
    const_iterator begin() const { return _value->begin(); }
    const_iterator end() const { return _value->end(); }

    Sequence<T> DefaultValue() const { return _defaultValue; }
    // Affects only later uses of the default; the current value stays and no one is notified.
    void SetDefaultValue(std::vector<T> items) { _defaultValue = std::make_shared<List>(std::move(items)); }

    static void Reflect(Engine::TypeBuilder<DataModelCollectionProperty<T>>& type) {
        ReflectGenericBaseOnce<GenericDataModelProperty<T>>();
        type.Name("Tavrin.MVVM.Runtime.DataModelCollectionProperty<" + MemberTypeLabel<T>::Get() + ">")
            .Module("Tavrin.MVVM.Runtime")
            .template Base<GenericDataModelProperty<T>>()
            .Field("_value", &DataModelCollectionProperty<T>::_value)
            .Field("_defaultValue", &DataModelCollectionProperty<T>::_defaultValue);
    }

private:
    // Accepts 0 up to but not including limit, so a limit of 0 refuses every index.
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) {
            throw Engine::OutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        }
    }
    // Order counts in the comparison: 1, 2 against 2, 1 differs at the first element and is
    // stored, while 1, 2 against 1, 2 returns silently and keeps the same list object.
    void SetItems(const std::vector<T>& items) {
        const auto& current = _value->Items();
        if (current.size() == items.size()) {
            bool equal = true;
            for (std::size_t i = 0; i < items.size() && equal; ++i) {
                equal = Comparer::Equals(current[i], items[i]);
            }
            if (equal) {
                return;
            }
        }
        // Holding the old list and building a new one, instead of editing in place, is what lets
        // ValueChanged give listeners two different lists.
        const Sequence<T> old = _value;
        _value = std::make_shared<List>(items);
        if (this->_voidValueChanged.HasSubscribers()) {
            this->_voidValueChanged.Raise();
        }
        if (_valueChanged.HasSubscribers()) {
            // Read again after the void listeners ran, so a list they put in place is the one
            // reported as new.
            const Sequence<T> current = _value;
            _valueChanged.Raise(old, current);
        }
    }

    EventSource<Sequence<T>, Sequence<T>> _valueChanged;
    EventSource<T> _itemAdded;
    EventSource<T> _itemRemoved;
    // Held as mutable for the in-place edits; Value and GetValue expose it as a read-only
    // Sequence, but State gives out this mutable pointer.
    std::shared_ptr<List> _value;
    std::shared_ptr<List> _defaultValue;
};

} // namespace Tavrin::MVVM::Runtime
