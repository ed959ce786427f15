#pragma once

#include <vector>

#include "Engine/Animation/HumanBone.h"
#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Items/Item.h"

namespace Engine {
class RuntimeAnimatorController;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game::Scripts::Runtime {
class WeaponItemComponent;
}

namespace Game::Scripts::Runtime::Items {

// A weapon of the catalogue: its template, the extra parts the hands hold with it and the animator
// controller the hands switch to.
class WeaponItem : public Item {
public:
    // A template and the humanoid bone it is held at.
    template <typename T>
    struct PrefabHolder {
        /// The template.
        Engine::Ref<T> Prefab;
        /// The bone of the hands that holds it.
        Engine::HumanBone Bone = Engine::HumanBone::RightHand;
    };

    const PrefabHolder<WeaponItemComponent>& WeaponPrefab() const { return _weapon; }
    const std::vector<PrefabHolder<Engine::SceneObject>>& AdditionalParts() const { return _additionalParts; }
    Engine::RuntimeAnimatorController* HandAnimatorContorller() const { return _handAnimatorContorller; }

    // Clones the weapon template under parent.
    WeaponItemComponent* Spawn(Engine::Transform* parent);

    // For code that builds a catalogue.
    PrefabHolder<WeaponItemComponent>& Weapon() { return _weapon; }
    std::vector<PrefabHolder<Engine::SceneObject>>& Parts() { return _additionalParts; }
    void SetHandAnimatorContorller(Engine::RuntimeAnimatorController* controller) {
        _handAnimatorContorller = controller;
    }

    static void Reflect(Engine::TypeBuilder<WeaponItem>& type);

private:
    /// The weapon template and its bone.
    PrefabHolder<WeaponItemComponent> _weapon;
    /// Extra parts, each held at its own bone.
    std::vector<PrefabHolder<Engine::SceneObject>> _additionalParts;
    /// The controller the hands play with this weapon.
    Engine::RuntimeAnimatorController* _handAnimatorContorller = nullptr;
};

} // namespace Game::Scripts::Runtime::Items
