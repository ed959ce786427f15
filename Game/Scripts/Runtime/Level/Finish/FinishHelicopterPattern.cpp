/*
 * Stages a helicopter pick-up around the finish run. OnStart puts the helicopter in its raised,
 * turned waiting pose; BeforeMovement tweens it down with its ladder, waits a set time, subscribes
 * to the path's events and starts hiding the weapon. When the path then reports the jump,
 * OnPathEvent sends the hands to the ladder points. AfterMovement and OnDestroy both drop the path
 * subscription through ReleasePath. The path is held weakly, because the finish that started the
 * run owns it.
 */
#include "Game/Scripts/Runtime/Level/Finish/FinishHelicopterPattern.h"

#include <algorithm>

#include "Engine/Platform/Platform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/BlendShapeModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PositionModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/RotationModule.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Items/Hands/HandIK.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"

namespace Game::Scripts::Runtime::Level::Finish {

using Characters::Player;
using Characters::PlayerWeaponController;
using Items::Hands::HandIK;
using Tavrin::Tweening::Runtime::Axis;
using Tavrin::Tweening::Runtime::BlendShapeModule;
using Tavrin::Tweening::Runtime::Easing;
using Tavrin::Tweening::Runtime::PositionAggregator;
using Tavrin::Tweening::Runtime::PositionModule;
using Tavrin::Tweening::Runtime::RotationAggregator;
using Tavrin::Tweening::Runtime::RotationModule;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::UpdateType;
using Transitions::TimeEventDefinition;
using Transitions::TransitionEventType;
using Transitions::TransitionPath;

namespace {
// Looked up afresh on each use, so no pointer to a replaced player is kept; null without a player.
PlayerWeaponController* PlayerWeapons() {
    Player* player = Player::Instance().GetValue().Get();
    return player ? player->WeaponController() : nullptr;
}
HandIK* IKOf(HandItemComponent* hand) {
    return hand ? hand->GetComponent<HandIK>() : nullptr;
}
} // namespace

void FinishHelicopterPattern::Reflect(Engine::TypeBuilder<FinishHelicopterPattern>& type) {
    type.Name("Game.Scripts.Runtime.Level.Finish.FinishHelicopterPattern")
        .Module("Game.Scripts.Runtime")
        .Base<FinishBehaviorPattern>()
        .Field("_helicopter", &FinishHelicopterPattern::_helicopter)
        .Field("_helicopterUpPosition", &FinishHelicopterPattern::_helicopterUpPosition)
        .Field("_helicopterMoveDownDuration", &FinishHelicopterPattern::_helicopterMoveDownDuration)
        .Field("_helicopterUpRotationRange", &FinishHelicopterPattern::_helicopterUpRotationRange)
        .Field("_ladder", &FinishHelicopterPattern::_ladder)
        .Field("_ladderBlendShapeIndex", &FinishHelicopterPattern::_ladderBlendShapeIndex)
        .Field("_ladderBlendShapeMin", &FinishHelicopterPattern::_ladderBlendShapeMin)
        .Field("_ladderBlendShapeMax", &FinishHelicopterPattern::_ladderBlendShapeMax)
        .Field("_rightIkPoint", &FinishHelicopterPattern::_rightIkPoint)
        .Field("_leftIkPoint", &FinishHelicopterPattern::_leftIkPoint)
        .Field("_waitHelicopter", &FinishHelicopterPattern::_waitHelicopter);
}
ENGINE_REFLECT_MEMBER(FinishHelicopterPattern);

// The descent ends at local height 0 and zero local rotation. With the defaults, a helicopter
// placed at height 0 waits at 2, turned by a random angle such as 30 degrees, and returns to 0 and
// 0. Multiplying the turn on the right makes it about the helicopter's own up axis.
void FinishHelicopterPattern::OnStart() {
    if (Engine::Transform* helicopter = _helicopter.Get()) {
        helicopter->SetLocalPosition(helicopter->LocalPosition() +
                                     Engine::Vectors::Up * _helicopterUpPosition);
        const float angle = Engine::Random::Range(_helicopterUpRotationRange.x, _helicopterUpRotationRange.y);
        helicopter->SetLocalRotation(helicopter->LocalRotation() *
                                     glm::angleAxis(glm::radians(angle), Engine::Vectors::Up));
    }
    if (Engine::SkinnedMeshRenderer* ladder = _ladder.Get()) {
        ladder->SetBlendShapeWeight(_ladderBlendShapeIndex, _ladderBlendShapeMin);
    }
}

// The path may outlive this component while the finish's routine still holds it, so the
// subscription has to go here as well.
void FinishHelicopterPattern::OnDestroy() {
    m_tween.StopIfAlive();
    StopAllRoutines();
    ReleasePath();
}

// The helicopter and the ladder are each optional: one that is not set adds no module, and the
// rest of the staging still runs. The finish awaits this routine before moving the player, so its
// length delays the run.
Engine::Routine FinishHelicopterPattern::BeforeMovement(std::shared_ptr<TransitionPath> path) {
    m_tween.StopIfAlive();
    m_tween = Tween::Create(_helicopterMoveDownDuration);
    if (Engine::Transform* helicopter = _helicopter.Get()) {
        // Down to the landing height, the other two axes kept, and levelled.
        m_tween.AddModule(PositionModule::Get(*helicopter, PositionAggregator(Engine::Vector3{0}),
                                              Engine::Space::Self, false, false, Axis::X | Axis::Z));
        m_tween.AddModule(
            RotationModule::Get(*helicopter, RotationAggregator(Engine::Vector3{0}), Engine::Space::Self));
    }
    if (Engine::SkinnedMeshRenderer* ladder = _ladder.Get()) {
        m_tween.AddModule(BlendShapeModule::Get(ladder, _ladderBlendShapeIndex, _ladderBlendShapeMax));
    }
    m_tween.SetEase(&Easing::Sinusoidal::InOut);
    m_tween.Push(UpdateType::Update);

    // A fixed wait counted from the start of the descent, not from the tween's end. With the
    // defaults the tween takes 1.5 seconds and the wait 2, leaving half a second after landing.
    co_await Engine::Wait::Seconds(_waitHelicopter);

    // Dropping an earlier path first keeps a repeated run from leaving two subscriptions.
    // Subscribing this late misses nothing, as the player starts moving only after this routine
    // ends.
    ReleasePath();
    if (path) {
        m_path = path;
        path->EventInvoked.Subscribe<&FinishHelicopterPattern::OnPathEvent>(this);
    }
    HideWeapon();
}

Engine::Routine FinishHelicopterPattern::AfterMovement() {
    ReleasePath();
    co_return;
}

// Starts the hiding and returns without waiting for it. Shooting is blocked only when putAway
// runs, which is after the rig callback, or at once if the hand has no IK.
void FinishHelicopterPattern::HideWeapon() {
    PlayerWeaponController* weapons = PlayerWeapons();
    HandItemComponent* hand = weapons ? weapons->CurrentHand() : nullptr;
    // The callback can run after the weapon controller or the hand was destroyed, so it holds
    // references that it checks instead of raw pointers.
    Engine::Ref<PlayerWeaponController> weaponsRef(weapons);
    Engine::Ref<HandItemComponent> handRef(hand);
    auto putAway = [weaponsRef, handRef] {
        if (PlayerWeaponController* w = weaponsRef.Get()) {
            w->CanShoot = false;
            w->LockShoot = true;
            w->DestroyCurrentConnectionIfPresented();
        }
        if (HandItemComponent* h = handRef.Get()) {
            h->ClearWeaponParts();
        }
    };
    HandIK* ik = IKOf(hand);
    if (!ik) {
        putAway();
        return;
    }
    ik->SetFollowPoint(ik->HidePoint());
    ik->SetActiveRig(true, false, std::move(putAway));
}

// Reacts only to the jump start; other path events pass through. The current hand takes the right
// ladder point and the alternative hand the left one, and a hand that is missing or has no IK is
// skipped.
void FinishHelicopterPattern::OnPathEvent(const TimeEventDefinition& e) {
    if (e.Type != TransitionEventType::JumpStarted) {
        return;
    }
    PlayerWeaponController* weapons = PlayerWeapons();
    if (!weapons) {
        return;
    }
    HandItemComponent* hand = weapons->CurrentHand();
    HandItemComponent* alternative = weapons->CurrentAlternativeHand();
    for (HandItemComponent* h : {hand, alternative}) {
        if (h) {
            h->PlayGrabAnimation();
        }
    }
    if (HandIK* ik = IKOf(hand)) {
        // Replaces the hide point that HideWeapon set on this hand.
        ik->SetFollowPoint(_rightIkPoint.Get());
    }
    if (HandIK* ik = IKOf(alternative)) {
        ik->SetFollowPoint(_leftIkPoint.Get());
    }
}

// Can be called repeatedly: the weak pointer is cleared each time, and a path that is already gone
// took its event and the subscription with it.
void FinishHelicopterPattern::ReleasePath() {
    if (std::shared_ptr<TransitionPath> path = m_path.lock()) {
        path->EventInvoked.Unsubscribe<&FinishHelicopterPattern::OnPathEvent>(this);
    }
    m_path.reset();
}

} // namespace Game::Scripts::Runtime::Level::Finish
