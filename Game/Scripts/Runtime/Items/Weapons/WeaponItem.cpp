/*
 * Describes the weapon item and its two kinds of prefab holder to the reflection system, and
 * clones the weapon template on request.
 */
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

namespace Game::Scripts::Runtime::Items {

using WeaponHolderOfComponent = WeaponItem::PrefabHolder<WeaponItemComponent>;
using WeaponHolderOfObject = WeaponItem::PrefabHolder<Engine::SceneObject>;

ENGINE_REFLECT(WeaponHolderOfComponent) {
    // The template argument is written out in the name, so the two holder types register under
    // different names.
    type.Name("Game.Scripts.Runtime.Items.WeaponItem.PrefabHolder<Game.Scripts.Runtime.WeaponItemComponent>")
        .Module("Game.Scripts.Runtime")
        .Field("Prefab", &WeaponHolderOfComponent::Prefab)
        .Field("Bone", &WeaponHolderOfComponent::Bone);
}
ENGINE_REFLECT(WeaponHolderOfObject) {
    type.Name("Game.Scripts.Runtime.Items.WeaponItem.PrefabHolder<Engine.SceneObject>")
        .Module("Game.Scripts.Runtime")
        .Field("Prefab", &WeaponHolderOfObject::Prefab)
        .Field("Bone", &WeaponHolderOfObject::Bone);
}

void WeaponItem::Reflect(Engine::TypeBuilder<WeaponItem>& type) {
    // Reflection knows the fields by these strings, so renaming a C++ member alone leaves its
    // registered name unchanged.
    type.Name("Game.Scripts.Runtime.Items.WeaponItem")
        .Module("Game.Scripts.Runtime")
        .Base<Item>()
        .Field("_weapon", &WeaponItem::_weapon)
        .Field("_additionalParts", &WeaponItem::_additionalParts)
        .Field("_handAnimatorContorller", &WeaponItem::_handAnimatorContorller);
}
ENGINE_REFLECT_MEMBER(WeaponItem);

WeaponItemComponent* WeaponItem::Spawn(Engine::Transform* parent) {
    WeaponItemComponent* prefab = _weapon.Prefab.Get();
    // Item::Spawn takes the template by reference, so an empty one has to be caught here, where
    // the error can name the item.
    if (!prefab) {
        throw Engine::NullReferenceError(fmt::format("The weapon item {0} has no weapon template", Name()));
    }
    // The qualifier is needed because this class's own Spawn hides the base class's functions of
    // that name.
    return Item::Spawn(*prefab, parent);
}

} // namespace Game::Scripts::Runtime::Items
