/*
 * Binds a progress bar and a fading canvas group to a health property owned elsewhere.
 * SetLinkedValue subscribes, fades in and fills the bar; each change then passes through
 * OnHealthChanged to ShowHealth, until ClearLinkedValue unsubscribes and fades out. m_health is
 * both the subscription's source and the sign of being linked, so StopListening has to run before
 * it is changed.
 */
#include "Game/Scripts/Runtime/UI/BossHealthBar.h"

#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ColorModule.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::Tweening::Runtime::ColorModule;
using Tavrin::Tweening::Runtime::Easing;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::UpdateType;

void BossHealthBar::Reflect(Engine::TypeBuilder<BossHealthBar>& type) {
    type.Name("Game.Scripts.Runtime.UI.BossHealthBar")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(999)
        .Field("_canvasGroup", &BossHealthBar::_canvasGroup)
        .Field("_barApplicator", &BossHealthBar::_barApplicator)
        .Field("_visibleTweenDuration", &BossHealthBar::_visibleTweenDuration);
}
ENGINE_REFLECT_MEMBER(BossHealthBar);

void BossHealthBar::SetCanvasGroup(Engine::CanvasGroup* group) {
    _canvasGroup.Reset(group);
}

void BossHealthBar::SetBarApplicator(Tavrin::MVVM::Runtime::ProgressBarApplicator* bar) {
    _barApplicator.Reset(bar);
}

void BossHealthBar::OnStart() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // A link may already exist by now, so the starting alpha follows it: 1 when linked, 0 when
        // not.
        group->SetAlpha(m_health ? 1.0f : 0.0f);
    }
}

void BossHealthBar::OnDestroy() {
    // Unsubscribes while m_health is still set; nulling it first would leave the property with a
    // subscription to a destroyed bar.
    StopListening();
    m_health = nullptr;
    m_fadeTween.StopIfAlive();
}

// Keeps a plain pointer to the property, which must therefore outlive the link. Linking again
// first unsubscribes from the previous property.
void BossHealthBar::SetLinkedValue(Tavrin::MVVM::Runtime::IReadOnlyProperty<float>& health, float maxHealth) {
    StopListening();
    Fade(true);
    m_health = &health;
    // Set before ShowHealth, which divides by it.
    m_maxHealth = maxHealth;
    health.ValueChanged().Subscribe<&BossHealthBar::OnHealthChanged>(this);
    if (auto* bar = _barApplicator.Get()) {
        // Snaps to empty, then the call below fills up without the immediate flag: health 50 of
        // 200 goes from 0 to 0.25.
        bar->SetProgress(0, true);
    }
    ShowHealth(health.GetValue(), false);
}

void BossHealthBar::ClearLinkedValue() {
    StopListening();
    m_health = nullptr;
    // The progress is not touched, so the bar fades out with its last fill.
    Fade(false);
}

void BossHealthBar::StopListening() {
    if (m_health) {
        m_health->ValueChanged().Unsubscribe<&BossHealthBar::OnHealthChanged>(this);
    }
}

void BossHealthBar::OnHealthChanged(float, float newValue) {
    ShowHealth(newValue, false);
}

void BossHealthBar::ShowHealth(float health, bool immediate) {
    auto* bar = _barApplicator.Get();
    if (!bar) {
        return;
    }
    // A boss authored without health shows an empty bar rather than NaN.
    bar->SetProgress(m_maxHealth > 0 ? health / m_maxHealth : 0.0f, immediate);
}

void BossHealthBar::Fade(bool visible) {
    // Ends the running fade, so that a quick link and unlink does not leave two tweens pulling the
    // same alpha in opposite directions.
    m_fadeTween.StopIfAlive();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        return;
    }
    m_fadeTween = Tween::Create(_visibleTweenDuration);
    m_fadeTween.AddModule(ColorModule::Get(*group, visible ? 1.0f : 0.0f))
        .SetEase(&Easing::Sinusoidal::InOut);
    m_fadeTween.Push(UpdateType::Update);
}

} // namespace Game::Scripts::Runtime::UI
