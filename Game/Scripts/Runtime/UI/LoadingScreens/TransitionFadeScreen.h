#pragma once

#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Game/Scripts/Runtime/UI/LoadingScreens/FadeScreen.h"

namespace Engine {
class Canvas;
class SceneObject;
} // namespace Engine
namespace Sdk::ScreenTransitions {
class TransitionAnimator;
class TransitionProfile;
} // namespace Sdk::ScreenTransitions

namespace Game::Scripts::Runtime::UI {

// A full-screen transition effect followed by a loading view. Its owner says when to show and hide
// it, so it does not follow the level events itself.
class TransitionFadeScreen : public FadeScreen {
public:
    void OnCreate() override;
    void OnDestroy() override;

    // Effect, then the loading view; onComplete once the view is in.
    void Show(Callback onComplete = {}) override;
    // The loading view out, then the effect; onComplete once the screen is off.
    void Hide(Callback onComplete = {}) override;

    // The screen is switched on (from a show until a hide has ended).
    bool IsScreenOn() const;

    // Authoring.
    struct Setup {
        Engine::Canvas* parentCanvas = nullptr;
        Sdk::ScreenTransitions::TransitionAnimator* transitionAnimator = nullptr;
        Sdk::ScreenTransitions::TransitionProfile* showProfile = nullptr;
        Sdk::ScreenTransitions::TransitionProfile* hideProfile = nullptr;
        Engine::SceneObject* transitionImage = nullptr;
        Engine::SceneObject* parentLoading = nullptr;
        Tavrin::Tweening::Runtime::TweenRunnerBase* enableLoading = nullptr;
        Tavrin::Tweening::Runtime::TweenRunnerBase* disableLoading = nullptr;
    };
    void Configure(const Setup& setup);

    static void Reflect(Engine::TypeBuilder<TransitionFadeScreen>& type);

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}

private:
    void StopTweens();
    void SetScreen(bool on);
    void RunEffect(Sdk::ScreenTransitions::TransitionProfile* profile, Callback then);
    void RunLoading(Tavrin::Tweening::Runtime::TweenRunnerBase* runner, Callback then);

    Engine::Ref<Engine::Canvas> _parentCanvas;
    /// The effect package's animator.
    Engine::Ref<Sdk::ScreenTransitions::TransitionAnimator> _transitionAnimator;
    Sdk::ScreenTransitions::TransitionProfile* _showProfile = nullptr;
    Sdk::ScreenTransitions::TransitionProfile* _hideProfile = nullptr;
    Engine::Ref<Engine::SceneObject> _transitionImage;
    Engine::Ref<Engine::SceneObject> _parentLoading;
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _enableLoading;
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _disableLoading;

    Tavrin::Tweening::Runtime::TweenHandle _effectTween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> _loadingTween;
};

} // namespace Game::Scripts::Runtime::UI
