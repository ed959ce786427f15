/*
 * Runs the single player: publishes it as the live instance, applies hits and revives, eases its
 * transform towards a target pose and reacts to the jumps of a level transition. OnCreate sets the
 * health and the instance, and Init finds the weapon controller and the starting pose. Between
 * OnTransitionStarted and OnTransitionEnded the path's events drive the jump methods. Damage,
 * death and revives go out as static events, so listeners can subscribe without a player.
 */
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"

namespace Game::Scripts::Runtime::Characters {

using Level::Transitions::TimeEventDefinition;
using Level::Transitions::TransitionEventType;
using Level::Transitions::TransitionPath;

namespace {
// A function-local static is built on first use, so the property exists whenever it is asked for,
// whatever the order of static initialisation.
Tavrin::MVVM::Runtime::LocalProperty<Engine::Ref<Player>>& InstanceProperty() {
    static Tavrin::MVVM::Runtime::LocalProperty<Engine::Ref<Player>> instance;
    return instance;
}
} // namespace

void Player::Reflect(Engine::TypeBuilder<Player>& type) {
    type.Name("Game.Scripts.Runtime.Characters.Player")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-200)
        .Field("_maxReviveCount", &Player::_maxReviveCount)
        .Field("_maxHealth", &Player::_maxHealth)
        .Field("_team", &Player::_team)
        .Field("_shootSpot", &Player::_shootSpot)
        .Field("_positionLerpSpeed", &Player::_positionLerpSpeed)
        .Field("_rotationLerpSpeed", &Player::_rotationLerpSpeed)
        .Field("_footstepsSoundSimulator", &Player::_footstepsSoundSimulator)
        .Field("_jumpSound", &Player::_jumpSound)
        .Field("_landedSound", &Player::_landedSound);
}
ENGINE_REFLECT_MEMBER(Player);

Tavrin::MVVM::Runtime::IReadOnlyProperty<Engine::Ref<Player>>& Player::Instance() {
    return InstanceProperty();
}

Tavrin::MVVM::Runtime::LocalProperty<bool>& Player::Invincible() {
    static Tavrin::MVVM::Runtime::LocalProperty<bool> invincible{false};
    return invincible;
}

void Player::OnCreate() {
    _health = _maxHealth;
    // The check comes before SetValue, so a second player throws without replacing the live one.
    if (Player* live = InstanceProperty().Value().Get(); live && live != this) {
        throw Engine::InvalidOperationError("There can be only one Player at a time.");
    }
    InstanceProperty().SetValue(Engine::Ref<Player>(this));
}

void Player::OnDestroy() {
    ReleasePath();
    // Only the registered player clears the property; otherwise destroying a second one refused in
    // OnCreate would wipe the live player's entry.
    if (InstanceProperty().Value().Get() == this) {
        InstanceProperty().SetValue(Engine::Ref<Player>());
    }
}

void Player::OnDisable() {
    StopFootsteps();
}

void Player::Init() {
    _weaponController = Owner() ? Owner()->Modules().Get<PlayerWeaponController>() : nullptr;
    // Starting from the current pose keeps the first updates from pulling the player to the
    // origin, the default TargetPosition.
    TargetPosition = GetTransform().Position();
    TargetRotation = GetTransform().Rotation();
}

void Player::OnUpdate() {
    UpdateTranslation(Engine::Time::Delta());
}

Engine::Vector3 Player::GetDamagablePosition() const {
    return GetTransform().Position();
}

IDamagable* Player::LiveDeathDealer() const {
    IDamagable* dealer = _deathDamageResult.Damage.Dealer;
    // A dealer that is an engine object counts only while the watch on it holds; one of another
    // kind has no watch and is returned as stored.
    if (!dealer || (_deathDealerIsObject && !_deathDealerObject)) {
        return nullptr;
    }
    return dealer;
}

DamageResult Player::TakeDamage(const Damage& damage) {
    const Team* dealerTeam = damage.Dealer ? damage.Dealer->GetTeam() : nullptr;
    // Refused hits leave before health or the stored result changes, so a hit on a dead player
    // cannot overwrite the record of the fatal one.
    if (Invincible().Value() || _dead || Team::IsNullOrAlly(dealerTeam, _team)) {
        return DamageResult::Fail(damage);
    }
    // Health is not clamped at zero: 20 less a hit of 30 leaves -10 until Revive restores
    // _maxHealth.
    _health -= damage.Amount;
    if (_health <= 0) {
        // Set before the event is raised, so listeners of sDied already read Dead() as true.
        _dead = true;
        sDied.Raise();
    }
    DamageResult result = DamageResult::Success(damage, _dead, this);
    _deathDamageResult = result;
    // The dealer may be destroyed while the camera still looks at it; keep a watch on it.
    auto* dealerObject = dynamic_cast<Engine::Object*>(damage.Dealer);
    // An empty watch alone would be ambiguous; the flag tells a dealer destroyed since the hit
    // from one that never was an engine object.
    _deathDealerIsObject = dealerObject != nullptr;
    _deathDealerObject.Reset(dealerObject);
    sDamaged.Raise(result);
    return result;
}

void Player::Revive() {
    if (!_dead) {
        return;
    }
    _dead = false;
    _health = _maxHealth;
    // The limit is not enforced here, so callers ask CanBeRevived first. With a limit of 1, the
    // first revive makes the count 1 and that check turns false.
    ++_reviveCount;
    sRevived.Raise();
}

void Player::RejectRevive() {
    if (_dead) {
        sReviveRejected.Raise();
    }
}

void Player::UpdateTranslation(float positionT, float rotationT) {
    Engine::Transform& t = GetTransform();
    const float p = glm::clamp(positionT, 0.0f, 1.0f);
    const Engine::Vector3 current = t.Position();
    // With p at 0.25, an x going from 0 to 8 lands on 2, while y takes the target's height
    // outright.
    const Engine::Vector3 next{current.x + (TargetPosition.x - current.x) * p, TargetPosition.y,
                               current.z + (TargetPosition.z - current.z) * p};
    const Engine::Quaternion rotation = Tavrin::Tweening::Runtime::ModuleMath::LerpUnclamped(
        t.Rotation(), TargetRotation, glm::clamp(rotationT, 0.0f, 1.0f));
    t.SetPositionAndRotation(next, rotation);
}

void Player::UpdateTranslation(float delta) {
    // Speed times frame time gives the share of the remaining way: 5 at 0.02 s is 0.1, and from
    // 0.2 s upwards the clamp turns it into a snap.
    UpdateTranslation(_positionLerpSpeed * delta, _rotationLerpSpeed * delta);
}

void Player::UpdateTranslation() {
    UpdateTranslation(1.0f, 1.0f);
}

void Player::OnTransitionStarted(TransitionPath& path) {
    if (_weaponController) {
        _weaponController->CanShoot = false;
    }
    TimeEventDefinition found;
    // found only receives the lookups and is not read; the jumps are triggered by the path's
    // events. Checking before the subscription means a path lacking either event is not listened
    // to.
    if (!path.TryGetEvent(TransitionEventType::JumpStarted, found) ||
        !path.TryGetEvent(TransitionEventType::JumpEnding, found)) {
        throw Engine::InvalidOperationError("Transition path has no jump start or jump ending event.");
    }
    if (_weaponController) {
        _weaponController->DestroyCurrentConnectionIfPresented();
    }
    if (_footstepsSoundSimulator.Enabled) {
        // Ends a routine still running while its handle is in _footsteps, before that variable is
        // passed to the new simulation.
        StopFootsteps();
        _footstepsSoundSimulator.Value.BeginSimulation(this, _footsteps);
    }
    // If a transition starts before the previous one has ended, this drops the old path's
    // subscription, so the player listens to one path at a time.
    ReleasePath();
    _path = &path;
    path.EventInvoked.Subscribe<&Player::OnPathEvent>(this);
}

void Player::OnTransitionEnded() {
    ReleasePath();
    if (_weaponController) {
        _weaponController->CanShoot = true;
    }
}

// JumpEnding and JumpEnded are separate moments: the first clears the hand's jump state, the
// second stops footsteps and plays the landing sound. OnTransitionStarted does not require
// JumpEnded, so a path without it plays no landing sound from here.
void Player::OnPathEvent(const TimeEventDefinition& e) {
    switch (e.Type) {
    case TransitionEventType::JumpStarted:
        StartJump();
        break;
    case TransitionEventType::JumpEnding:
        EndJump();
        break;
    case TransitionEventType::JumpEnded:
        CompleteJump();
        break;
    default:
        break;
    }
}

void Player::StartJump() {
    if (_weaponController) {
        _weaponController->DestoryActiveConnections();
        if (HandItemComponent* hand = _weaponController->CurrentHand()) {
            hand->SetJumpState(true);
        }
    }
    // Footsteps begun in OnTransitionStarted end with the take-off; this class starts them again
    // only at the next transition.
    StopFootsteps();
    if (_jumpSound.Enabled) {
        _jumpSound.Value.Invoke();
    }
}

void Player::EndJump() {
    if (_weaponController) {
        if (HandItemComponent* hand = _weaponController->CurrentHand()) {
            hand->SetJumpState(false);
        }
    }
}

void Player::CompleteJump() {
    StopFootsteps();
    if (_landedSound.Enabled) {
        _landedSound.Value.Invoke();
    }
}

void Player::StopFootsteps() {
    if (!_footsteps.IsNone()) {
        StopRoutine(_footsteps);
        // Emptying the handle makes a repeated call do nothing, which matters because take-off,
        // landing and OnDisable each call this.
        _footsteps = {};
    }
}

// The path is the transition's; the player only listens to it while the transition runs.
void Player::ReleasePath() {
    // OnDestroy calls this too, so the path keeps no callback into a destroyed player. The null
    // check lets it run when no transition is active.
    if (_path) {
        _path->EventInvoked.Unsubscribe<&Player::OnPathEvent>(this);
        _path = nullptr;
    }
}

} // namespace Game::Scripts::Runtime::Characters
