/*
 * Describes the item types to reflection and carries out the change of an item's persistent state.
 * A change is stored first and then announced twice, to the listeners shared by all items and to
 * those of this item.
 */
#include "Game/Scripts/Runtime/Items/Item.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Texture.h"

namespace Game::Scripts::Runtime::Items {

ENGINE_REFLECT(ItemPersistentState) {
    type.Name("Game.Scripts.Runtime.Items.ItemPersistentState")
        .Module("Game.Scripts.Runtime")
        .Field("Opened", &ItemPersistentState::Opened);
}

void Item::Reflect(Engine::TypeBuilder<Item>& type) {
    type.Name("Game.Scripts.Runtime.Items.Item")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Asset>()
        .Implements<IIconProvider>()
        .Field("_guid", &Item::_guid)
        .Field("_persistentState", &Item::_persistentState)
        .Field("_icon", &Item::_icon)
        .Field("_closedIcon", &Item::_closedIcon);
}
ENGINE_REFLECT_MEMBER(Item);
ENGINE_REFLECT(IIconProvider) {
    type.Name("Game.Scripts.Runtime.Items.IIconProvider").Module("Game.Scripts.Runtime").Interface();
}

Item::Item() : _guid(Tavrin::Core::Runtime::GUIDField::Default()) {}

void Item::SetPersistentState(ItemPersistentState newState) {
    // Opening a closed item raises both events with false and true; opening it again returns here,
    // so listeners hear real changes only.
    if (newState == _persistentState) {
        return;
    }
    const ItemPersistentState oldState = _persistentState;
    // Stored before the events, so a listener that calls GetPersistentState already reads the new
    // state.
    _persistentState = newState;
    sPersistenStateChanged.Raise(*this, oldState, newState);
    PersistenStateChanged.Raise(*this, oldState, newState);
}

} // namespace Game::Scripts::Runtime::Items
