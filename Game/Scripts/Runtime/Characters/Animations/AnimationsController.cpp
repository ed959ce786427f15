/*
 * Finds the character's animator, gives it a private override controller and turns calls such as
 * moving, attacking or dying into animator parameters. Init must run first: it caches the
 * animator, the parameter hashes and the set of known clips that the other methods read. LateInit
 * then subscribes to the damage event, which can lead to a hit reaction. Clip swaps are checked
 * against the known clips before they reach the override controller. Without an animator the
 * setters do nothing and the queries answer false.
 */
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace Game::Scripts::Runtime::Characters {

// Only the authored settings are registered; the hashes, the clip set and the override controller
// are derived from them in Init.
void AnimationsController::Reflect(Engine::TypeBuilder<AnimationsController>& type) {
    type.Name("Game.Scripts.Runtime.Characters.AnimationsController")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_controller", &AnimationsController::_controller)
        .Field("_isMovingBool", &AnimationsController::_isMovingBool)
        .Field("_speedFloat", &AnimationsController::_speedFloat)
        .Field("_deathBool", &AnimationsController::_deathBool)
        .Field("_attackTrigger", &AnimationsController::_attackTrigger)
        .Field("_leftArmBool", &AnimationsController::_leftArmBool)
        .Field("_hitTrigger", &AnimationsController::_hitTrigger)
        .Field("_hitOnDamage", &AnimationsController::_hitOnDamage);
}
ENGINE_REFLECT_MEMBER(AnimationsController);

// With an active ragdoll only its animation rig is asked: if that rig is missing the result is
// null, and the character's children are not searched instead.
Engine::Animator* AnimationsController::FindAnimator() const {
    if (ActiveRagdoll* ragdoll = Ragdoll()) {
        RigController* rig = ragdoll->AnimationRig();
        return rig ? rig->Animator() : nullptr;
    }
    // A character without an active ragdoll plays the animator on its object or below.
    return Owner() ? Owner()->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

void AnimationsController::Init() {
    m_animator.Reset(FindAnimator());
    // Parameters are hashed once here, so a name changed later has no effect until Init runs
    // again.
    m_isMovingHash = Engine::AnimatorHash(_isMovingBool);
    m_speedFloatHash = Engine::AnimatorHash(_speedFloat);
    m_deathHash = Engine::AnimatorHash(_deathBool);
    m_attackHash = Engine::AnimatorHash(_attackTrigger);
    m_leftArmHash = Engine::AnimatorHash(_leftArmBool);
    m_hitHash = Engine::AnimatorHash(_hitTrigger);
    m_clips.clear();
    // Every clip starts out overridden by itself, so the override controller plays just like the
    // base one until SetClipOverride changes an entry. Without a controller both the list and
    // m_clips stay empty.
    std::vector<std::pair<Engine::AnimationClip*, Engine::AnimationClip*>> identity;
    if (_controller) {
        for (Engine::AnimationClip* clip : _controller->AnimationClips()) {
            m_clips.insert(clip);
            identity.emplace_back(clip, clip);
        }
    }
    m_override = std::make_unique<Engine::AnimatorOverrideController>();
    m_override->SetBaseController(_controller);
    m_override->ApplyOverrides(identity);
    m_override->SetName(kOverrideControllerName);
    // The animator gets the controller last, when its base, its overrides and its name are already
    // in place.
    if (Engine::Animator* animator = m_animator.Get()) {
        animator->SetController(m_override.get());
    }
}

void AnimationsController::LateInit() {
    // Dropping the old connection first keeps a repeated LateInit from playing two reactions per
    // hit, and leaves none behind when the character has no damage module.
    m_damaged.Disconnect();
    if (auto* damagable = Owner()->Modules().Get<DamagableCharacter>()) {
        m_damaged = damagable->Damaged.Connect<&AnimationsController::OnDamaged>(this);
    }
}

void AnimationsController::OnDestroy() {
    m_damaged.Disconnect();
    // The animator may outlive this character (a pooled rig): it must not keep the override.
    Engine::Animator* animator = m_animator.Get();
    // The base controller is put back only if the animator still plays our override. If someone
    // else has set another controller by now, that one stays. The check has to come before
    // m_override is destroyed along with this component.
    if (animator && m_override && animator->Controller() == m_override.get()) {
        animator->SetController(_controller);
    }
}

void AnimationsController::OnDamaged(const DamageResult& result) {
    // A hit that dealt 0 damage gives no reaction, even with the option on.
    if (_hitOnDamage && result.DealtDamageAmount > 0) {
        PlayHitAnimation();
    }
}

bool AnimationsController::IsMoving() const {
    Engine::Animator* animator = m_animator.Get();
    return animator && animator->GetBool(m_isMovingHash);
}

void AnimationsController::SetIsMoving(bool moving) {
    if (Engine::Animator* animator = m_animator.Get()) {
        animator->SetBool(m_isMovingHash, moving);
    }
}

bool AnimationsController::IsDead() const {
    Engine::Animator* animator = m_animator.Get();
    return animator && animator->GetBool(m_deathHash);
}

void AnimationsController::SetIsDead(bool dead) {
    if (Engine::Animator* animator = m_animator.Get()) {
        animator->SetBool(m_deathHash, dead);
    }
}

void AnimationsController::PlayHitAnimation() {
    if (Engine::Animator* animator = m_animator.Get()) {
        animator->SetTrigger(m_hitHash);
    }
}

void AnimationsController::Attack(bool isLeftHand) {
    if (Engine::Animator* animator = m_animator.Get()) {
        // The arm is chosen before the trigger fires, so the attack transition already sees the
        // right side: Attack(true) sets the left-arm bool to true, then pulls the trigger.
        animator->SetBool(m_leftArmHash, isLeftHand);
        animator->SetTrigger(m_attackHash);
    }
}

// Both callers run this before they touch anything, so a rejected override leaves the animator and
// the override controller as they were. A null original is rejected, while a null replacement
// passes and is merely printed as "null" if the original fails. With no controller assigned the
// clip set is empty and every override is rejected.
void AnimationsController::CheckOriginal(const IClipOverride& clip) const {
    if (!clip.OriginalClip() || !m_clips.contains(clip.OriginalClip())) {
        const std::string& original = clip.OriginalClip() ? clip.OriginalClip()->Name() : std::string("null");
        const std::string& replacement =
            clip.OverrideClip() ? clip.OverrideClip()->Name() : std::string("null");
        throw Engine::InvalidOperationError(fmt::format(
            "The clip override of \"{0}\" by \"{1}\" does not fit the animator controller \"{2}\": "
            "it has no such clip",
            original, replacement, _controller ? _controller->Name() : std::string("null")));
    }
}

void AnimationsController::SetClipOverride(const IClipOverride& clip) {
    CheckOriginal(clip);
    if (m_override) {
        m_override->SetOverride(clip.OriginalClip(), clip.OverrideClip());
    }
    // The speed goes to the parameter that the override itself names by hash, which need not be
    // this controller's own speed float.
    if (clip.OverrideSpeed()) {
        if (Engine::Animator* animator = m_animator.Get()) {
            animator->SetFloat(clip.SpeedHash(), clip.Speed());
        }
    }
}

void AnimationsController::ResetClipOverride(const IClipOverride& clip) {
    CheckOriginal(clip);
    if (m_override) {
        // Mapping the clip to itself restores the entry that Init made for it.
        m_override->SetOverride(clip.OriginalClip(), clip.OriginalClip());
    }
}

// The key is passed by name, not through a cached hash, so callers can use parameters this class
// has no field for.
void AnimationsController::SetCustomBool(const std::string& key, bool state) {
    if (Engine::Animator* animator = m_animator.Get()) {
        animator->SetBool(key, state);
    }
}

void AnimationsController::SetCustomTrigger(const std::string& key) {
    if (Engine::Animator* animator = m_animator.Get()) {
        animator->SetTrigger(key);
    }
}

} // namespace Game::Scripts::Runtime::Characters
