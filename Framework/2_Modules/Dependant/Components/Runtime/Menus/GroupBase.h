/*
 * Keeps a list of items and routes their opening and closing through one place. OnCreate hands the
 * group to each item through Init; from then on the item's parameterless Open and Close come back
 * to OpenItem and CloseItem, which call the item's own overload with the whole list and update
 * _openedItems when it reports a change. An item without a group falls through to its _Internal
 * methods.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/GroupItemBase.h"

namespace Tavrin::Components::Runtime {

// Items that belong together: the group initialises them when it is created and remembers which of
// them were opened through it.
template <typename T>
class GroupBase : public Engine::Component {
public:
    using Items = std::vector<Engine::Ref<T>>;

    void OnCreate() override {
        for (const Engine::Ref<T>& item : _items) {
            if (T* t = item.Get()) {
                t->Init(this);
            }
        }
    }

    void OpenItem(T* item) {
        // Open runs first and returns false for no change; Contains then keeps an item that is
        // already listed from being entered twice.
        if (item->Open(_items) && !Contains(item)) {
            _openedItems.emplace_back(item);
        }
    }
    void CloseItem(T* item) {
        if (item->Close(_items)) {
            std::erase_if(_openedItems, [item](const Engine::Ref<T>& r) { return r.Get() == item; });
        }
    }
    // Every item in order, open or not.
    void CloseAllItems() {
        // Closing runs item callbacks, and one that calls SetItems or RefreshItems would
        // invalidate a loop over _items itself, so the loop walks a copy.
        const Items items = _items;
        for (const Engine::Ref<T>& item : items) {
            if (T* t = item.Get()) {
                CloseItem(t);
            }
        }
    }

    // The authoring hook: a group without items takes those of its direct children.
    virtual void OnValidate() {
        if (_items.empty()) {
            RefreshItems();
        }
    }
    virtual void RefreshItems() {
        _items.clear();
        // Children without a T are skipped, and the order of the children becomes the order of the
        // items.
        for (Engine::SceneObject* child : Owner().Children()) {
            if (T* t = child->GetComponent<T>()) {
                _items.emplace_back(t);
            }
        }
    }

    bool IsInitProcess() const { return _isInitProcess; }
    const Items& GetItems() const { return _items; }
    void SetItems(Items items) { _items = std::move(items); }
    const Items& OpenedItems() const { return _openedItems; }

    static void Reflect(Engine::TypeBuilder<GroupBase<T>>& type, const std::string& fullName) {
        type.Name(fullName)
            .Module("Tavrin.Components.Runtime")
            .template Base<Engine::Component>()
            .template Requires<Engine::RectTransform>()
            .Field("_items", &GroupBase<T>::_items);
    }

protected:
    void SetInitProcess(bool value) { _isInitProcess = value; }

    Items _items;
    Items _openedItems;
    bool _isInitProcess = false;

private:
    bool Contains(T* item) const {
        return std::any_of(_openedItems.begin(), _openedItems.end(),
                           [item](const Engine::Ref<T>& r) { return r.Get() == item; });
    }
};

// Defined here because the call needs GroupBase<T> to be complete, and GroupItemBase.h only
// declares it. The cast requires T to derive from GroupItemBase<T>.
template <typename T>
void GroupItemBase<T>::Open() {
    if (GroupBase<T>* group = _group.Get()) {
        group->OpenItem(static_cast<T*>(this));
    } else {
        Open_Internal();
    }
}

template <typename T>
void GroupItemBase<T>::Close() {
    if (GroupBase<T>* group = _group.Get()) {
        group->CloseItem(static_cast<T*>(this));
    } else {
        Close_Internal();
    }
}

} // namespace Tavrin::Components::Runtime
