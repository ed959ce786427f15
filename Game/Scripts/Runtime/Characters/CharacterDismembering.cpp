/*
 * Controls how easily a character's joints break and reacts when one does. On every physics step
 * the number of finite rope connections picks a config for the physics rig, and Process adjusts
 * that config's limits per bone. A break reported by the rig can switch an animator bool and plays
 * the sound. Separately, damage from certain agent types tears off a random bone from a whitelist.
 * Init prepares the configs and the damage subscription, and LateInit subscribes to the physics
 * rig.
 */
#include "Game/Scripts/Runtime/Characters/CharacterDismembering.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/CollectionExt.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"

namespace Game::Scripts::Runtime::Characters {

using Ragdoll::BoneComponent;
using Ragdoll::Dismembering::BoneBreakConfig;

ENGINE_REFLECT(CharacterDismembering::AnimatorModifier) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterDismembering.AnimatorModifier")
        .Module("Game.Scripts.Runtime")
        .Field("AnimatorBool", &CharacterDismembering::AnimatorModifier::AnimatorBool)
        .Field("BoolState", &CharacterDismembering::AnimatorModifier::BoolState)
        .Field("Chain", &CharacterDismembering::AnimatorModifier::Chain);
}

void CharacterDismembering::AdditionalDismemberingConfig::Reflect(
    Engine::TypeBuilder<AdditionalDismemberingConfig>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterDismembering.AdditionalDismemberingConfig")
        .Module("Game.Scripts.Runtime")
        .Field("_types", &AdditionalDismemberingConfig::_types)
        .Field("_bonesWhiteList", &AdditionalDismemberingConfig::_bonesWhiteList);
}
ENGINE_REFLECT_MEMBER(CharacterDismembering::AdditionalDismemberingConfig);

// The alias lets the force be found under the spelling with a lower-case "force" as well.
void CharacterDismembering::Reflect(Engine::TypeBuilder<CharacterDismembering>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterDismembering")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_ropesCountToConfig", &CharacterDismembering::_ropesCountToConfig)
        .Field("_animatorDetachModifier", &CharacterDismembering::_animatorDetachModifier)
        .Field("_dismemberingOnDamageCongigs", &CharacterDismembering::_dismemberingOnDamageCongigs)
        .Field("_dismemberingOnDamageForce", &CharacterDismembering::_dismemberingOnDamageForce)
        .Alias("_dismemberingOnDamageforce")
        .Field("_dismemberingSound", &CharacterDismembering::_dismemberingSound)
        .Field("_isDismemberingByDamage", &CharacterDismembering::_isDismemberingByDamage);
}
ENGINE_REFLECT_MEMBER(CharacterDismembering);

// One rope tied at both ends holds the character whole; only from two on do the joints give way.
CharacterDismembering::CharacterDismembering()
    : _ropesCountToConfig{DefaultNamespace::RigDismemberingConfig::Infinity(),
                          DefaultNamespace::RigDismemberingConfig::Infinity(),
                          DefaultNamespace::RigDismemberingConfig::Default()} {}

void CharacterDismembering::SetRopesCountToConfig(
    std::vector<DefaultNamespace::RigDismemberingConfig> configs) {
    _ropesCountToConfig = std::move(configs);
    // Fresh configs carry neither our callback nor the character's scale, so they are prepared
    // again right away.
    PrepareConfigs();
}

// Ties each config to this character: Process is called back for its bones, and the multiplier
// holds the character's scale, or 1 when that scale is unusable.
void CharacterDismembering::PrepareConfigs() {
    const float scale = CharacterScale();
    for (DefaultNamespace::RigDismemberingConfig& config : _ropesCountToConfig) {
        config.OnAfterDeserialize();
        config.ProcessConfigAction = [this](const DefaultNamespace::RigDismemberingConfig& c,
                                            const BoneBreakConfig& original,
                                            Engine::HumanBone bone) { return Process(c, original, bone); };
        config.multiplier = scale;
    }
}

void CharacterDismembering::Init() {
    // ConfigForRopes needs at least one entry to clamp to, so an empty list is refused at once.
    if (_ropesCountToConfig.empty()) {
        throw Engine::InvalidOperationError(fmt::format(
            "{0}: the dismembering needs at least one config by ropes count", GetSceneObject().Name()));
    }
    // This also clears the damage module pointer, so it has to come before the lookup below.
    Unsubscribe();
    m_damagable = Owner()->Modules().Get<DamagableCharacter>();
    m_damagableComponent.Reset(m_damagable);
    m_kinematic.Reset(Owner()->Modules().Get<CharacterKinematicRagdoll>());
    PrepareConfigs();
    if (m_damagable) {
        m_damaged = m_damagable->Damaged.Connect<&CharacterDismembering::OnDamaged>(this);
    }
}

void CharacterDismembering::LateInit() {
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    // The rig is remembered, so a second LateInit with the same rig keeps the one subscription,
    // while a different rig replaces it.
    if (physics && m_subscribedRig.Get() != physics) {
        m_boneBreaked.Disconnect();
        m_boneBreaked = physics->BoneBreaked.Connect<&CharacterDismembering::OnBoneBreaked>(this);
        m_subscribedRig.Reset(physics);
    }
}

void CharacterDismembering::OnDestroy() {
    Unsubscribe();
    m_boneBreaked.Disconnect();
    m_subscribedRig.Reset();
}

void CharacterDismembering::Unsubscribe() {
    m_damaged.Disconnect();
    m_damagable = nullptr;
    m_damagableComponent.Reset();
}

int CharacterDismembering::FiniteRopesCount() const {
    int n = 0;
    // The plain pointer is used only while the reference beside it still holds the component; the
    // other methods here follow the same rule.
    if (m_damagable && m_damagableComponent) {
        m_damagable->EnumerateConnectedRopes([&n](Game::Scripts::Runtime::Rope* rope) {
            if (rope->IsFiniteConnection()) {
                ++n;
            }
        });
    }
    return n;
}

// The count is the index, and counts past the end use the last entry. With the three default
// configs, 0, 1 and 2 ropes pick entries 0, 1 and 2, and 5 ropes also pick entry 2. The list must
// not be empty.
const DefaultNamespace::RigDismemberingConfig& CharacterDismembering::ConfigForRopes(int n) const {
    const int last = static_cast<int>(_ropesCountToConfig.size()) - 1;
    return _ropesCountToConfig[static_cast<std::size_t>(std::clamp(n, 0, last))];
}

// The choice is made anew each step, so a rope tied or released counts from the next step on. The
// list is checked again here because SetRopesCountToConfig accepts an empty one after Init.
void CharacterDismembering::OnPhysicsStep() {
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    if (!physics || _ropesCountToConfig.empty()) {
        return;
    }
    physics->SetDismemberingConfig(ConfigForRopes(FiniteRopesCount()));
}

BoneBreakConfig CharacterDismembering::Process(const DefaultNamespace::RigDismemberingConfig& config,
                                               const BoneBreakConfig& original,
                                               Engine::HumanBone bone) const {
    BoneBreakConfig result = original;
    // A rope tied to the head swaps in the damage module's own head limits, provided head shots
    // are enabled. Other bones, and a head without a rope, keep the config's limits.
    if (bone == Engine::HumanBone::Head && m_damagable && m_damagableComponent &&
        m_damagable->HeadShotEnabled() && m_damagable->IsRopeConnectedToBone(Engine::HumanBone::Head)) {
        result = m_damagable->HeadBoneBreakConfig();
    }
    // Force and torque both grow with the character: at scale 2, limits of 100 and 40 become 200
    // and 80. The head limits are scaled as well.
    return {result.breakForce * config.multiplier, result.breakTorque * config.multiplier};
}

void CharacterDismembering::OnBoneBreaked(BoneComponent* bone, float) {
    if (!bone) {
        return;
    }
    const Engine::HumanBone id = bone->Bone().BoneType;
    // The first modifier whose chain contains the bone wins, so the order of the list matters when
    // chains overlap. The sound plays even if none matches.
    for (const AnimatorModifier& modifier : _animatorDetachModifier) {
        if (modifier.Chain.Count() > 0 && modifier.Chain.Contains(id)) {
            if (AnimationsController* animations = Animations()) {
                animations->SetCustomBool(modifier.AnimatorBool, modifier.BoolState);
            }
            break;
        }
    }
    PlaySound();
}

void CharacterDismembering::OnDamaged(const DamageResult& result) {
    if (!m_damagable || !m_damagableComponent || !result.Damage.Agent) {
        return;
    }
    // Types are compared by identity, so an agent of a derived type does not match its base type
    // in the list. The first config that lists the type is used.
    const Engine::TypeInfo& agentType = result.Damage.Agent->Type();
    const AdditionalDismemberingConfig* match = nullptr;
    for (const AdditionalDismemberingConfig& config : _dismemberingOnDamageCongigs) {
        for (const Tavrin::Core::Runtime::SerializableType& type : config.Types()) {
            if (type.Get() == &agentType) {
                match = &config;
                break;
            }
        }
        if (match) {
            break;
        }
    }
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    if (!match || !physics) {
        return;
    }
    // Bones that the rig lacks or that have already broken are left out, so repeated hits move on
    // to the remaining ones.
    std::vector<BoneComponent*> candidates;
    for (Engine::HumanBone id : match->BonesWhiteList()) {
        BoneComponent* bone = nullptr;
        if (physics->TryGetBoneComponent(id, bone) && bone && !bone->Breaked()) {
            candidates.push_back(bone);
        }
    }
    // Leaving here keeps the kinematic state untouched and the sound silent when there is nothing
    // left to tear off.
    if (candidates.empty()) {
        return;
    }
    // Back to kinematic afterwards only when it was kinematic before and the hit did not kill: the
    // kinematic module may hear this hit before or after us, and a corpse must fall.
    CharacterKinematicRagdoll* kinematic = m_kinematic.Get();
    // The state has to be read before the next step switches it off, or it could not be restored.
    const bool wasKinematic = kinematic && kinematic->KinematicEnabled();
    if (kinematic) {
        kinematic->SetKinematicEnabled(false);
    }
    // Held through a reference because breaking the bone may destroy it; the check after the break
    // then skips the push.
    Engine::Ref<BoneComponent> bone(Tavrin::Core::Runtime::CollectionExt::GetRandom(candidates));
    bone->ForceBreak(0);
    if (bone) {
        if (Engine::Rigidbody* body = bone->Bone().Rigidbody.Get()) {
            // The first push follows the bone's own down axis, the second goes straight up in the
            // world. For an unrotated bone and a force of 3, the two add up to 2.5 downwards.
            body->AddForce(body->Rotation() * Engine::Vectors::Down * _dismemberingOnDamageForce,
                           Engine::ForceMode::VelocityChange);
            body->AddForce(Engine::Vectors::Up * 0.5f, Engine::ForceMode::VelocityChange);
        }
    }
    // The break may have run other code, so the module is fetched again instead of reusing the
    // earlier pointer.
    kinematic = m_kinematic.Get();
    // The reference is tested first, since the damage module must still exist before it is asked
    // about death. Either sign of death, its own state or this hit's result, keeps the body
    // falling.
    const bool alive = m_damagableComponent && !m_damagable->Dead() && !result.CauseOfDeath;
    if (kinematic && wasKinematic && alive) {
        kinematic->SetKinematicEnabled(true);
    }
    PlaySound();
}

// Does nothing while the sound is disabled, so callers need no check of their own.
void CharacterDismembering::PlaySound() {
    if (_dismemberingSound.Enabled) {
        _dismemberingSound.Value.Invoke();
    }
}

} // namespace Game::Scripts::Runtime::Characters
