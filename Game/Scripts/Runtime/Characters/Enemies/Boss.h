/*
 * Declares a boss whose state is spread over a few handles, flags and short lists. The taunt, the
 * stun and the rope teardowns each run as a routine, and an empty taunt or stun handle means that
 * routine is not running. Event handlers start and cancel the routines, while the rope list and
 * the taunt flag decide together whether the boss may move. LateInit must run before events can
 * reach it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/UI/BossHealthBar.h"

namespace Game::Scripts::Runtime {
class Rope;
namespace Weapons {
struct ConnectedPoint;
}
} // namespace Game::Scripts::Runtime

namespace Game::Scripts::Runtime::Characters {

class CharacterKinematicRagdoll;
class DamagableCharacter;
class RigController;
namespace Ragdoll {
class BoneComponent;
}

// An enemy that taunts when its section starts, shows its health on the boss bar, is knocked back
// and stunned by every hit, stands still while a rope holds it and tears such ropes off after a delay.
class Boss : public CharacterModule, public Game::Scripts::Runtime::Level::ILevelActor {
public:
    static void Reflect(Engine::TypeBuilder<Boss>& type);

    bool Taunting() const { return m_taunting; }
    // Follows the stun routine's handle, which is cleared when the stun ends or is stopped.
    bool Stunned() const { return !m_stun.IsNone(); }
    // Ropes that currently hold the boss (a rope between two of its own bones does not).
    std::size_t HeldByRopesCount() const { return m_ropes.size(); }
    // True from the connection of a finite rope until its teardown begins or is cancelled.
    bool DestroyPending(const Game::Scripts::Runtime::Rope* rope) const;

    // ILevelActor.
    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    // Links the health bar and starts the taunt, unless one is already running.
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    // Authoring from code (the editor's fields).
    void SetHealthBar(Game::Scripts::Runtime::UI::BossHealthBar* bar) { _healthBar.SetDirectReference(bar); }
    // This and the next two times are read when their routine begins to wait, so a change does not
    // touch a wait already under way.
    void SetTauntDuration(float seconds) { _tauntDuration = seconds; }
    void SetStunDuration(float seconds) { _stunDuration = seconds; }
    void SetDestroyRopeDelay(float seconds) { _destroyRopeDelay = seconds; }
    // Both are speeds given to the body directly, the first against its facing and the second
    // upward.
    void SetKnockback(float back, float up) {
        _knockbackForce = back;
        _knockbackUpForce = up;
    }
    const std::string& TauntAnimationBool() const { return _tauntAnimationBool; }
    const std::string& DestroyRopeAnimationTrigger() const { return _destroyRopeAnimationTrigger; }

    void LateInit() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void Init() override {}

private:
    using Rope = Game::Scripts::Runtime::Rope;
    using BoneComponent = Ragdoll::BoneComponent;

    void OnDamaged(const DamageResult& result);
    void OnDied(const DamageResult& result);
    void OnRopeConnected(Rope* rope, BoneComponent* bone,
                         const Game::Scripts::Runtime::Weapons::ConnectedPoint&);
    void OnRopeDisconnected(Rope* rope, BoneComponent* bone,
                            const Game::Scripts::Runtime::Weapons::ConnectedPoint&);
    void OnBoneBreaked(BoneComponent* bone, float breakForce);
    void ForgetBone(BoneComponent* bone);
    // Drops the rope from the list of holders and from every bone it is tied to. The caller has to
    // call UpdateMovementState afterwards.
    void ForgetRope(Rope* rope);
    void UpdateMovementState();
    void StopStun();
    // Does nothing when the rope has no pending teardown.
    void CancelDestroy(Rope* rope);
    // Expects no entry for this rope yet, so CancelDestroy goes before it.
    void StartDestroy(Rope* rope);
    void Unsubscribe();
    void ClearHealthBar();
    Engine::Routine TauntRoutine();
    Engine::Routine StunRoutine();
    Engine::Routine DestroyRopeRoutine(Engine::Ref<Rope> rope);

    std::string _tauntAnimationBool = "Taunt";
    float _tauntDuration = 1;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _tauntSound;
    float _stunDuration = 2;
    float _knockbackForce = 1;
    float _knockbackUpForce = 1;
    float _destroyRopeDelay = 2;
    std::string _destroyRopeAnimationTrigger = "DestroyRope";
    Tavrin::MVVM::Runtime::ComponentReference<Game::Scripts::Runtime::UI::BossHealthBar> _healthBar;

    // Usable only while m_damagableComponent is set, since this pointer does not notice when its
    // component is destroyed.
    DamagableCharacter* m_damagable = nullptr;
    // Null when the character has no such module; knockback and movement control are then skipped.
    CharacterKinematicRagdoll* m_kinematic = nullptr;
    Engine::Ref<Engine::Component> m_damagableComponent;
    // Holds every event connection made in LateInit, so clearing it detaches all the handlers
    // together.
    Engine::ScopedConnections m_connections;
    Engine::Ref<RigController> m_physicsRig;
    Engine::RoutineHandle m_stun;
    Engine::RoutineHandle m_taunt;
    // Kept apart from the handle because it is raised before the routine starts, when the movement
    // is already being worked out.
    bool m_taunting = false;
    // True while the bar shows this boss, so that it does not clear a bar it never linked.
    bool m_linkedBar = false;
    // A handful of ropes at most, so plain lists.
    std::vector<Engine::Ref<Rope>> m_ropes;
    // One entry per bone with the first rope recorded for it; a torn bone finds the rope to forget
    // here.
    std::vector<std::pair<Engine::Ref<BoneComponent>, Engine::Ref<Rope>>> m_boneRopes;
    // The handle is empty between adding the entry and the return of StartRoutine, which is how
    // StartDestroy knows the entry to fill.
    std::vector<std::pair<Engine::Ref<Rope>, Engine::RoutineHandle>> m_pendingDestroys;
};

} // namespace Game::Scripts::Runtime::Characters
