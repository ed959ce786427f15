/*
 * Declares one component that answers as rope agent, level actor and damagable at once. Authored
 * fields start with an underscore, and one of the two authored fly-value sets is copied into
 * m_flyValues as the working set. The progress of a flight lives in m_hooked, m_flyingOff and
 * m_destroyed, which the methods test before acting. Other scene objects are held through Ref and
 * checked on use, since they may go before the drone does.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/Timer.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A drone that floats in the air. Tied by a rope it flies off: up, tearing the rope away, or as a
// kamikaze along the rope, exploding through a grenade when its explosion body hits something.
class Drone : public Engine::Component,
              public IRopeAgentProvider,
              public IRopeAgent,
              public ILevelActor,
              public IDamagable {
public:
    // The numbers matter: the model property delivers a plain int that is compared with Kamikaze's
    // value.
    enum class FlyOutType { FlyUp = 0, Kamikaze = 1 };

    // The zero defaults mean no flight, so each set in use has to be authored. With duration 2,
    // top speed 10 and acceleration 5, the drone reaches 10 just as the time ends, after about 10
    // metres.
    struct FlyValues {
        /// Seconds the fly-off lasts once it began.
        float FlyOffDuration = 0;
        /// Metres per second.
        float FlyOffMaxSpeed = 0;
        /// Metres per second, per second.
        float FlyOffAcceleration = 0;

        static void Reflect(Engine::TypeBuilder<FlyValues>& type);
    };

    // Put on the explosion body's object: tells the drone what that body hits.
    class RBHook : public Engine::Component, public Engine::PhysicsCallbacks {
    public:
        void SetDrone(Drone* drone) { m_drone.Reset(drone); }
        void OnCollisionEnter(const Engine::Collision& collision) override;

        static void Reflect(Engine::TypeBuilder<RBHook>& type);

    private:
        // Empty until SetDrone is called, and collisions are ignored until then.
        Engine::Ref<Drone> m_drone;
    };

    Drone();
    ~Drone() override;

    Runtime::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope* rope, const Connection& connection, const Weapons::ConnectedPoint& connectedPoint,
                      bool isNewConnection) override;
    // Untying does not call off a flight that the rope began, and m_rope keeps its reference.
    void UnregisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&) override {}
    IRopeAgent* GetRopetAgent() override { return this; }
    void OnSectionEnter(LevelSection&) override {}
    void OnSectionExit(LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override;
    // True only after a kamikaze explosion; a drone that flew up never counts as dead.
    bool Dead() const override { return m_destroyed; }
    Team* GetTeam() const override { return _team; }
    Engine::Vector3 GetDamagablePosition() const override;
    // Refuses every hit. Being a damagable still lets the drone stand as the dealer of its
    // grenade's damage.
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
    IDamagable* GetDamagable() override { return this; }

    // Called by the fly-off tween: the flight starts and lasts the fly values' duration.
    void FlyOff();

    FlyOutType GetFlyOutType() const { return _flyOutType; }
    const FlyValues& CurrentFlyValues() const { return m_flyValues; }
    bool Hooked() const { return m_hooked; }
    bool FlyingOff() const { return m_flyingOff; }
    // Keeps its last value after the flight ends, so a speed above zero does not prove that the
    // drone is moving.
    float CurrentSpeed() const { return m_speed; }
    // A unit vector, or zero if no direction was found. Only a kamikaze flies along it.
    Engine::Vector3 FlyDirection() const { return m_flyDirection; }
    Rope* CurrentRope() const { return m_rope.Get(); }

    // Authoring from code (the editor's fields), before the drone is created.
    void SetTutorial(Engine::Component* tutorial) { _tutorial.Reset(tutorial); }
    // OnCreate and OnEnable read this to choose between the model and the authored type. Setting
    // it later brings no subscription until the drone is next enabled.
    void SetDynamicFlyOutType(Tavrin::MVVM::Runtime::Property<int> type) {
        _dynamicFlyOutType = std::move(type);
    }
    void
    SetActivationSound(Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData> sound) {
        _activationSound = std::move(sound);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    static void Reflect(Engine::TypeBuilder<Drone>& type);

private:
    void OnHookCollision(const Engine::Collision& collision);
    void ApplyFlyOutType(int value);
    bool UsesModelType() const;
    void PushFlyOffTween();
    void OnFlyOffEnded();
    void SetTutorialShown(bool shown);
    void ListenToRevive(bool listen);

    Runtime::ConnectionConfig _connectionConfig = Runtime::ConnectionConfig(false, 0.5f);
    /// A component that is a world target hint.
    Engine::Ref<Engine::Component> _tutorial;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _activationSound;
    // Authored, but also run state: the model's value and the player's revival overwrite it.
    FlyOutType _flyOutType = FlyOutType::FlyUp;
    Tavrin::Core::Runtime::Optional<Tavrin::MVVM::Runtime::Property<int>> _dynamicFlyOutType;
    FlyValues _upFlyValues;
    FlyValues _kamikazeFlyValues;
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _flyOffTween;
    // Given to the spawned grenade, so it has no effect without a grenade prefab.
    float _damage = 100;
    Team* _team = nullptr;
    Engine::Ref<Engine::Rigidbody> _explosionRigidbody;
    Engine::Ref<ExtendedCharacters::Glider::Grenade> _grenadePrefab;
    Engine::Ref<Engine::Transform> _floatingModel;
    // Radians of phase per second: at 1, a full bob takes about 6.3 seconds.
    float _floatingSpeed = 1;
    float _floatingRadius = 0.3f;
    // Multiplies the phase, not the angle: at 2 the model tilts back and forth twice per bob.
    // _floatingDegrees sets how far.
    float _floatingRotationAmplitude = 2;
    float _floatingDegrees = 5;

    FlyValues m_flyValues;
    // True from the moment a flight is triggered, through the tween, until the flight timer ends.
    bool m_hooked = false;
    Engine::Ref<Rope> m_rope;
    Engine::Vector3 m_flyDirection{0};
    std::unique_ptr<Tavrin::Tweening::Runtime::Timer> m_flyOffTimer;
    // Grows from zero during flight, up to the current FlyOffMaxSpeed.
    float m_speed = 0;
    float m_phase = 0;
    // Set by FlyOff and not cleared again, unlike m_hooked.
    bool m_flyingOff = false;
    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> m_handle;
    bool m_destroyed = false;
    Engine::Ref<Engine::Rigidbody> m_body;
    // Gathered once in OnCreate, so colliders added to the drone later are not ignored by the
    // explosion body or the grenade.
    std::vector<Engine::Ref<Engine::Collider>> m_colliders;
    // Live colliders of m_colliders, for the calls that take plain lists.
    std::vector<Engine::Collider*> LiveColliders() const;
    bool m_subscribedToRevive = false;
    bool m_subscribedToType = false;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
