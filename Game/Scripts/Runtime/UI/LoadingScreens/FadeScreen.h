#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"

namespace Tavrin::Tweening::Runtime {
class TweenRunnerBase;
}
namespace Tavrin::SceneManagement::Runtime {
class WorldGraphManager;
class SceneHandle;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Runtime::UI {

// A screen that covers level loads: in before the level is unloaded, loaded or reloaded, out once
// it has loaded. Screens with their own timing derive from it.
class FadeScreen : public Engine::Component {
public:
    using Callback = std::function<void()>;
    using WorldGraphManager = Tavrin::SceneManagement::Runtime::WorldGraphManager;
    using SceneHandle = Tavrin::SceneManagement::Runtime::SceneHandle;

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    virtual void Show(Callback onComplete = {});
    virtual void Hide(Callback onComplete = {});

    // Authoring.
    void SetFadeIn(Tavrin::Tweening::Runtime::TweenRunnerBase* runner);
    void SetFadeOut(Tavrin::Tweening::Runtime::TweenRunnerBase* runner);

    static void Reflect(Engine::TypeBuilder<FadeScreen>& type);

protected:
    virtual void Subscribe();
    virtual void Unsubscribe();
    // How its log lines name it.
    virtual const char* LogName() const { return "Fade screen"; }

    // Ends the tween in the handle and jumps the runner's new one to its end.
    static void CompleteAtOnce(Tavrin::Tweening::Runtime::TweenRunnerBase* runner,
                               std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle>& handle);

private:
    void OnBeforeUnload(WorldGraphManager*, SceneHandle*) { Show(); }
    void OnBeforeLoad(WorldGraphManager*, SceneHandle*) { Show(); }
    void OnAfterLoad(WorldGraphManager*, SceneHandle*, Engine::Scene) { Hide(); }
    void OnBeforeReload(WorldGraphManager*, SceneHandle*, Engine::Scene) { Show(); }

    /// Covers the screen.
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _fadeIn;
    /// Uncovers it.
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _fadeOut;
    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> _tween;
};

} // namespace Game::Scripts::Runtime::UI
