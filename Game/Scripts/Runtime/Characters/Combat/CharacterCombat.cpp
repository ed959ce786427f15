/*
 * Arms a character's two hands and turns closeness to its target into attacks. Init subscribes to
 * the animation's attack event, finds the follower and the damagable, then builds both hands and
 * spawns their default weapons. An attack has two stages: OnUpdate starts the animation through
 * TryAttack when the target is in reach, and the hit lands later, when the clip's event calls
 * OnAttackEvent. Both stages check reach and death for themselves, because either can change in
 * between.
 */
#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Characters/WeaponHolder.h"
#include "Game/Scripts/Runtime/Damage/IDamagableProvider.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

namespace Game::Scripts::Runtime::Characters {

ENGINE_REFLECT(CharacterCombat::HandSide) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterCombat.HandSide")
        .Module("Game.Scripts.Runtime")
        .Value("Left", CharacterCombat::HandSide::Left)
        .Value("Right", CharacterCombat::HandSide::Right);
}

void CharacterCombat::HandConfig::Reflect(Engine::TypeBuilder<HandConfig>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterCombat.HandConfig")
        .Module("Game.Scripts.Runtime")
        .Field("spawnWeapon", &HandConfig::spawnWeapon)
        .Field("defaultWeapon", &HandConfig::defaultWeapon)
        .Field("attackWithoutWeapon", &HandConfig::attackWithoutWeapon);
}
ENGINE_REFLECT_MEMBER(CharacterCombat::HandConfig);

void CharacterCombat::Reflect(Engine::TypeBuilder<CharacterCombat>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterCombat")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_leftHandConfig", &CharacterCombat::_leftHandConfig)
        .Field("_rightHandConfig", &CharacterCombat::_rightHandConfig)
        .Field("_attackCloseToTarget", &CharacterCombat::_attackCloseToTarget)
        .Field("_attackRadius", &CharacterCombat::_attackRadius);
}
ENGINE_REFLECT_MEMBER(CharacterCombat);

// Just points the hand at another weapon. The former one is not destroyed here; RemoveWeapon does
// that.
void CharacterCombat::Hand::SetWeapon(WeaponItemComponent* weapon) {
    m_weapon.Reset(weapon);
}

// Init builds the hands and spawns default weapons from these configs, so call this before Init
// for them to take effect there.
void CharacterCombat::SetHandConfigs(HandConfig left, HandConfig right) {
    _leftHandConfig = std::move(left);
    _rightHandConfig = std::move(right);
}

void CharacterCombat::Init() {
    // Done even when no receiver is found below, so a repeated Init cannot keep an old connection.
    m_attack.Disconnect();
    if (AnimationsController* animations = Animations()) {
        if (Reciever* receiver = animations->CreateOrGetEventsReceiver<Reciever>()) {
            m_attack = receiver->Attack.Connect<&CharacterCombat::OnAttackEvent>(this);
        }
    }
    ::Character* owner = Owner();
    m_follower = owner ? owner->Modules().Get<CharacterFollower>() : nullptr;
    m_followerComponent.Reset(m_follower);
    // Looked up before the hands are built, because SpawnWeapon passes the damagable on to each
    // new weapon.
    m_damagable = owner ? owner->Modules().Get<DamagableCharacter>() : nullptr;
    m_damagableComponent.Reset(m_damagable);

    m_leftHand = Hand(_leftHandConfig, HandSide::Left, FindHolder(true));
    m_rightHand = Hand(_rightHandConfig, HandSide::Right, FindHolder(false));
    for (Hand* hand : EnumerateHands()) {
        WeaponItemComponent* weapon = hand->Config().defaultWeapon.Get();
        // Needs both the flag and a template. A hand that stays empty can still strike if
        // attackWithoutWeapon is set.
        if (hand->Config().spawnWeapon && weapon) {
            SpawnWeapon(weapon, *hand);
        }
    }
}

// Uses the hand bone of the physics rig, so the weapon follows the simulated body. A WeaponHolder
// under the bone is preferred, with the bone itself as the fallback. The result is null if any
// link from ragdoll to bone is absent, and the weapon is then copied without a parent.
Engine::Transform* CharacterCombat::FindHolder(bool left) const {
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* rig = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    Engine::Animator* animator = rig ? rig->Animator() : nullptr;
    Engine::Transform* bone = animator ? animator->GetBoneTransform(left ? Engine::HumanBone::LeftHand
                                                                         : Engine::HumanBone::RightHand)
                                       : nullptr;
    if (!bone) {
        return nullptr;
    }
    if (auto* holder = bone->Owner().GetComponentInChildren<WeaponHolder>(true)) {
        return &holder->GetTransform();
    }
    return bone;
}

// Lists left before right and leaves out empty hands, so the result has zero to two entries.
std::vector<WeaponItemComponent*> CharacterCombat::EnumerateWeapons() const {
    std::vector<WeaponItemComponent*> weapons;
    for (const Hand* hand : {&m_leftHand, &m_rightHand}) {
        if (WeaponItemComponent* weapon = hand->Weapon()) {
            weapons.push_back(weapon);
        }
    }
    return weapons;
}

CharacterCombat::Hand& CharacterCombat::TypeToHand(HandSide side) {
    switch (side) {
    case HandSide::Left:
        return m_leftHand;
    case HandSide::Right:
        return m_rightHand;
    }
    // Reached just by a number cast to HandSide that matches neither enumerator.
    throw Engine::OutOfRangeError(
        fmt::format("{0} names no hand (Parameter 'handSide')", static_cast<int>(side)));
}

void CharacterCombat::SpawnWeapon(WeaponItemComponent* weaponTemplate, Hand& hand) {
    if (!weaponTemplate) {
        throw Engine::ArgumentNullError("weaponTemplate");
    }
    Engine::Transform* holder = hand.Holder();
    WeaponItemComponent* weapon =
        Tavrin::Pooling::Runtime::CopyOfTemplate(weaponTemplate, holder ? &holder->Owner() : nullptr);
    weapon->Init(m_damagableComponent ? m_damagable : nullptr);
    hand.SetWeapon(weapon);
    // Clears whatever local pose the copy came with, so the weapon sits exactly on its holder.
    Engine::Transform& t = weapon->GetTransform();
    t.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    t.SetLocalScale(Engine::Vector3(1));
    t.SetLocalPosition(Engine::Vector3(0));
}

void CharacterCombat::RemoveWeapon(Hand& hand) {
    if (WeaponItemComponent* weapon = hand.Weapon()) {
        // Destroys the weapon's whole scene object, not just this component. An empty hand is left
        // alone.
        Engine::Destroy(&weapon->Owner());
    }
}

// Starts animations and deals no damage itself. With a weapon in the left hand, and an empty right
// hand whose attackWithoutWeapon is false, it calls Attack once, for the left, and returns true.
// It returns false if no hand can strike, or if the character is dead or has no damagable.
bool CharacterCombat::TryAttack() {
    if (!m_damagableComponent || m_damagable->Dead()) {
        return false;
    }
    bool attacked = false;
    for (Hand* hand : EnumerateHands()) {
        if (hand->Weapon() || hand->Config().attackWithoutWeapon) {
            Attack(hand->Side());
            attacked = true;
        }
    }
    return attacked;
}

void CharacterCombat::Attack(HandSide side) {
    if (AnimationsController* animations = Animations()) {
        animations->Attack(side == HandSide::Left);
    }
}

// The radius is inclusive, and the follower is tested through its Ref before the raw pointer is
// used.
bool CharacterCombat::TargetInReach() const {
    return _attackCloseToTarget && m_followerComponent && m_follower->DistanceToTarget() <= _attackRadius;
}

// Asks for an attack on each update in reach; no cooldown is kept here.
void CharacterCombat::OnUpdate() {
    if (TargetInReach()) {
        TryAttack();
    }
}

void CharacterCombat::OnAttackEvent() {
    // Tested again because the target may have moved away, or this character died, since the
    // animation began. It also guarantees that m_follower is valid below.
    if (!TargetInReach() || !m_damagableComponent || m_damagable->Dead()) {
        return;
    }
    Engine::Transform* target = m_follower->Target();
    if (!target) {
        return;
    }
    // A hit may add components to the target (they come after) or destroy it; walk by index.
    const Engine::Ref<Engine::SceneObject> targetObject(&target->Owner());
    for (std::size_t i = 0; targetObject && i < targetObject->Components().size(); ++i) {
        Engine::Component* component = targetObject->Components()[i].get();
        // A component waiting to be destroyed is still in the list and must not take the hit.
        if (component->IsDestroyPending()) {
            continue;
        }
        // A component need not implement this interface, so the cast yields null for those that do
        // not and they are skipped.
        auto* provider = dynamic_cast<IDamagableProvider*>(component);
        if (IDamagable* damagable = provider ? provider->GetDamagable() : nullptr) {
            damagable->TakeDamage(Damage::Infinity(m_damagable));
        }
    }
}

void CharacterCombat::OnDestroy() {
    m_attack.Disconnect();
}

} // namespace Game::Scripts::Runtime::Characters
