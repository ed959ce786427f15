#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Items/Item.h"
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdaptableData.h"

namespace Game::Scripts::Runtime {
class HandItemComponent;
}

namespace Game::Scripts::Runtime::Items::Hands {

// Hands of the catalogue: the hands template, an alternative one, and how weapon parts held at each
// bone are shifted for these hands.
class HandItem : public Item {
public:
    using BoneData = TransformAdapting::TransformAdaptableBoneData;

    const std::vector<BoneData>& AdaptableTransforms() const { return _adaptableDatas; }
    HandItemComponent* Prefab() const { return _prefab.Get(); }
    HandItemComponent* AlternativePrefab() const { return _alternativePrefab.Get(); }

    HandItemComponent* Spawn(Engine::Transform* parent);
    HandItemComponent* SpawnAlternative(Engine::Transform* parent);

    // For code that builds a catalogue.
    void SetPrefabs(HandItemComponent* prefab, HandItemComponent* alternative);
    std::vector<BoneData>& AdaptableDatas() { return _adaptableDatas; }

    static void Reflect(Engine::TypeBuilder<HandItem>& type);

private:
    HandItemComponent* SpawnOf(const Engine::Ref<HandItemComponent>& prefab, Engine::Transform* parent);

    /// The hands.
    Engine::Ref<HandItemComponent> _prefab;
    /// The alternative hands.
    Engine::Ref<HandItemComponent> _alternativePrefab;
    /// Per-bone shifts of the weapon parts these hands hold.
    std::vector<BoneData> _adaptableDatas;
};

} // namespace Game::Scripts::Runtime::Items::Hands
