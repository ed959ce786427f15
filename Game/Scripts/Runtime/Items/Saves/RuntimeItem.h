#pragma once

#include <string>
#include <type_traits>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Items/Item.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"

namespace Game::Scripts::Runtime::Items {

// RuntimeItem<> is the slot of any item type; RuntimeItem<T> the slot of items of type T.
template <typename T = void>
class RuntimeItem;

// One item slot, stored as the GUID of the item it holds.
template <>
class RuntimeItem<void> {
public:
    using ChangedCallback = void(RuntimeItem<>& slot, Items::Item* previousItem, Items::Item* newItem);
    using ChangedEvent = Tavrin::Core::Runtime::MulticastEvent<RuntimeItem<>&, Items::Item*, Items::Item*>;

    RuntimeItem() = default;
    // A copy takes the stored GUID and the held item, never the listeners; an assigned slot keeps
    // its own listeners.
    RuntimeItem(const RuntimeItem& other) : ID(other.ID) {}
    RuntimeItem& operator=(const RuntimeItem& other) {
        ID = other.ID;
        return *this;
    }
    virtual ~RuntimeItem() = default;

    virtual Items::Item* GetItem() const = 0;
    virtual void SetItem(Items::Item* item) = 0;
    // Takes the catalogue item named by ID when it fits the slot; false leaves the slot unchanged.
    virtual bool Load(const ItemsSave& save) = 0;
    virtual const Engine::TypeInfo& GetItemType() const = 0;

    template <typename U>
    bool IsItemOfType() const {
        return dynamic_cast<U*>(GetItem()) != nullptr;
    }
    // The slot's item type is type or derives from it.
    bool IsItemOfType(const Engine::TypeInfo& type) const { return GetItemType().IsAssignableTo(type); }

    // Shows the item as if it were in the slot, storing nothing.
    void SetTempItem(Items::Item* item) { Changed.Raise(*this, GetItem(), item); }

    // Makes ID name the held item again (after a load that kept the held item).
    void SyncID() {
        Items::Item* item = GetItem();
        ID = item ? item->GUID() : std::string();
    }

    operator Items::Item*() const { return GetItem(); }

    /// The GUID of the held item; empty for none.
    std::string ID;
    ChangedEvent Changed;

    static void Reflect(Engine::TypeBuilder<RuntimeItem>& type);
};

template <typename T>
class RuntimeItem final : public RuntimeItem<void> {
    static_assert(std::is_base_of_v<Items::Item, T>, "slots hold items");

public:
    RuntimeItem() { (void)s_reflected; }
    RuntimeItem(const RuntimeItem& other) : RuntimeItem<void>(other), m_item(other.m_item) {}
    RuntimeItem& operator=(const RuntimeItem& other) {
        RuntimeItem<void>::operator=(other);
        m_item = other.m_item;
        return *this;
    }

    T* Item() const { return m_item.Get(); }
    // A different item (a destroyed one counts as none) is stored and announced; the same one does nothing.
    void Item(T* item) {
        T* previous = m_item.Get();
        if (previous == item) {
            return;
        }
        m_item.Reset(item);
        ID = item ? item->GUID() : std::string();
        Changed.Raise(*this, previous, item);
    }

    Items::Item* GetItem() const override { return Item(); }
    void SetItem(Items::Item* item) override { Item(dynamic_cast<T*>(item)); }
    bool Load(const ItemsSave& save) override {
        T* item = nullptr;
        if (!save.TryGetItem<T>(ID, item)) {
            return false;
        }
        Item(item);
        return true;
    }
    const Engine::TypeInfo& GetItemType() const override { return Engine::TypeOf<T>(); }

    operator T*() const { return Item(); }

    static void Reflect(Engine::TypeBuilder<RuntimeItem>& type) {
        type.Name("Game.Scripts.Runtime.Items.RuntimeItem<" + Engine::TypeOf<T>().FullName() + ">")
            .Module("Game.Scripts.Runtime")
            .template Base<RuntimeItem<void>>();
    }

private:
    Engine::Ref<T> m_item;
    inline static const bool s_reflected =
        (Engine::TypeBuilder<RuntimeItem>::Enqueue(&RuntimeItem::Reflect), true);
};

} // namespace Game::Scripts::Runtime::Items
