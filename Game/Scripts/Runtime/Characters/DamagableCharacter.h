/*
 * Declares the damage side of a character and the events through which other modules follow it.
 * Hits enter through TakeDamage, and rope ties arrive through the rope listener methods. OnCreate
 * prepares the timer and the health, and LateInit derives the per-bone damage from the settings,
 * so the settings belong before those calls. Health, the death flags and the rope lists change
 * only inside the class; others read them through getters and events.
 */
#pragma once

#include <memory>
#include <vector>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/Timer.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/BoneBreakConfig.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Sdk/Haptics/Haptics.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {

// A character's health: team multipliers, a short invulnerability window after each hit, torn-off
// bones as damage (the head kills at once), death after a set number of rope hits.
class DamagableCharacter : public CharacterModule,
                           public Game::Scripts::Runtime::IDamagable,
                           public Ragdoll::IBoneRopesListener {
public:
    using BoneComponent = Ragdoll::BoneComponent;
    using BoneBreakConfig = Ragdoll::Dismembering::BoneBreakConfig;
    using DamageCallback = Tavrin::Core::Runtime::MulticastEvent<const DamageResult&>;
    using StaticDeathCallback =
        Tavrin::Core::Runtime::MulticastEvent<DamagableCharacter*, const DamageResult&>;
    using BoneDismemberingCallback = Tavrin::Core::Runtime::MulticastEvent<BoneComponent*>;
    using RopeCallback =
        Tavrin::Core::Runtime::MulticastEvent<Game::Scripts::Runtime::Rope*, BoneComponent*,
                                              const Game::Scripts::Runtime::Weapons::ConnectedPoint&>;

    // Passed to the timer in OnCreate, so it is the same for all characters.
    static constexpr float kInvulnerabilityDuration = 0.2f;

    // Raised after the death step of any character, once per character.
    static StaticDeathCallback sDied;
    // Raised after every accepted hit of any character.
    static DamageCallback sDamaged;

    // Raised once, after the death step, so Dead() is already true. Damaged comes earlier for the
    // same hit.
    DamageCallback Died;
    DamageCallback Damaged;
    // Raised before the damage of the torn bone is dealt, and also for bones torn off a dead
    // character.
    BoneDismemberingCallback BoneDismembered;
    // Raised once for each pair of rope and bone, after the lists and the counter are up to date.
    RopeCallback RopeConnected;
    // Raised by UnregisterRope alone; ropes lost with a torn bone do not cause it.
    RopeCallback RopeDisconnected;

    // Refers to a member of this component, so whoever binds to it must let go before the
    // component is destroyed.
    Tavrin::MVVM::Runtime::IReadOnlyProperty<float>& Health() { return _health; }
    // Includes the character's scale once OnCreate has run.
    float MaxHealth() const { return _maxHealth; }
    float HealthNormalized() const;
    bool HeadShotEnabled() const { return _headShotEnabled; }
    const BoneBreakConfig& HeadBoneBreakConfig() const { return _headBoneForce; }
    // Counts ties, not ropes: one rope tied to two bones adds 2.
    int ConnectedRopesCount() const { return m_connectedRopesCount; }
    // False until OnCreate has made the timer.
    bool InvulnerabilityRunning() const {
        return m_invulnerabilityTimer && m_invulnerabilityTimer->IsRunning();
    }

    bool Dead() const override { return _dead; }
    Game::Scripts::Runtime::Team* GetTeam() const override { return _team; }
    Engine::Vector3 GetDamagablePosition() const override;
    DamageResult TakeDamage(const Damage& damage) override;
    Game::Scripts::Runtime::IDamagable* GetDamagable() override { return this; }

    // Throw when the bone component is null or destroyed.
    void RegisterRope(Game::Scripts::Runtime::Rope* rope, BoneComponent* boneComponent,
                      const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Game::Scripts::Runtime::Rope* rope, BoneComponent* boneComponent,
                        const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) override;

    bool IsRopeConnectedToBone(Engine::HumanBone bone) const;
    // Every rope of every bone (a rope tied to two bones comes twice); calls f(rope).
    template <typename F>
    void EnumerateConnectedRopes(F&& f) const {
        // Walks the live lists, so f must not register or unregister ropes.
        for (const BoneRopes& entry : m_bonesRopes) {
            for (const Engine::Ref<Game::Scripts::Runtime::Rope>& rope : entry.ropes) {
                if (rope) {
                    f(rope.Get());
                }
            }
        }
    }
    // A separate list of the live ropes, for callers that change connections while they go through
    // it.
    std::vector<Game::Scripts::Runtime::Rope*> EnumerateConnectedRopes() const;

    // The equipment material if set, otherwise the first dead material, or null when there is
    // none.
    Engine::Material* GetEquipmentMaterial() const;
    const std::vector<Engine::Material*>& GetDeadMaterials() const { return _deadMaterials; }

    // Authoring from code (the editor's fields).
    void SetTeam(Game::Scripts::Runtime::Team* team) { _team = team; }
    // Meant to be called before OnCreate, which scales this value and fills the health from it. A
    // later call neither refills the health nor updates the damage per bone.
    void SetMaxHealth(float maxHealth) { _maxHealth = maxHealth; }
    void SetHeadShotEnabled(bool on) { _headShotEnabled = on; }
    void SetHeadBoneBreakConfig(const BoneBreakConfig& config) { _headBoneForce = config; }
    void SetKillHitsCount(int count) { _killHitsCount = Tavrin::MVVM::Runtime::ValueProvider<int>(count); }
    // Like the ignored bones and the multiplier below, read only by LateInit; a later change waits
    // for its next run.
    void SetAllBonesIgnore(bool on) { _allBonesIgnore = on; }
    void SetIgnoredBones(std::vector<Engine::HumanBone> bones) { _ignoredBones = std::move(bones); }
    void SetBonesCountMultiplier(float multiplier) { _bonesCountMultiplier = multiplier; }
    void SetBodyRenderer(Engine::Renderer* renderer);
    void SetDeadMaterials(std::vector<Engine::Material*> materials) { _deadMaterials = std::move(materials); }
    // Zero when all bones are ignored, infinite when the share of bones comes to zero.
    float DamagePerBone() const { return m_damagePerBone; }
    int HitsCount() const { return m_hitsCount; }

    void OnCreate() override;
    void OnDestroy() override;
    void LateInit() override;

    static void Reflect(Engine::TypeBuilder<DamagableCharacter>& type);

protected:
    void Init() override {}

private:
    // Runs at most once, from TakeDamage, guarded by m_dying.
    void Death();
    void OnBoneBreaked(BoneComponent* boneComponent, float breakForce);
    void RegisterRopeHit();
    // Throws before any list is touched, so a failed call leaves the ropes and the counter as they
    // were.
    static void CheckBone(const BoneComponent* boneComponent);

    Game::Scripts::Runtime::Team* _team = nullptr;
    bool _allBonesIgnore = false;
    std::vector<Engine::HumanBone> _ignoredBones;
    Engine::Ref<Engine::Renderer> _bodyRenderer;
    // The part of the counted bones whose loss uses up the whole health; at 0.5, five of ten.
    float _bonesCountMultiplier = 0.5f;
    float _maxHealth = 100;
    bool _headShotEnabled = true;
    BoneBreakConfig _headBoneForce = BoneBreakConfig::Default();
    // Zero by default, so rope hits alone do not kill.
    Tavrin::MVVM::Runtime::ValueProvider<int> _killHitsCount{0};
    std::vector<Engine::Material*> _deadMaterials;
    Engine::Material* _equipmentMaterial = nullptr;
    Sdk::Haptics::HapticPreset _deathHaptic = Sdk::Haptics::HapticPreset::MediumImpact;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _deathSound;

    // Null until OnCreate; the code that uses it tests for that.
    std::unique_ptr<Tavrin::Tweening::Runtime::Timer> m_invulnerabilityTimer;
    // Set by Death and not cleared by any method here, so death is final for this component.
    bool _dead = false;
    // Health reached zero and the death step is under way (listeners of Damaged may hit again).
    bool m_dying = false;
    float m_damagePerBone = 0;
    // Grows with each new connection while the character lives and does not fall when a rope
    // leaves.
    int m_hitsCount = 0;
    // The ropes tied to each bone; a handful per character, so plain lists.
    struct BoneRopes {
        // Also the key of the entry: each bone has at most one.
        Engine::Ref<BoneComponent> bone;
        std::vector<Engine::Ref<Game::Scripts::Runtime::Rope>> ropes;
    };
    BoneRopes* FindEntry(const BoneComponent* bone);
    // An entry exists only while it has at least one rope.
    std::vector<BoneRopes> m_bonesRopes;
    Tavrin::MVVM::Runtime::LocalProperty<float> _health;
    // The sum of the sizes of all rope lists, including references whose rope is gone, which the
    // enumeration skips.
    int m_connectedRopesCount = 0;
    // The rig whose BoneBreaked event is subscribed, kept to avoid a second subscription and to
    // remove the right one.
    Engine::Ref<RigController> m_subscribedRig;
};

} // namespace Game::Scripts::Runtime::Characters
