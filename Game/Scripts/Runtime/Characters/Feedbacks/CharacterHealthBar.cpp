/*
 * Keeps a health bar at the top of the character's physics rig, fading it in on a health change
 * and out once that change is old enough. Init connects to the damagable module; the health
 * handler stamps m_lastChangeTime and updates the progress, and OnUpdate turns the age of that
 * stamp into an alpha to fade towards. Death deactivates the scene object, and OnDestroy drops the
 * connections.
 */
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterHealthBar.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace Game::Scripts::Runtime::Characters {

void CharacterHealthBar::Reflect(Engine::TypeBuilder<CharacterHealthBar>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterHealthBar")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_progressBarApplicator", &CharacterHealthBar::_progressBarApplicator)
        .Field("_canvasGroup", &CharacterHealthBar::_canvasGroup)
        .Field("_aliveTime", &CharacterHealthBar::_aliveTime)
        .Field("_floatFadeSpeed", &CharacterHealthBar::_floatFadeSpeed);
}
ENGINE_REFLECT_MEMBER(CharacterHealthBar);

void CharacterHealthBar::Init() {
    // Find clears earlier connections, so it must run before the Hold calls below; afterwards it
    // would drop what they keep.
    DamagableCharacter* damagable = m_damagable.Find(Owner());
    if (damagable) {
        m_damagable.Hold(
            damagable->Health().ValueChanged().Connect<&CharacterHealthBar::OnHealthChanged>(this));
        if (auto* bar = _progressBarApplicator.Get()) {
            bar->SetProgress(damagable->HealthNormalized(), true);
        }
        m_damagable.Hold(damagable->Died.Connect<&CharacterHealthBar::OnDied>(this));
    }
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    // The lowest double makes the elapsed time far larger than _aliveTime, so the bar stays hidden
    // until the first change.
    m_lastChangeTime = std::numeric_limits<double>::lowest();
}

void CharacterHealthBar::OnHealthChanged(float, float) {
    m_lastChangeTime = Engine::Time::Now();
    DamagableCharacter* damagable = m_damagable.Get();
    if (auto* bar = _progressBarApplicator.Get(); bar && damagable) {
        bar->SetProgress(damagable->HealthNormalized(), false);
    }
}

void CharacterHealthBar::OnDied(const DamageResult&) {
    GetSceneObject().SetActive(false);
}

void CharacterHealthBar::OnUpdate() {
    ActiveRagdoll* ragdoll = Ragdoll();
    if (RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr) {
        const Engine::Bounds& bounds = physics->Bounds();
        // Top centre of the bounds: a centre height of 1 with a vertical extent of 0.9 puts the
        // bar at 1.9.
        GetTransform().SetPosition(bounds.center + Engine::Vector3(0, bounds.extents.y, 0));
    }
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        return;
    }
    const float target =
        Engine::Time::Now() - m_lastChangeTime <= static_cast<double>(_aliveTime) ? 1.0f : 0.0f;
    // The clamp stops a long frame from overshooting. At speed 3 a 0.02 s frame closes 6% of the
    // gap, while a 0.5 s frame would give 1.5 and is cut to 1.
    const float t = std::clamp(Engine::Time::Delta() * _floatFadeSpeed, 0.0f, 1.0f);
    const float alpha = group->Alpha();
    group->SetAlpha(alpha + (target - alpha) * t);
}

void CharacterHealthBar::OnDestroy() {
    m_damagable.Let();
}

} // namespace Game::Scripts::Runtime::Characters
