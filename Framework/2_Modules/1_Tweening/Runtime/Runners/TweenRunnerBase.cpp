/*
 * Holds the behaviour shared by the runners: enable, disable and Run each apply a set of flags,
 * and the remaining controls act on whatever GetHandle returns. Derived runners supply the handle
 * and Run_Internal, so this code never needs to know whether a tween or a sequence is playing.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(AutoBehaviour) {
    type.Name("Tavrin.Tweening.Runtime.AutoBehaviour")
        .Module("Tavrin.Tweening.Runtime")
        .Value("None", AutoBehaviour::None)
        .Value("Stop", AutoBehaviour::Stop)
        .Value("Reset", AutoBehaviour::Reset)
        .Value("Play", AutoBehaviour::Play);
}

void TweenRunnerBase::Reflect(Engine::TypeBuilder<TweenRunnerBase>& type) {
    type.Name("Tavrin.Tweening.Runtime.TweenRunnerBase")
        .Module("Tavrin.Tweening.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-100)
        .Field("_updateType", &TweenRunnerBase::_updateType)
        .Field("_blackboard", &TweenRunnerBase::_blackboard)
        .Field("_onEnable", &TweenRunnerBase::_onEnable)
        .Field("_onDisable", &TweenRunnerBase::_onDisable)
        .Field("_onRun", &TweenRunnerBase::_onRun);
}
ENGINE_REFLECT_MEMBER(TweenRunnerBase);

void TweenRunnerBase::OnCreate() {
    Init();
}

void TweenRunnerBase::OnEnable() {
    ApplyBehaviour(_onEnable);
}

void TweenRunnerBase::OnDisable() {
    ApplyBehaviour(_onDisable);
}

void TweenRunnerBase::Run() {
    ApplyBehaviour(_onRun);
}

void TweenRunnerBase::Stop() {
    GetHandle().StopIfAlive(false);
}

void TweenRunnerBase::SetPause(bool isPaused) {
    GetHandle().SetPauseIfAlive(isPaused);
}

void TweenRunnerBase::ResetValues() {
    GetHandle().ResetValuesIfAlive();
}

void TweenRunnerBase::StopAndReset() {
    Stop();
    ResetValues();
}

// Lets a runner be used before OnCreate has run. Init is virtual, so the derived caches are built
// here too.
void TweenRunnerBase::ValidateInitialization() {
    if (!_isInitialized) {
        Init();
    }
}

// The out pointer is set whatever the result, and may be null when the function returns false;
// test the result before using it.
bool TweenRunnerBase::TryGetAliveTween(TweenRunnerBase& runner, ITween*& tween) {
    ITweenHandle& handle = runner.GetHandle();
    tween = handle.Value();
    return handle.IsAlive();
}

// Needs no template, unlike ForwardEvents, because Completed is reached through ITween itself.
void TweenRunnerBase::ForwardCompleted(ITween& tween) {
    Engine::Ref<TweenRunnerBase> self(this);
    tween.Completed().Subscribe([self](ITween& t) {
        if (TweenRunnerBase* runner = self.Get()) {
            runner->_completeCallback.Raise(t);
        }
    });
}

// The order matters: Stop and Reset must act on the old tween before Run_Internal replaces the
// handle. The default on-disable value is 1 | 2 = 3: 3 & 1 and 3 & 2 match their flags, but 3 & 4
// is 0, so it stops and resets without playing.
void TweenRunnerBase::ApplyBehaviour(AutoBehaviour behaviour) {
    ValidateInitialization();
    if (HasFlag(behaviour, AutoBehaviour::Stop)) {
        Stop();
    }
    if (HasFlag(behaviour, AutoBehaviour::Reset)) {
        ResetValues();
    }
    if (HasFlag(behaviour, AutoBehaviour::Play)) {
        Run_Internal();
    }
}

} // namespace Tavrin::Tweening::Runtime
