/*
 * Ties a spawned component to its catalogue item: the source is set once, and reads before that
 * throw.
 */
#include "Game/Scripts/Runtime/Items/ItemComponent.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Items/Item.h"

namespace Game::Scripts::Runtime::Items {

void ItemComponent::Reflect(Engine::TypeBuilder<ItemComponent>& type) {
    type.Name("Game.Scripts.Runtime.Items.ItemComponent")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(ItemComponent);

Item& ItemComponent::ItemSource() const {
    Item* item = _itemSource.Get();
    // The flag alone is not enough: the reference can come back null after the item was set, and
    // that ends in the same error.
    if (!_isSourceSet || !item) {
        throw Engine::InvalidOperationError("Item source is not set");
    }
    return *item;
}

void ItemComponent::SetItemSource(Item* item) {
    if (!item) {
        throw Engine::ArgumentNullError("item", "Item source can not be null");
    }
    // Tests the flag, not the reference, so a lost source can't be replaced either.
    if (_isSourceSet) {
        throw Engine::InvalidOperationError("Item source is already set");
    }
    _itemSource.Reset(item);
    _isSourceSet = true;
}

} // namespace Game::Scripts::Runtime::Items
