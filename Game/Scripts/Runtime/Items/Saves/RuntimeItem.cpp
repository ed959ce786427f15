/*
 * Describes the untyped slot to reflection with ID as its one field; the held item is not listed.
 */
#include "Game/Scripts/Runtime/Items/Saves/RuntimeItem.h"

namespace Game::Scripts::Runtime::Items {

void RuntimeItem<void>::Reflect(Engine::TypeBuilder<RuntimeItem>& type) {
    type.Name("Game.Scripts.Runtime.Items.RuntimeItem")
        .Module("Game.Scripts.Runtime")
        .Field("ID", &RuntimeItem::ID);
}
ENGINE_REFLECT_MEMBER(RuntimeItem<void>);

} // namespace Game::Scripts::Runtime::Items
