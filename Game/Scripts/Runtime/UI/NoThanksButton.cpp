/*
 * Runs a timed fade from OnUpdate: enabling starts it at zero, and each frame adds real time until
 * the appear time is reached. Apply puts the result on the canvas group and the button.
 */
#include "Game/Scripts/Runtime/UI/NoThanksButton.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::UI {

void NoThanksButton::Reflect(Engine::TypeBuilder<NoThanksButton>& type) {
    type.Name("Game.Scripts.Runtime.UI.NoThanksButton")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_noThanksAppearTime", &NoThanksButton::_noThanksAppearTime)
        .Field("_alphaCurve", &NoThanksButton::_alphaCurve);
}
ENGINE_REFLECT_MEMBER(NoThanksButton);

// Looked up on first use and kept; while the object has no button, each call searches again.
Engine::Button* NoThanksButton::Button() {
    if (!m_button.Get()) {
        m_button.Reset(Owner().GetComponent<Engine::Button>());
    }
    return m_button.Get();
}

void NoThanksButton::Apply(float alpha, bool interactable) {
    if (!m_group.Get()) {
        m_group.Reset(Owner().GetComponent<Engine::CanvasGroup>());
    }
    if (Engine::CanvasGroup* group = m_group.Get()) {
        group->SetAlpha(alpha);
    }
    if (Engine::Button* button = Button()) {
        button->SetInteractable(interactable);
    }
}

void NoThanksButton::OnEnable() {
    m_elapsed = 0;
    m_appeared = false;
    m_fading = true;
    Apply(0, false);
}

void NoThanksButton::OnDisable() {
    m_fading = false;
}

void NoThanksButton::OnUpdate() {
    if (!m_fading) {
        return;
    }
    m_elapsed += Engine::Time::UnscaledDelta();
    const float duration = _noThanksAppearTime.Value();
    // Written as a negation so that NaN ends the fade too, like zero or a negative time. The end
    // sets alpha 1 whatever the curve gives.
    if (!(duration > 0) || m_elapsed >= duration) {
        m_fading = false;
        m_appeared = true;
        Apply(1, true);
        return;
    }
    const float t = std::clamp(m_elapsed / duration, 0.0f, 1.0f);
    // With 3 seconds and 1.5 elapsed, t is 0.5: an empty curve gives alpha 0.5, otherwise the
    // curve decides.
    Apply(_alphaCurve.Length() > 0 ? _alphaCurve.Evaluate(t) : t, false);
}

} // namespace Game::Scripts::Runtime::UI
