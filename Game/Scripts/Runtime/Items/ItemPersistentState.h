#pragma once

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Items {

// What the saves keep of an item: whether the player owns it.
struct ItemPersistentState {
    /// Owned by the player.
    bool Opened = false;

    static ItemPersistentState Default() { return {}; }
    friend bool operator==(const ItemPersistentState&, const ItemPersistentState&) = default;
};

} // namespace Game::Scripts::Runtime::Items
