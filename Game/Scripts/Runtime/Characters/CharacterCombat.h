#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"

namespace Engine {
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {
class WeaponItemComponent;
}

namespace Game::Scripts::Runtime::Characters {

class CharacterFollower;
class DamagableCharacter;

// Melee combat of a character: its two hands and their default weapons, attacks while the target is
// within reach, and the deadly hit at the attack animation's impact event. Its animation-event
// receiver is shared with the kinematic ragdoll and the glider enemy (CharacterCombatReciever.h).
//
// The receiver stands with the characters; the module itself reaches the weapons and the follower,
// which stand above them, so its definitions live in Combat/ (area GameCharacterCombat).
class CharacterCombat : public CharacterModule {
public:
    class Reciever;

    enum class HandSide { Left = 0, Right = 1 };

    struct HandConfig {
        bool spawnWeapon = false;
        /// A weapon template.
        Engine::Ref<WeaponItemComponent> defaultWeapon;
        bool attackWithoutWeapon = false;

        static void Reflect(Engine::TypeBuilder<HandConfig>& type);
    };

    // One hand: where its weapon is attached and the weapon spawned there.
    class Hand {
    public:
        Hand() = default;
        Hand(HandConfig config, HandSide side, Engine::Transform* holder)
            : m_config(std::move(config)), m_side(side), m_holder(holder) {}

        const HandConfig& Config() const { return m_config; }
        HandSide Side() const { return m_side; }
        Engine::Transform* Holder() const { return m_holder.Get(); }
        // Null while the hand is empty or once its weapon was destroyed.
        WeaponItemComponent* Weapon() const { return m_weapon.Get(); }
        void SetWeapon(WeaponItemComponent* weapon);

    private:
        HandConfig m_config;
        HandSide m_side = HandSide::Left;
        Engine::Ref<Engine::Transform> m_holder;
        Engine::Ref<WeaponItemComponent> m_weapon;
    };

    bool AttackCloseToTarget() const { return _attackCloseToTarget; }
    void SetAttackCloseToTarget(bool on) { _attackCloseToTarget = on; }
    float AttackRadius() const { return _attackRadius; }
    // The character's follower found at Init; null when there was none or it is gone.
    CharacterFollower* Follower() const { return m_followerComponent ? m_follower : nullptr; }
    Hand& LeftHand() { return m_leftHand; }
    Hand& RightHand() { return m_rightHand; }

    // The left hand, then the right.
    std::array<Hand*, 2> EnumerateHands() { return {&m_leftHand, &m_rightHand}; }
    // The hands' spawned weapons, left first; empty hands are skipped.
    std::vector<WeaponItemComponent*> EnumerateWeapons() const;
    // Throws for a value that names no hand.
    Hand& TypeToHand(HandSide side);

    // A copy of the template under the hand's holder, wielded by this character.
    void SpawnWeapon(WeaponItemComponent* weaponTemplate, Hand& hand);
    // Destroys the hand's weapon object, if any.
    void RemoveWeapon(Hand& hand);
    // False when dead; else starts an attack with each armed hand (or one allowed to attack without a
    // weapon); true when one did.
    bool TryAttack();
    void Attack(HandSide side);

    // Authoring from code (the editor's fields).
    void SetHandConfigs(HandConfig left, HandConfig right);
    void SetAttackRadius(float radius) { _attackRadius = radius; }

    void OnUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterCombat>& type);

protected:
    void Init() override;

private:
    void OnAttackEvent();
    Engine::Transform* FindHolder(bool left) const;
    bool TargetInReach() const;

    HandConfig _leftHandConfig;
    HandConfig _rightHandConfig;
    bool _attackCloseToTarget = false;
    /// Metres.
    float _attackRadius = 0.5f;

    Hand m_leftHand;
    Hand m_rightHand;
    CharacterFollower* m_follower = nullptr;
    DamagableCharacter* m_damagable = nullptr;
    Engine::Ref<Engine::Component> m_followerComponent;
    Engine::Ref<Engine::Component> m_damagableComponent;
    // The animation events' attack moment, heard from Init on.
    Engine::ScopedConnection m_attack;
};

} // namespace Game::Scripts::Runtime::Characters
