#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"

namespace Game::Scripts::Runtime {

void WeaponItemComponent::Reflect(Engine::TypeBuilder<WeaponItemComponent>& type) {
    type.Name("Game.Scripts.Runtime.WeaponItemComponent")
        .Module("Game.Scripts.Runtime")
        .Base<Items::ItemComponent>();
}
ENGINE_REFLECT_MEMBER(WeaponItemComponent);

void WeaponItemComponent::Init(IDamagable* damagable) {
    m_damagable = damagable;
}

Items::WeaponItem& WeaponItemComponent::WeaponSource() const {
    auto* weapon = dynamic_cast<Items::WeaponItem*>(&ItemSource());
    if (!weapon) {
        throw Engine::InvalidCastError(fmt::format("{0} is not a weapon item", ItemSource().ToString()));
    }
    return *weapon;
}

} // namespace Game::Scripts::Runtime
