/*
 * Turns hits, torn-off bones and rope hits into lost health and, once the health is gone, into a
 * single death. Torn bones and rope hits both end in TakeDamage, which lowers the health, raises
 * the damage events and then runs the death step with its own events. OnCreate has to fill the
 * health first, and LateInit then works out the damage per bone and subscribes to the rig. The
 * list of ropes per bone and the rope counter always change together, whether a rope is
 * registered, unregistered or lost with its bone.
 */
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Extenstions.h"

namespace Game::Scripts::Runtime::Characters {

void DamagableCharacter::Reflect(Engine::TypeBuilder<DamagableCharacter>& type) {
    type.Name("Game.Scripts.Runtime.Characters.DamagableCharacter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_team", &DamagableCharacter::_team)
        .Field("_allBonesIgnore", &DamagableCharacter::_allBonesIgnore)
        .Field("_ignoredBones", &DamagableCharacter::_ignoredBones)
        .Field("_bodyRenderer", &DamagableCharacter::_bodyRenderer)
        .Field("_bonesCountMultiplier", &DamagableCharacter::_bonesCountMultiplier)
        .Field("_maxHealth", &DamagableCharacter::_maxHealth)
        .Field("_headShotEnabled", &DamagableCharacter::_headShotEnabled)
        .Field("_headBoneForce", &DamagableCharacter::_headBoneForce)
        .Field("_killHitsCount", &DamagableCharacter::_killHitsCount)
        .Field("_deadMaterials", &DamagableCharacter::_deadMaterials)
        .Field("_equipmentMaterial", &DamagableCharacter::_equipmentMaterial)
        .Field("_deathHaptic", &DamagableCharacter::_deathHaptic)
        .Field("_deathSound", &DamagableCharacter::_deathSound);
}
ENGINE_REFLECT_MEMBER(DamagableCharacter);

// Shared by all characters and outliving each of them, so a listener has to remove itself.
DamagableCharacter::StaticDeathCallback DamagableCharacter::sDied;
DamagableCharacter::DamageCallback DamagableCharacter::sDamaged;

void DamagableCharacter::OnCreate() {
    // The scale goes in before the health is filled: at scale 2 a maximum of 100 becomes 200 and
    // the character starts with 200. A second call would scale the already scaled value.
    _maxHealth *= CharacterScale();
    // No callback is passed, because the window is only polled through InvulnerabilityRunning.
    m_invulnerabilityTimer = Tavrin::Tweening::Runtime::Timer::Create(kInvulnerabilityDuration, nullptr);
    _health.SetValueWithoutNotify(_maxHealth);
    m_bonesRopes.clear();
}

void DamagableCharacter::OnDestroy() {
    if (m_invulnerabilityTimer) {
        m_invulnerabilityTimer->Stop();
    }
    // The handler comes off the rig that LateInit remembered, even if the ragdoll has another rig
    // by now.
    if (RigController* rig = m_subscribedRig.Get()) {
        rig->BoneBreaked.Unsubscribe<&DamagableCharacter::OnBoneBreaked>(this);
    }
}

// Shares the maximum health among part of the active bones. With 100 health, 10 counted bones and
// a multiplier of 0.5 the share is 5, so each torn bone costs 20 before team multipliers.
void DamagableCharacter::LateInit() {
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    int count = 0;
    if (physics) {
        for (const auto& ref : physics->ActiveBoneComponents()) {
            const BoneComponent* bone = ref.Get();
            // The ignored list only lowers the count here; OnBoneBreaked does not look at it, so
            // an ignored bone still deals the per-bone damage when torn off.
            if (bone && std::find(_ignoredBones.begin(), _ignoredBones.end(), bone->Bone().BoneType) ==
                            _ignoredBones.end()) {
                ++count;
            }
        }
    }
    if (_allBonesIgnore) {
        // A torn bone still goes through TakeDamage with 0, so the damage events are raised
        // although no health is lost. The head shot rule is not affected.
        m_damagePerBone = 0;
    } else {
        // Truncated toward zero; no whole bone to share the health among means any bone kills.
        const int share = static_cast<int>(_bonesCountMultiplier * static_cast<float>(count));
        // One counted bone at a multiplier of 0.5 gives 0.5, which is cut to 0 and takes the
        // infinite branch instead of dividing by zero. A missing rig counts no bones and ends
        // there too.
        m_damagePerBone =
            share == 0 ? std::numeric_limits<float>::infinity() : _maxHealth / static_cast<float>(share);
    }
    // Running again with the same rig must not subscribe twice, or each torn bone would deal its
    // damage twice. With a new rig the old subscription goes first.
    if (physics && m_subscribedRig.Get() != physics) {
        if (RigController* old = m_subscribedRig.Get()) {
            old->BoneBreaked.Unsubscribe<&DamagableCharacter::OnBoneBreaked>(this);
        }
        physics->BoneBreaked.Subscribe<&DamagableCharacter::OnBoneBreaked>(this);
        m_subscribedRig.Reset(physics);
    }
}

// Stays within 0 to 1: 50 of 200 gives 0.25, and a zero maximum gives 0 without dividing. The
// upper cap matters when SetMaxHealth lowers the maximum below the current health, such as 100 of
// 50.
float DamagableCharacter::HealthNormalized() const {
    if (_maxHealth == 0) {
        return 0;
    }
    const float normalized = _health.Value() / _maxHealth;
    return normalized < 0 || std::isnan(normalized) ? 0 : std::min(normalized, 1.0f);
}

// Follows the hips body while there is one, and falls back to the scene object when the ragdoll,
// the rig or that body is missing.
Engine::Vector3 DamagableCharacter::GetDamagablePosition() const {
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    if (Engine::Rigidbody* hips = physics ? physics->Hips().Rigidbody.Get() : nullptr) {
        return hips->Position();
    }
    return GetSceneObject().GetTransform().Position();
}

// Refused hits change nothing and raise nothing. For an accepted one the order is health, timer,
// Damaged, death step, Died, so a Damaged listener still sees Dead() as false on the killing hit,
// while a Died listener sees true.
DamageResult DamagableCharacter::TakeDamage(const Damage& damage) {
    if (!damage.BaypassInvulnerabilityDelay && InvulnerabilityRunning()) {
        return DamageResult::Fail(damage);
    }
    if (_dead) {
        return DamageResult::Fail(damage);
    }
    const Team* dealerTeam = damage.Dealer ? damage.Dealer->GetTeam() : nullptr;
    // Never NaN: a zero multiplier on an infinite hit deals 0.
    const float amount = Team::ApplyMultipliers(dealerTeam, _team, damage.Amount);
    // Infinite damage gives minus infinity, which clamps to 0. The inner max keeps the upper bound
    // from falling below the lower one, for which std::clamp is undefined.
    const float health = std::clamp(_health.Value() - amount, 0.0f, std::max(_maxHealth, 0.0f));
    _health.SetValue(health);
    if (m_invulnerabilityTimer) {
        // Every accepted hit opens the window anew, including one that bypassed it.
        m_invulnerabilityTimer->Restart();
    }
    // Only the hit that takes the last health kills; one landing while the death is under way (from a
    // listener below) neither kills again nor counts as the cause.
    const bool kills = health <= 0 && !m_dying;
    if (kills) {
        m_dying = true;
    }
    DamageResult result = DamageResult::Success(damage, kills, this);
    // The amount after team multipliers, not the health really lost: 50 dealt to a character with
    // 20 left is reported as 50, and a torn head can report infinity.
    result.DealtDamageAmount = amount;
    Damaged.Raise(result);
    sDamaged.Raise(result);
    if (kills) {
        Death();
        Died.Raise(result);
        sDied.Raise(this, result);
    }
    return result;
}

void DamagableCharacter::Death() {
    // Set before anything else in this step, so that code reached from the lines below finds the
    // character dead and further hits are refused.
    _dead = true;
    if (ActiveRagdoll* ragdoll = Ragdoll()) {
        ragdoll->SetBalanceEnabled(false);
    }
    if (auto* pin = GetSceneObject().GetComponent<Engine::FixedJoint>()) {
        Engine::Destroy(pin);
    }
    if (Engine::Renderer* body = _bodyRenderer.Get()) {
        body->SetSharedMaterials(_deadMaterials);
    }
    if (AnimationsController* animations = Animations()) {
        animations->SetIsDead(true);
    }
    Game::Scripts::Runtime::Extenstions::Play(_deathHaptic);
    if (_deathSound.Enabled) {
        _deathSound.Value.Invoke();
    }
}

// Called by the rig for each torn bone. The ropes are dropped first, then the listeners are told,
// and the damage comes last, so BoneDismembered is raised even when TakeDamage refuses the hit.
void DamagableCharacter::OnBoneBreaked(BoneComponent* boneComponent, float breakForce) {
    if (!boneComponent) {
        return;
    }
    // The torn limb's ropes no longer hold the character.
    auto it = std::find_if(m_bonesRopes.begin(), m_bonesRopes.end(),
                           [&](const BoneRopes& e) { return e.bone.Get() == boneComponent; });
    if (it != m_bonesRopes.end()) {
        // RopeDisconnected is not raised for these ropes; a listener that tracks them has to watch
        // the rig's BoneBreaked too, as Boss does. A later UnregisterRope for this bone finds no
        // entry and does not lower the counter again.
        m_connectedRopesCount -= static_cast<int>(it->ropes.size());
        m_bonesRopes.erase(it);
    }
    float amount = m_damagePerBone;
    bool critical = false;
    // Overrides the per-bone damage, so a torn head deals infinite damage even when all bones are
    // ignored.
    if (_headShotEnabled && boneComponent->Bone().BoneType == Engine::HumanBone::Head) {
        amount = std::numeric_limits<float>::infinity();
        critical = true;
    }
    // A listener of BoneDismembered may destroy the bone, so it is held through a reference and
    // tested again before its position or type is read.
    Engine::Ref<BoneComponent> bone(boneComponent);
    BoneDismembered.Raise(boneComponent);
    Engine::Vector3 position = GetSceneObject().GetTransform().Position();
    if (bone && bone->Bone().Transform) {
        position = bone->Bone().Transform->Position();
    }
    const DamageResult result =
        TakeDamage(Damage(amount, true, position, &DefaultDamageDealer::Instance(), critical));
    if (result) {
        Engine::Log::Info(fmt::format(
            "{0}: bone {1} torn off (force {2}), per-bone damage {3}, dealt {4}, "
            "critical {5}, health {6}/{7}",
            GetSceneObject().Name(), bone ? Engine::HumanBoneName(bone->Bone().BoneType) : "?", breakForce,
            m_damagePerBone, result.DealtDamageAmount, critical, _health.Value(), _maxHealth));
    }
}

void DamagableCharacter::CheckBone(const BoneComponent* boneComponent) {
    // A raw pointer cannot show that its object is destroyed, so a temporary reference is built to
    // ask. The cast only serves that constructor; the bone is not changed.
    if (!boneComponent || !Engine::Ref<BoneComponent>(const_cast<BoneComponent*>(boneComponent))) {
        throw Engine::ArgumentNullError("boneComponent");
    }
}

// The result points into the vector and is valid only until an entry is added or removed.
DamagableCharacter::BoneRopes* DamagableCharacter::FindEntry(const BoneComponent* bone) {
    for (BoneRopes& entry : m_bonesRopes) {
        if (entry.bone.Get() == bone) {
            return &entry;
        }
    }
    return nullptr;
}

// The same rope on the same bone is taken once: a repeat adds no count, event or hit. The same
// rope on a second bone is a new connection and raises the counter again.
void DamagableCharacter::RegisterRope(Game::Scripts::Runtime::Rope* rope, BoneComponent* boneComponent,
                                      const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                                      bool isNewConnection) {
    CheckBone(boneComponent);
    BoneRopes* entry = FindEntry(boneComponent);
    if (!entry) {
        entry = &m_bonesRopes.emplace_back();
        entry->bone.Reset(boneComponent);
    }
    auto same = [rope](const Engine::Ref<Game::Scripts::Runtime::Rope>& r) { return r.Get() == rope; };
    if (std::any_of(entry->ropes.begin(), entry->ropes.end(), same)) {
        return;
    }
    entry->ropes.emplace_back(rope);
    ++m_connectedRopesCount;
    // The entry must not be used from here on, as a listener may add or drop ropes and so move the
    // list's elements.
    RopeConnected.Raise(rope, boneComponent, point);
    if (isNewConnection) {
        RegisterRopeHit();
    }
}

// An unknown bone or rope is ignored without an event, but a null or destroyed bone throws.
void DamagableCharacter::UnregisterRope(Game::Scripts::Runtime::Rope* rope, BoneComponent* boneComponent,
                                        const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) {
    CheckBone(boneComponent);
    BoneRopes* entry = FindEntry(boneComponent);
    if (!entry) {
        return;
    }
    auto it =
        std::find_if(entry->ropes.begin(), entry->ropes.end(),
                     [rope](const Engine::Ref<Game::Scripts::Runtime::Rope>& r) { return r.Get() == rope; });
    if (it == entry->ropes.end()) {
        return;
    }
    entry->ropes.erase(it);
    --m_connectedRopesCount;
    if (entry->ropes.empty()) {
        // Empty entries are not kept, which lets IsRopeConnectedToBone test for the entry alone.
        // The pointer's distance from the start of the storage gives the index to erase.
        m_bonesRopes.erase(m_bonesRopes.begin() + (entry - m_bonesRopes.data()));
    }
    RopeDisconnected.Raise(rope, boneComponent, point);
}

void DamagableCharacter::RegisterRopeHit() {
    if (_dead) {
        return;
    }
    ++m_hitsCount;
    const int killHits = _killHitsCount.Value();
    // Zero or less turns this rule off. With 3, the third new connection deals infinite damage,
    // even if the first two ropes are gone by then; if that hit is refused, the next rope hit
    // tries again.
    if (killHits > 0 && m_hitsCount >= killHits) {
        TakeDamage(Damage::Infinity(this));
    }
}

bool DamagableCharacter::IsRopeConnectedToBone(Engine::HumanBone bone) const {
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    BoneComponent* component = nullptr;
    // A broken bone counts as free, whatever the rope list says.
    if (!physics || !physics->TryGetBoneComponent(bone, component) || !component || component->Breaked()) {
        return false;
    }
    for (const BoneRopes& entry : m_bonesRopes) {
        if (entry.bone.Get() == component) {
            return true;
        }
    }
    return false;
}

std::vector<Game::Scripts::Runtime::Rope*> DamagableCharacter::EnumerateConnectedRopes() const {
    std::vector<Game::Scripts::Runtime::Rope*> ropes;
    EnumerateConnectedRopes([&](Game::Scripts::Runtime::Rope* rope) { ropes.push_back(rope); });
    return ropes;
}

Engine::Material* DamagableCharacter::GetEquipmentMaterial() const {
    if (_equipmentMaterial) {
        return _equipmentMaterial;
    }
    return _deadMaterials.empty() ? nullptr : _deadMaterials.front();
}

void DamagableCharacter::SetBodyRenderer(Engine::Renderer* renderer) {
    _bodyRenderer.Reset(renderer);
}

} // namespace Game::Scripts::Runtime::Characters
