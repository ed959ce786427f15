/*
 * Links a spawned weapon to its wielder and its source item. OnCreate finds the collider ignorer
 * among the weapon's children, and Init stores the wielder and, for a damagable character, passes
 * the colliders of its physics rig to that ignorer. OnCreate has to run before Init, or there is
 * no ignorer to pass them to.
 */
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/CollidersIgnorer.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"

namespace Game::Scripts::Runtime {

void WeaponItemComponent::Reflect(Engine::TypeBuilder<WeaponItemComponent>& type) {
    type.Name("Game.Scripts.Runtime.WeaponItemComponent")
        .Module("Game.Scripts.Runtime")
        .Base<Items::ItemComponent>();
}
ENGINE_REFLECT_MEMBER(WeaponItemComponent);

void WeaponItemComponent::OnCreate() {
    m_collidersIgnorer = Owner().GetComponentInChildren<Characters::CollidersIgnorer>(true);
}

void WeaponItemComponent::Init(IDamagable* damagable) {
    // Stored before the checks below, so the wielder is known even when Init returns early.
    m_damagable = damagable;
    // The player is no damagable character, so its weapon ignores nothing this way.
    auto* character = dynamic_cast<Characters::DamagableCharacter*>(damagable);
    Characters::CollidersIgnorer* ignorer = m_collidersIgnorer.Get();
    if (!ignorer || !character) {
        return;
    }
    ::Character* owner = character->Owner();
    // A missing owner, ragdoll or rig ends the chain with null, and the ignore matrix is left
    // alone.
    Characters::ActiveRagdoll* ragdoll = owner ? owner->Ragdoll() : nullptr;
    Characters::RigController* rig = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    if (!rig) {
        return;
    }
    const std::vector<Engine::Collider*> colliders = rig->Colliders();
    ignorer->SetCollidersIgnoreMatrix(colliders, true);
}

Items::WeaponItem& WeaponItemComponent::WeaponSource() const {
    // The pointer form of the cast gives null on a mismatch, which lets the error name the item.
    auto* weapon = dynamic_cast<Items::WeaponItem*>(&ItemSource());
    if (!weapon) {
        throw Engine::InvalidCastError(fmt::format("{0} is not a weapon item", ItemSource().ToString()));
    }
    return *weapon;
}

} // namespace Game::Scripts::Runtime
