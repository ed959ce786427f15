/*
 * Fades a canvas in and out through its canvas group and registers itself as the shared instance.
 * FadeIn and FadeOut both go through Fade, which replaces the running tween held in m_fade. The
 * canvas is enabled before a fade in and disabled only once a fade out completes, so it stays
 * visible for the whole fade. Creation starts with a fade out.
 */
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

namespace Game::Scripts::Runtime::Tutorials {

using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::UpdateType;

void TutorialPlaceholder::Reflect(Engine::TypeBuilder<TutorialPlaceholder>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.TutorialPlaceholder")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Canvas>()
        .Requires<Engine::CanvasGroup>()
        .Field("_canvas", &TutorialPlaceholder::_canvas)
        .Field("_canvasGroup", &TutorialPlaceholder::_canvasGroup)
        .Field("_fadeDuration", &TutorialPlaceholder::_fadeDuration)
        .Field("_fadeEase", &TutorialPlaceholder::_fadeEase);
}
ENGINE_REFLECT_MEMBER(TutorialPlaceholder);

void TutorialPlaceholder::Set(Engine::Canvas* canvas, Engine::CanvasGroup* group, float fadeDuration) {
    _canvas.Reset(canvas);
    _canvasGroup.Reset(group);
    _fadeDuration = fadeDuration;
}

void TutorialPlaceholder::OnCreate() {
    // The latest one created takes over as the instance.
    s_instance.Reset(this);
    // Missing references are filled from the same object, and this must precede FadeOut, as Fade
    // captures them when it starts.
    if (!_canvas) {
        _canvas.Reset(GetComponent<Engine::Canvas>());
    }
    if (!_canvasGroup) {
        _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
    }
    FadeOut();
}

void TutorialPlaceholder::OnDestroy() {
    m_fade.StopIfAlive();
    // A newer placeholder may have taken over by now, and its registration must stay.
    if (s_instance.Get() == this) {
        s_instance.Reset();
    }
}

int TutorialPlaceholder::CanvasSortingLayerID() const {
    Engine::Canvas* canvas = _canvas.Get();
    return canvas ? canvas->SortingLayerID() : 0;
}

void TutorialPlaceholder::FadeIn() {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(true);
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Input is blocked from the start of the fade in, not only from its end.
        group->SetBlocksRaycasts(true);
        // Starts again from transparent, even when a fade out was stopped halfway.
        group->SetAlpha(0);
    }
    Fade(1, true);
}

void TutorialPlaceholder::FadeOut() {
    Fade(0, false);
}

void TutorialPlaceholder::Fade(float to, bool enableAfter) {
    // Stopped first, so that two tweens do not write the same alpha.
    m_fade.StopIfAlive();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // A fade out starts from the current alpha: begun at 0.4, it passes 0.2 at progress 0.5 and
    // still takes the full duration.
    const float from = group ? group->Alpha() : to;
    // The callbacks hold references, not raw pointers, and check them on each call, as the group
    // or canvas may be gone before the tween ends.
    Engine::Ref<Engine::CanvasGroup> target(group);
    Engine::Ref<Engine::Canvas> canvas(_canvas.Get());
    m_fade = Tween::Create(_fadeDuration);
    m_fade.SetEase(_fadeEase)
        .AddOnUpdate([target, from, to](float progress) {
            if (Engine::CanvasGroup* g = target.Get()) {
                g->SetAlpha(from + (to - from) * progress);
            }
        })
        .AddOnComplete([target, canvas, to, enableAfter] {
            if (Engine::CanvasGroup* g = target.Get()) {
                // Sets the exact end value, whatever progress the last update had.
                g->SetAlpha(to);
                // During a fade out the raycast setting is left alone until this point, where
                // blocking is turned off.
                g->SetBlocksRaycasts(enableAfter);
            }
            if (Engine::Canvas* c = canvas.Get(); c && !enableAfter) {
                c->SetEnabled(false);
            }
        });
    // Pushed last, once the ease and both callbacks are in place.
    m_fade.Push(UpdateType::Update);
}

} // namespace Game::Scripts::Runtime::Tutorials
