/*
 * Plays a show as a chain of effect, swap to the loading view and loading tween, and a hide as the
 * same chain backwards. Show and Hide hand each next step to RunEffect or RunLoading as a
 * callback, and the caller's onComplete travels along to the last one. Two handles hold the
 * running tweens, one for the effect and one for the loading view. Both are stopped before a new
 * chain starts and when the screen is destroyed.
 */
#include "Game/Scripts/Runtime/UI/LoadingScreens/TransitionFadeScreen.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"
#include "Sdk/ScreenTransitions/TransitionAnimator.h"
#include "Sdk/ScreenTransitions/TransitionProfile.h"

namespace Game::Scripts::Runtime::UI {

using Sdk::ScreenTransitions::TransitionProfile;
using Tavrin::Tweening::Runtime::Easing;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::TweeningExtentions;
using Tavrin::Tweening::Runtime::TweenRunnerBase;
using Tavrin::Tweening::Runtime::UpdateType;

void TransitionFadeScreen::Reflect(Engine::TypeBuilder<TransitionFadeScreen>& type) {
    type.Name("Game.Scripts.Runtime.UI.TransitionFadeScreen")
        .Module("Game.Scripts.Runtime")
        .Base<FadeScreen>()
        .Field("_parentCanvas", &TransitionFadeScreen::_parentCanvas)
        .Field("_transitionAnimator", &TransitionFadeScreen::_transitionAnimator)
        .Field("_showProfile", &TransitionFadeScreen::_showProfile)
        .Field("_hideProfile", &TransitionFadeScreen::_hideProfile)
        .Field("_transitionImage", &TransitionFadeScreen::_transitionImage)
        .Field("_parentLoading", &TransitionFadeScreen::_parentLoading)
        .Field("_enableLoading", &TransitionFadeScreen::_enableLoading)
        .Field("_disableLoading", &TransitionFadeScreen::_disableLoading);
}
ENGINE_REFLECT_MEMBER(TransitionFadeScreen);

namespace {
void SetObjectActive(Engine::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
} // namespace

void TransitionFadeScreen::Configure(const Setup& setup) {
    _parentCanvas.Reset(setup.parentCanvas);
    _transitionAnimator.Reset(setup.transitionAnimator);
    _showProfile = setup.showProfile;
    _hideProfile = setup.hideProfile;
    _transitionImage.Reset(setup.transitionImage);
    _parentLoading.Reset(setup.parentLoading);
    _enableLoading.Reset(setup.enableLoading);
    _disableLoading.Reset(setup.disableLoading);
}

// Brings the loading view to the end of its disable tween first, so that the first show starts
// from the same look as one that follows a hide.
void TransitionFadeScreen::OnCreate() {
    if (TweenRunnerBase* runner = _disableLoading.Get()) {
        TweeningExtentions::ConstructTweenAndComplete(*runner, _loadingTween, false);
    }
    SetScreen(false);
}

void TransitionFadeScreen::OnDestroy() {
    // The tweens call back into this screen.
    StopTweens();
}

// With a parent canvas both the canvas and its object must be on, matching the two switches
// SetScreen sets together. Without one this component's own object stands in for it.
bool TransitionFadeScreen::IsScreenOn() const {
    if (Engine::Canvas* canvas = _parentCanvas.Get()) {
        return canvas->Enabled() && canvas->Owner().ActiveSelf();
    }
    return Owner().ActiveSelf();
}

void TransitionFadeScreen::SetScreen(bool on) {
    if (Engine::Canvas* canvas = _parentCanvas.Get()) {
        canvas->SetEnabled(on);
        canvas->Owner().SetActive(on);
    } else {
        Owner().SetActive(on);
    }
}

void TransitionFadeScreen::StopTweens() {
    _effectTween.StopIfAlive();
    if (_loadingTween) {
        _loadingTween->StopIfAlive();
    }
}

// The callback is called without a check, so it must not be empty; Show and Hide wrap an optional
// onComplete for that reason. A null profile gives a tween of duration 0, and a missing animator
// only drops the picture: the tween and its callback are still set up, so the chain goes on.
void TransitionFadeScreen::RunEffect(TransitionProfile* profile, Callback then) {
    if (auto* animator = _transitionAnimator.Get()) {
        // The progress goes back to 0 before the profile changes, as the animator may still hold
        // the end value of the previous effect.
        animator->SetProgress(0);
        animator->SetProfile(profile);
    }
    _effectTween = Tween::Create(profile ? profile->Duration() : 0.0f);
    // Linear easing leaves the shaping of the effect to the profile, and ignoring the timescale
    // lets it run while game time is stopped.
    _effectTween.SetEase(&Easing::Linear)
        .SetIgnoreTimescale(true)
        .AddOnUpdate([this](float progress) {
            if (auto* animator = _transitionAnimator.Get()) {
                animator->SetProgress(progress);
            }
        })
        .AddOnComplete([then = std::move(then)] { then(); });
    _effectTween.Push(UpdateType::Update);
}

// Goes on to the callback either when the loading tween completes or at once, when there is no
// runner or its tween is not alive after the push.
void TransitionFadeScreen::RunLoading(TweenRunnerBase* runner, Callback then) {
    if (runner) {
        TweeningExtentions::ConstructTweenAndPush(*runner, _loadingTween, false);
        if (_loadingTween && _loadingTween->IsAlive()) {
            // The callback is moved only on this path, which returns right after, so the direct
            // call below still finds it intact.
            _loadingTween->AddOnCompleteIfAlive([then = std::move(then)](auto&) { then(); });
            return;
        }
    }
    // Without a loading tween the view is simply there.
    then();
}

void TransitionFadeScreen::Show(Callback onComplete) {
    _effectTween.StopIfAlive();
    if (_loadingTween) {
        // The values are reset before the stop because the reset acts only on a living tween. A
        // hide skips it, so its loading tween takes over from the look the view has at that
        // moment.
        _loadingTween->ResetValuesIfAlive();
        _loadingTween->StopIfAlive();
    }
    SetScreen(true);
    SetObjectActive(_transitionImage.Get(), true);
    SetObjectActive(_parentLoading.Get(), false);
    // The image stays up until the effect has ended and only then gives way to the loading view.
    // The lambda is mutable so that it can move onComplete on, which makes it good for one run.
    RunEffect(_showProfile, [this, onComplete = std::move(onComplete)]() mutable {
        SetObjectActive(_parentLoading.Get(), true);
        SetObjectActive(_transitionImage.Get(), false);
        RunLoading(_enableLoading.Get(), [onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
    });
}

void TransitionFadeScreen::Hide(Callback onComplete) {
    StopTweens();
    RunLoading(_disableLoading.Get(), [this, onComplete = std::move(onComplete)]() mutable {
        SetObjectActive(_parentLoading.Get(), false);
        SetObjectActive(_transitionImage.Get(), true);
        RunEffect(_hideProfile, [this, onComplete = std::move(onComplete)] {
            // The screen goes off before onComplete, so a callback that asks IsScreenOn already
            // gets false.
            SetScreen(false);
            if (onComplete) {
                onComplete();
            }
        });
    });
}

} // namespace Game::Scripts::Runtime::UI
