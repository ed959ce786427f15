/*
 * Switches a full-screen cover on and off around level loads, with no visible fade in this base:
 * both directions jump their tween straight to its end. Enabling the component subscribes it to
 * the level events, whose handlers call Show or Hide. Both go through CompleteAtOnce and share one
 * tween handle, so the later call ends what the earlier one left in it. Derived screens override
 * the subscriptions or Show and Hide themselves.
 */
#include "Game/Scripts/Runtime/UI/LoadingScreens/FadeScreen.h"

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::Tweening::Runtime::ITweenHandle;
using Tavrin::Tweening::Runtime::TweeningExtentions;
using Tavrin::Tweening::Runtime::TweenRunnerBase;

void FadeScreen::Reflect(Engine::TypeBuilder<FadeScreen>& type) {
    type.Name("Game.Scripts.Runtime.UI.FadeScreen")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_fadeIn", &FadeScreen::_fadeIn)
        .Field("_fadeOut", &FadeScreen::_fadeOut);
}
ENGINE_REFLECT_MEMBER(FadeScreen);

void FadeScreen::SetFadeIn(TweenRunnerBase* runner) {
    _fadeIn.Reset(runner);
}

void FadeScreen::SetFadeOut(TweenRunnerBase* runner) {
    _fadeOut.Reset(runner);
}

// Has to stay the mirror of Unsubscribe: a handler added to only one of them would outlive the
// disable or be removed without having been added.
void FadeScreen::Subscribe() {
    WorldGraphManager::Level().BeforeUnload.Subscribe<&FadeScreen::OnBeforeUnload>(this);
    WorldGraphManager::Level().BeforeLoad.Subscribe<&FadeScreen::OnBeforeLoad>(this);
    WorldGraphManager::Level().AfterLoad.Subscribe<&FadeScreen::OnAfterLoad>(this);
    WorldGraphManager::BeforeLevelReload().Subscribe<&FadeScreen::OnBeforeReload>(this);
}

void FadeScreen::Unsubscribe() {
    WorldGraphManager::Level().BeforeUnload.Unsubscribe<&FadeScreen::OnBeforeUnload>(this);
    WorldGraphManager::Level().BeforeLoad.Unsubscribe<&FadeScreen::OnBeforeLoad>(this);
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&FadeScreen::OnAfterLoad>(this);
    WorldGraphManager::BeforeLevelReload().Unsubscribe<&FadeScreen::OnBeforeReload>(this);
}

// The handle is taken by reference because the runner puts its new tween into it. With no runner
// nothing new is built.
void FadeScreen::CompleteAtOnce(TweenRunnerBase* runner, std::unique_ptr<ITweenHandle>& handle) {
    if (!runner) {
        // An unset runner leaves the screen as it is rather than ending the load it covers.
        if (handle) {
            handle->StopIfAlive();
        }
        return;
    }
    TweeningExtentions::ConstructTweenAndComplete(*runner, handle, false);
}

// onComplete runs before Show returns, also when no fade-in runner is set, so a caller must not
// count on a later frame.
void FadeScreen::Show(Callback onComplete) {
    Engine::Log::InfoF("{0}: shown", LogName());
    CompleteAtOnce(_fadeIn.Get(), _tween);
    if (onComplete) {
        onComplete();
    }
}

void FadeScreen::Hide(Callback onComplete) {
    Engine::Log::InfoF("{0}: hidden", LogName());
    CompleteAtOnce(_fadeOut.Get(), _tween);
    if (onComplete) {
        onComplete();
    }
}

} // namespace Game::Scripts::Runtime::UI
