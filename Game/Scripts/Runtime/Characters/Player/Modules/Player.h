#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Audio/AudioSimulator.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"

namespace Game::Scripts::Runtime::Characters {

class PlayerWeaponController;

// The one player: its health and death, revives, and its movement between sections, where the
// level's transition writes the targets that the player follows every frame.
class Player : public CharacterModule, public IDamagable, public Level::ILevelActor {
public:
    using DamagedCallback = Tavrin::Core::Runtime::MulticastEvent<const DamageResult&>;

    static void Reflect(Engine::TypeBuilder<Player>& type);

    // The live player, or none.
    static Tavrin::MVVM::Runtime::IReadOnlyProperty<Engine::Ref<Player>>& Instance();
    // While on, every hit is refused (a switch of the debug panel).
    static Tavrin::MVVM::Runtime::LocalProperty<bool>& Invincible();

    inline static Tavrin::Core::Runtime::MulticastEvent<> sDied;
    inline static Tavrin::Core::Runtime::MulticastEvent<> sRevived;
    inline static Tavrin::Core::Runtime::MulticastEvent<> sReviveRejected;
    inline static DamagedCallback sDamaged;

    bool Dead() const override { return _dead; }
    bool CanBeRevived() const { return _reviveCount < _maxReviveCount; }
    float Health() const { return _health; }
    const DamageResult& DeathDamageResult() const { return _deathDamageResult; }
    // The dealer of the last accepted hit while it still lives, else null.
    IDamagable* LiveDeathDealer() const;
    Engine::Transform* ShootSpot() const { return _shootSpot.Get(); }
    PlayerWeaponController* WeaponController() const { return _weaponController; }

    // IDamagable.
    Team* GetTeam() const override { return _team; }
    Engine::Vector3 GetDamagablePosition() const override;
    DamageResult TakeDamage(const Damage& damage) override;
    IDamagable* GetDamagable() override { return this; }

    // The revive offer's answers.
    void Revive();
    void RejectRevive();

    // ILevelActor: the player belongs to every section it stands in but needs nothing of them.
    void OnSectionEnter(Level::LevelSection&) override {}
    void OnSectionExit(Level::LevelSection&) override {}
    void OnActorActivated() override {}
    void OnActorDeactivated() override {}

    // Called by the level while it moves the player along a transition path.
    void OnTransitionStarted(Level::Transitions::TransitionPath& path);
    void OnTransitionUpdate(float /*t*/) {}
    void OnTransitionEnded();
    void StartJump();
    void EndJump();
    void CompleteJump();

    // Moves toward the targets: x and z by positionT (clamped to 0..1), height at once, rotation by
    // rotationT.
    void UpdateTranslation(float positionT, float rotationT);
    void UpdateTranslation(float delta);
    // Snaps onto the targets.
    void UpdateTranslation();

    Engine::Vector3 TargetPosition{0};
    Engine::Quaternion TargetRotation{1, 0, 0, 0};

    // Settings, for content built in code.
    void SetMaxReviveCount(int count) { _maxReviveCount = count; }
    void SetMaxHealth(float health) { _maxHealth = health; }
    void SetTeam(Team* team) { _team = team; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void OnPathEvent(const Level::Transitions::TimeEventDefinition& e);
    void StopFootsteps();
    void ReleasePath();

    /// Revives allowed per level.
    int _maxReviveCount = 1;
    float _maxHealth = 100;
    Team* _team = nullptr;
    /// Where enemies aim at the player.
    Engine::Ref<Engine::Transform> _shootSpot;
    /// Follow speeds toward the targets (unit: fraction per second).
    float _positionLerpSpeed = 5;
    float _rotationLerpSpeed = 5;
    /// Footsteps during transitions.
    Tavrin::Core::Runtime::Optional<Audio::AudioSimulator> _footstepsSoundSimulator;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _jumpSound;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _landedSound;

    PlayerWeaponController* _weaponController = nullptr;
    bool _dead = false;
    DamageResult _deathDamageResult;
    // Whether the last accepted hit's dealer is a scene thing that may go, and the watch on it.
    bool _deathDealerIsObject = false;
    Engine::Ref<Engine::Object> _deathDealerObject;
    int _reviveCount = 0;
    float _health = 0;
    Engine::RoutineHandle _footsteps;
    Level::Transitions::TransitionPath* _path = nullptr;
};

} // namespace Game::Scripts::Runtime::Characters
