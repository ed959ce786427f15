/*
 * Declares the controller that ties a character's collisions and animations to whether its shield
 * is still up. It listens to the character's damagable module and to the shield's equipment, and
 * both handlers meet in one private method that lowers the shield. Nothing declared here raises it
 * again.
 */
#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/Characters/Animations/ClipOverride.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Characters {
class CharacterKinematicRagdoll;
class DamagableCharacter;
} // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment {
class DetachableEquipment;
}

namespace Game::Scripts::Runtime::ExtendedCharacters::Shield {

class Shield;

// A shield enemy: while the shield is up the body's colliders are off, so only the shield can be
// hit or roped; a rope that pulls the shield away, or death, gives the body back.
class ShieldCharacterController : public Game::Scripts::Runtime::Characters::CharacterModule,
                                  public Game::Scripts::Runtime::Level::ILevelActor {
public:
    using ExplicitClipOverride = Game::Scripts::Runtime::Characters::ExplicitClipOverride;

    // Turns false at the start of the lowering, before the animations and colliders have been
    // changed back.
    bool ShieldUp() const { return m_shieldUp; }
    // Still returns the shield after it has been lowered, since lowering does not clear the
    // reference; use ShieldUp to learn the state.
    Shield* GetShield() const { return _shield.Get(); }

    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    // Activation by the level has no effect: the shield is set up in Init and LateInit alone.
    void OnActorActivated() override {}
    void OnActorDeactivated() override {}

    void LateInit() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ShieldCharacterController>& type);

protected:
    void Init() override;

private:
    void OnDied(const Game::Scripts::Runtime::DamageResult& result);
    void OnShieldDetached(Equipment::DetachableEquipment* equipment,
                          const Game::Scripts::Runtime::Weapons::ConnectedPoint& point);
    // The flag picks the ending: true releases the kinematic ragdoll, false restores the normal
    // clips and plays a hit animation.
    void ShieldDown(bool dead);
    void SetBodyCollidersActive(bool active);
    void Unsubscribe();

    ExplicitClipOverride _walkOverride;
    ExplicitClipOverride _attackOverride;
    ExplicitClipOverride _idleOverride;
    ExplicitClipOverride _hitOverride;
    Engine::Ref<Shield> _shield;

    bool m_shieldUp = true;
    Engine::Ref<Game::Scripts::Runtime::Characters::CharacterKinematicRagdoll> m_kinematicRagdoll;
    Engine::Ref<Game::Scripts::Runtime::Characters::DamagableCharacter> m_damagable;
    // Taken from the shield in Init and emptied by Unsubscribe, so it is null when no shield is
    // assigned.
    Engine::Ref<Equipment::DetachableEquipment> m_equipment;
    Engine::ScopedConnections m_connections;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Shield
