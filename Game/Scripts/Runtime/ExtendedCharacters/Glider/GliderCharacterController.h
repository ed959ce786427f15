/*
 * Declares the state and hooks of a character that begins in the gliding state and can leave it.
 * Other code sees that state through a few read-only queries, while the character module and level
 * actor callbacks drive the changes. The attack loop and the fall are separate routines, and only
 * the attack routine has a stored handle, which serves both to stop it and to report that it is
 * running.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/ScopedConnection.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Characters/Animations/ClipOverride.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime {
class Connection;
}

namespace Game::Scripts::Runtime::Characters {
class CharacterKinematicRagdoll;
class DamagableCharacter;
} // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::ExtendedCharacters::Weapons {
class GrenadeThrower;
}

namespace Game::Scripts::Runtime::ExtendedCharacters::Glider {

class Glider;

// A glider enemy: it rides its glider throwing grenades at the player at intervals until a rope tied
// to the glider, or a hit that makes it a ragdoll, knocks it off; then it falls and fights on foot.
class GliderCharacterController : public Game::Scripts::Runtime::Characters::CharacterModule,
                                  public Game::Scripts::Runtime::Level::ILevelActor {
public:
    using ExplicitClipOverride = Game::Scripts::Runtime::Characters::ExplicitClipOverride;
    using CharacterCombat = Game::Scripts::Runtime::Characters::CharacterCombat;

    // True from construction on, since the field starts as true, so a caller that asks before Init
    // has run is already told the character is gliding.
    bool Gliding() const { return m_gliding; }
    // A borrowed pointer, null while no glider is assigned, so check it before use.
    Glider* GetGlider() const { return _glider.Get(); }
    Weapons::GrenadeThrower* GrenadeThrower() const { return m_grenadeThrower.Get(); }
    // Looks only at the stored handle, so the answer holds only if whatever ends the routine also
    // empties the handle.
    bool AttackRoutineRunning() const { return !m_attackRoutine.IsNone(); }

    // Moving between level sections changes nothing here; of the level actor callbacks, only
    // activation and deactivation have an effect.
    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    void LateInit() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<GliderCharacterController>& type);

protected:
    void Init() override;

private:
    void OnAttackEvent();
    void OnRopeConnected(const Game::Scripts::Runtime::Connection& connection);
    void KnockOff();
    void StopAttackRoutine();
    Engine::Routine AttackRoutine(float delay);
    Engine::Routine FallRoutine();
    // Takes the range packed in a vector, x as one end and y as the other, the same layout as the
    // two attack time fields below.
    static float RandomIn(Engine::Vector2 range);
    void Unsubscribe();

    ExplicitClipOverride _attackOverride;
    ExplicitClipOverride _idleOverride;
    ExplicitClipOverride _walkOverride;
    ExplicitClipOverride _fallOverride;
    Engine::Ref<Glider> _glider;
    /// Seconds.
    float _fallTime = 1;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _gliderDetachSound;
    /// Seconds, drawn between x and y.
    Engine::Vector2 _activationAttackTime{1, 2};
    /// Seconds, drawn between x and y.
    Engine::Vector2 _attackTime{5, 10};

    Engine::Ref<CharacterCombat> m_combat;
    Engine::Ref<Game::Scripts::Runtime::Characters::CharacterKinematicRagdoll> m_kinematicRagdoll;
    Engine::Ref<Game::Scripts::Runtime::Characters::DamagableCharacter> m_damagable;
    Engine::ScopedConnections m_connections;
    Engine::Ref<Weapons::GrenadeThrower> m_grenadeThrower;
    // Empty means that no attack routine is running.
    Engine::RoutineHandle m_attackRoutine;
    bool m_gliding = true;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Glider
