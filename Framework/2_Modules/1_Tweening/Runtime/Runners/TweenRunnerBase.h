#pragma once

#include <memory>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/Blackboard.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/UpdateType.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/AutoBehaviour.h"

namespace Tavrin::Tweening::Runtime {

// A scene component that plays authored tweens, filling their module targets from its blackboard,
// and that may start, stop or reset them itself when it is enabled or disabled.
class TweenRunnerBase : public Engine::Component {
public:
    // Listeners called in order with the tween.
    using TweenCallback = Core::Runtime::MulticastEvent<ITween&>;

    UpdateType GetUpdateType() const { return _updateType; }
    void SetUpdateType(UpdateType updateType) { _updateType = updateType; }
    AutoBehaviour OnEnableBehaviour() const { return _onEnable; }
    void SetOnEnableBehaviour(AutoBehaviour behaviour) { _onEnable = behaviour; }
    AutoBehaviour OnDisableBehaviour() const { return _onDisable; }
    void SetOnDisableBehaviour(AutoBehaviour behaviour) { _onDisable = behaviour; }
    AutoBehaviour OnRunBehaviour() const { return _onRun; }
    void SetOnRunBehaviour(AutoBehaviour behaviour) { _onRun = behaviour; }
    Blackboard& GetBlackboard() { return _blackboard; }
    const Blackboard& GetBlackboard() const { return _blackboard; }

    TweenCallback& TweenPlayed() { return _playCallback; }
    TweenCallback& TweenStarted() { return _startCallback; }
    TweenCallback& TweenUpdated() { return _updateCallback; }
    TweenCallback& TweenPauseChanged() { return _pauseChangedCallback; }
    TweenCallback& TweenCompleted() { return _completeCallback; }

    bool IsInitialized() const { return _isInitialized; }

    // Applies the on-run behaviour (by default: build and play a new tween).
    void Run();
    // Stops the current tween without completion callbacks.
    void Stop();
    void SetPause(bool isPaused);
    // The current tween's modules back to progress 0.
    void ResetValues();
    void StopAndReset();
    void ValidateInitialization();

    static bool TryGetAliveTween(TweenRunnerBase& runner, ITween*& tween);
    static ITweenHandle& GetHandle(TweenRunnerBase& runner) { return runner.GetHandle(); }
    // Builds and plays a tween whatever the on-run behaviour says.
    static void ForceRun(TweenRunnerBase& runner) { runner.Run_Internal(); }
    static void ForceInit(TweenRunnerBase& runner) { runner.Init(); }

    // Marks the runner initialised; the kinds build their caches here.
    virtual void Init() { _isInitialized = true; }
    // A new tween of the runner's source, not pushed and without the runner's event lists; an empty
    // handle when the runner has nothing to build from.
    virtual std::unique_ptr<ITweenHandle> ConstructTween() = 0;
    // The handle of the last tween the runner built and pushed.
    virtual ITweenHandle& GetHandle() = 0;

    static void Reflect(Engine::TypeBuilder<TweenRunnerBase>& type);

protected:
    virtual void Run_Internal() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hooks the runner's event lists to a tween's events. The runner may be destroyed while the tween
    // still plays, so the forwarders look it up instead of holding it.
    template <typename TweenKind>
    void ForwardEvents(TweenKind& tween) {
        Engine::Ref<TweenRunnerBase> self(this);
        tween.Started().Subscribe([self](ITween& t) {
            if (TweenRunnerBase* runner = self.Get()) {
                runner->_startCallback.Raise(t);
            }
        });
        tween.Updated().Subscribe([self](ITween& t) {
            if (TweenRunnerBase* runner = self.Get()) {
                runner->_updateCallback.Raise(t);
            }
        });
        tween.PauseChanged().Subscribe([self](ITween& t, bool) {
            if (TweenRunnerBase* runner = self.Get()) {
                runner->_pauseChangedCallback.Raise(t);
            }
        });
    }
    void ForwardCompleted(ITween& tween);
    void RaisePlayed(ITween& tween) { _playCallback.Raise(tween); }

    UpdateType _updateType = UpdateType::Update;
    Blackboard _blackboard;
    AutoBehaviour _onEnable = AutoBehaviour::None;
    AutoBehaviour _onDisable = AutoBehaviour::Stop | AutoBehaviour::Reset;
    AutoBehaviour _onRun = AutoBehaviour::Play;

private:
    void ApplyBehaviour(AutoBehaviour behaviour);

    TweenCallback _playCallback;
    TweenCallback _startCallback;
    TweenCallback _completeCallback;
    TweenCallback _pauseChangedCallback;
    TweenCallback _updateCallback;
    bool _isInitialized = false;
};

} // namespace Tavrin::Tweening::Runtime
