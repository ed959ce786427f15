#pragma once

#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Game/Scripts/Runtime/Items/IIconProvider.h"
#include "Game/Scripts/Runtime/Items/ItemPersistentState.h"

namespace Engine {
class Sprite;
}

namespace Game::Scripts::Runtime::Items {

// A catalogue item: a weapon or hands the player may own, keyed in the saves by its GUID.
class Item : public Engine::Asset, public IIconProvider {
public:
    using PersistentStateChangedCallback = void(Item& item, ItemPersistentState oldState,
                                                ItemPersistentState newState);
    using PersistentStateChangedEvent =
        Tavrin::Core::Runtime::MulticastEvent<Item&, ItemPersistentState, ItemPersistentState>;

    Item();

    // Raised for every item whose state changes, before the item's own event.
    inline static PersistentStateChangedEvent sPersistenStateChanged;
    PersistentStateChangedEvent PersistenStateChanged;

    const std::string& GUID() const { return _guid.Value(); }
    Tavrin::Core::Runtime::GUIDField& GuidField() { return _guid; }

    Engine::Sprite* GetIcon() const override { return _icon; }
    Engine::Sprite* GetClosedIcon() const { return _closedIcon; }

    ItemPersistentState GetPersistentState() const { return _persistentState; }
    // Stores a changed state, then raises the static and the instance event; an equal state does nothing.
    void SetPersistentState(ItemPersistentState newState);

    // Clones the template under parent at its origin and marks this item as the clone's source.
    template <typename T>
    T* Spawn(const T& prefab, Engine::Transform* parent) {
        Engine::SceneObject* object =
            Engine::Runtime::Current().Instantiate(prefab.Owner(), parent ? &parent->Owner() : nullptr);
        object->GetTransform().SetLocalPosition(Engine::Vectors::Zero);
        object->GetTransform().SetLocalRotation(Engine::IdentityRotation());
        T* clone = object->template GetComponent<T>();
        clone->SetItemSource(this);
        return clone;
    }

    static void Reflect(Engine::TypeBuilder<Item>& type);

private:
    /// The item's identity: the key of the item in the saves.
    Tavrin::Core::Runtime::GUIDField _guid;
    /// Opened or not.
    ItemPersistentState _persistentState;
    /// Icon of an opened item.
    Engine::Sprite* _icon = nullptr;
    /// Icon of a closed item.
    Engine::Sprite* _closedIcon = nullptr;
};

} // namespace Game::Scripts::Runtime::Items
