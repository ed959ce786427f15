/*
 * Drives a hostage from calling for help to running off beside the player. Init ties it to the
 * cage above it, and the cage's destruction starts a one-way chain: cheer, mark as saved, raise
 * sSaved, wait, run, deactivate. Until the run begins, help calls come from section activation and
 * from a loop started by the OnlyHostagesLeft event. m_running is the flag that silences both, and
 * OnDestroy stops the tweens whose callbacks hold this object.
 */
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PositionModule.h"
#include "Game/Scripts/Runtime/Characters/Enemies/HostageAnimationController.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"

namespace Game::Scripts::Runtime::Characters {

using Game::Scripts::Runtime::Level::SectionsManagerEvents;
using Tavrin::Tweening::Runtime::PositionModule;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::UpdateType;

// Shared by all hostages; the argument tells a listener which one was saved.
Hostage::SaveCallback Hostage::sSaved;

namespace {
void PlayIfEnabled(const Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::ParticleSystem>>& particle) {
    // A particle plays only if its option is enabled and its reference still resolves.
    if (particle.Enabled) {
        if (Engine::ParticleSystem* system = particle.Value.Get()) {
            system->Play();
        }
    }
}
} // namespace

void Hostage::Reflect(Engine::TypeBuilder<Hostage>& type) {
    type.Name("Game.Scripts.Runtime.Characters.Hostage")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_happyDuration", &Hostage::_happyDuration)
        .Field("_happyParticle", &Hostage::_happyParticle)
        .Field("_helpParticle", &Hostage::_helpParticle)
        .Field("_delayLoopForceCall", &Hostage::_delayLoopForceCall)
        .Field("_runSpeed", &Hostage::_runSpeed)
        .Field("_runEase", &Hostage::_runEase);
}
ENGINE_REFLECT_MEMBER(Hostage);

void Hostage::Init() {
    // Dropping the old connection first means a repeated Init never leaves the hostage listening
    // to a former cage.
    m_cageDestructed.Disconnect();
    Level::Cage* cage = GetComponentInParent<Level::Cage>(true);
    if (!cage) {
        throw Engine::InvalidOperationError(
            "Hostage " + GetSceneObject().Name() +
            " is not inside a cage: a hostage must have a Cage in its parents");
    }
    m_cage.Reset(cage);
    m_cageDestructed = cage->Destructed.Connect<&Hostage::OnCageDestructed>(this);
}

void Hostage::OnActorActivated() {
    CallForHelp();
    // A second activation calls for help again but must not subscribe twice, or one event would
    // start two loops.
    if (!m_onlyHostagesLeft.Connected()) {
        m_onlyHostagesLeft = SectionsManagerEvents::OnlyHostagesLeft().Connect<&Hostage::HelpLoop>(this);
    }
}

void Hostage::OnActorDeactivated() {
    m_onlyHostagesLeft.Disconnect();
}

void Hostage::CallForHelp() {
    if (m_running) {
        return;
    }
    PlayIfEnabled(_helpParticle);
    if (auto* animation = GetComponent<HostageAnimationController>()) {
        animation->StartHelp();
    }
}

void Hostage::HelpLoop() {
    if (m_running) {
        return;
    }
    CallForHelp();
    // With no module attached, the tween serves as a plain delay whose completion calls this
    // method again. At the default of 2 the hostage calls, waits 2 seconds and calls again, until
    // m_running is set or the tween is stopped.
    m_helpLoopTween = Tween::Create(_delayLoopForceCall);
    m_helpLoopTween.AddOnComplete([this] { HelpLoop(); });
    m_helpLoopTween.Push(UpdateType::Segmented);
}

void Hostage::OnCageDestructed() {
    if (auto* animation = GetComponent<HostageAnimationController>()) {
        animation->StartHappy();
    }
    PlayIfEnabled(_happyParticle);
    // Set before the event is raised, so a listener that reads Saved() already gets true, while
    // Running() is still false.
    m_saved = true;
    sSaved.Raise(this);
    StartRoutine(RunAfterHappy());
    m_helpLoopTween.StopIfAlive();
}

Engine::Routine Hostage::RunAfterHappy() {
    co_await Engine::Wait::Seconds(_happyDuration);
    RunToPlayer();
}

void Hostage::RunToPlayer() {
    // The owner may have gone during the wait in RunAfterHappy.
    if (!Owner()) {
        return;
    }
    m_running = true;
    if (auto* animation = GetComponent<HostageAnimationController>()) {
        animation->StartRun();
    }
    Player* player = Player::Instance().GetValue().Get();
    if (!player) {
        return;
    }
    const Engine::Transform& playerTransform = player->GetSceneObject().GetTransform();
    Engine::Transform& self = GetSceneObject().GetTransform();
    // In the player's local space a positive x is the right side. A hostage at local x = 2 runs to
    // 0.5 right of the player; one at x = -2, or exactly 0, goes to the left.
    const bool onTheRight = playerTransform.InverseTransformPoint(self.Position()).x > 0;
    const Engine::Vector3 target =
        playerTransform.Position() +
        playerTransform.Right() * (onTheRight ? kPlayerSideOffset : -kPlayerSideOffset);
    const float distance = glm::distance(self.Position(), target);
    // A distance of 3 at speed 0.5 takes 6 seconds. A zero or negative speed gives a duration of 0
    // instead of a division by zero.
    const float duration = _runSpeed > 0 ? distance / _runSpeed : 0.0f;
    Engine::Ref<Engine::Transform> moved(&self);
    m_runTween = Tween::Create(duration);
    // The target is computed once, so the run does not follow a player who moves on. The update
    // callback goes through a Ref because the transform may vanish before the tween ends.
    m_runTween.AddModule(PositionModule::Get(self, target))
        .SetEase(_runEase)
        .AddOnUpdate([moved, target] {
            if (Engine::Transform* transform = moved.Get()) {
                transform->LookAt(target);
            }
        })
        .AddOnComplete([this] { GetSceneObject().SetActive(false); });
    m_runTween.Push(UpdateType::Update);
}

void Hostage::OnDestroy() {
    // The completion callbacks capture this, so neither tween may outlive the hostage.
    m_runTween.StopIfAlive();
    m_helpLoopTween.StopIfAlive();
    OnActorDeactivated();
    m_cageDestructed.Disconnect();
}

} // namespace Game::Scripts::Runtime::Characters
