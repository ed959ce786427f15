/*
 * Declares a character module with two exclusive modes, kinematic walking and active ragdoll, and
 * the events that report a change. The mode itself is changed through SetKinematicEnabled, while
 * two further switches decide whether the walking mode moves the body and whether being hurt ends
 * it. As a level actor it also starts and stops walking when it is activated or deactivated.
 */
#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Characters/Animations/ClipOverride.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {

class DamagableCharacter;
class RigController;

// An enemy walks as one rigid body while its physics rig follows the animation exactly, and becomes
// a full active ragdoll the moment it is hurt or roped.
class CharacterKinematicRagdoll : public CharacterModule, public Game::Scripts::Runtime::Level::ILevelActor {
public:
    // Carries the new mode, true for walking. A call that leaves the mode as it is raises nothing.
    Tavrin::Core::Runtime::MulticastEvent<bool> KinematicModeChanged;
    Tavrin::Core::Runtime::MulticastEvent<> RagdollActivatedFromDamage;

    bool KinematicEnabled() const { return m_kinematicEnabled; }
    // Has no effect when the mode is already set, or when asked to make a dead character walk.
    void SetKinematicEnabled(bool enabled);
    bool MoveInKinematicMode() const { return m_moveInKinematicMode; }
    // False stops both the steering and the push in OnPhysicsStep, while the character stays in
    // the kinematic mode.
    void SetMoveInKinematicMode(bool move) { m_moveInKinematicMode = move; }
    bool ActivateOnDamage() const { return m_activateOnDamage; }
    void SetActivateOnDamage(bool activate) { m_activateOnDamage = activate; }
    Engine::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }

    // Debug action.
    void EnableRegularRagdoll_Button() { SetKinematicEnabled(false); }

    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    void LateInit() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterKinematicRagdoll>& type);

protected:
    void Init() override;

private:
    void OnHurt();
    void OnDied();
    void OnMovingStateChanged(bool moving);
    void Unsubscribe();

    float _kinematicSpeed = 20;
    Engine::ForceMode _kinematicForceMode = Engine::ForceMode::VelocityChange;
    float _maxKinematicMagnitude = 5;
    // When null, mode changes leave the clip overrides alone.
    Engine::AnimationClip* _originalWalkingClip = nullptr;
    ImplicitClipOverride _kinematicWalking;
    ImplicitClipOverride _physicsWalkingClip;
    // Enabled just for the walking mode; in the physics mode the ragdoll's colliders take its
    // place.
    Engine::Ref<Engine::Collider> _kinematicCollider;

    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    Engine::Ref<Engine::Component> m_damagableComponent;
    DamagableCharacter* m_damagable = nullptr;
    Engine::ScopedConnections m_damagableConnections;
    Engine::ScopedConnection m_movingState;
    bool m_kinematicEnabled = false;
    bool m_moveInKinematicMode = true;
    bool m_activateOnDamage = true;
};

} // namespace Game::Scripts::Runtime::Characters
