/*
 * Spawns the hands of a catalogue entry from either its main or its alternative template. Both
 * public spawns go through SpawnOf, which checks the template and leaves the copying to Item.
 */
#include "Game/Scripts/Runtime/Items/Hands/HandItem.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"

namespace Game::Scripts::Runtime::Items::Hands {

void HandItem::Reflect(Engine::TypeBuilder<HandItem>& type) {
    type.Name("Game.Scripts.Runtime.Items.Hands.HandItem")
        .Module("Game.Scripts.Runtime")
        .Base<Item>()
        .Field("_prefab", &HandItem::_prefab)
        .Field("_alternativePrefab", &HandItem::_alternativePrefab)
        .Field("_adaptableDatas", &HandItem::_adaptableDatas);
}
ENGINE_REFLECT_MEMBER(HandItem);

void HandItem::SetPrefabs(HandItemComponent* prefab, HandItemComponent* alternative) {
    _prefab.Reset(prefab);
    _alternativePrefab.Reset(alternative);
}

HandItemComponent* HandItem::Spawn(Engine::Transform* parent) {
    return SpawnOf(_prefab, parent);
}

HandItemComponent* HandItem::SpawnAlternative(Engine::Transform* parent) {
    return SpawnOf(_alternativePrefab, parent);
}

// There is no fallback from one template to the other: asking for alternative hands that are not
// set throws, even when the main ones are.
HandItemComponent* HandItem::SpawnOf(const Engine::Ref<HandItemComponent>& prefab,
                                     Engine::Transform* parent) {
    HandItemComponent* original = prefab.Get();
    if (!original) {
        // The error carries the item's name, so the incomplete catalogue entry can be found.
        throw Engine::NullReferenceError(fmt::format("The hand item {0} has no hands template", Name()));
    }
    return Item::Spawn(*original, parent);
}

} // namespace Game::Scripts::Runtime::Items::Hands
