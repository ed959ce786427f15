#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime::Items {

class Item;

// A spawned item (hands or a weapon): knows the catalogue item it was made from.
class ItemComponent : public Engine::Component {
public:
    // The source item; reading it before it was set is an error.
    Item& ItemSource() const;
    // Sets the source item once; setting it again, or to null, is an error.
    void SetItemSource(Item* item);
    bool HasItemSource() const { return _isSourceSet; }

    static void Reflect(Engine::TypeBuilder<ItemComponent>& type);

private:
    Engine::Ref<Item> _itemSource;
    bool _isSourceSet = false;
};

} // namespace Game::Scripts::Runtime::Items
