/*
 * Drives the engine's time scale from a tween that samples the configured curve, with a list of
 * lockers that can hold time at 0. Start, Stop and Reset control the tween, and the lockers pause
 * and resume it. Both live in one state object of the current runtime, so all callers share a
 * single curve.
 */
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"

namespace Game::Scripts::Runtime::Slowmo {

using Tavrin::Tweening::Runtime::Easing;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::TweenHandle;
using Tavrin::Tweening::Runtime::UpdateType;

ENGINE_REFLECT(SlowmoConfig) {
    type.Name("Game.Scripts.Runtime.Slowmo.SlowmoConfig")
        .Field("duration", &SlowmoConfig::duration)
        .Field("timescaleOverDuration", &SlowmoConfig::timescaleOverDuration);
}

namespace {

struct SlowMotionState : Engine::EngineSystem {
    TweenHandle tween = TweenHandle::Empty();
    // Few lockers are ever held at once: a small list beats a set.
    std::vector<const void*> lockers;
};

SlowMotionState& State() {
    return Engine::Runtime::Current().System<SlowMotionState>();
}

} // namespace

bool SlowMotion::Paused() {
    return !State().lockers.empty();
}

bool SlowMotion::Running() {
    return State().tween.IsAlive();
}

void SlowMotion::Start(const SlowmoConfig& config) {
    // A new tween would write the time scale and so undo the lock.
    if (Paused()) {
        return;
    }
    SlowMotionState& state = State();
    // Two live tweens would both write the time scale, so the old one goes first.
    state.tween.StopIfAlive();
    // The callback outlives this call, so it takes its own copy of the curve.
    Engine::AnimationCurve curve = config.timescaleOverDuration;
    state.tween = Tween::Create(config.duration);
    state.tween.SetEase(&Easing::Linear)
        .SetIgnoreTimescale(true)
        .AddOnUpdate(
            [curve = std::move(curve)](float progress) { Engine::Time::SetScale(curve.Evaluate(progress)); })
        .AddOnComplete([] { Engine::Time::SetScale(1); });
    // The engine owns the tween from here; the kept handle only observes it.
    state.tween.Push(UpdateType::Update);
}

void SlowMotion::Stop() {
    State().tween.StopIfAlive();
}

void SlowMotion::Reset() {
    State().tween.StopIfAlive();
    // While locked the scale stays at 0; the last release sets it to 1.
    if (!Paused()) {
        Engine::Time::SetScale(1);
    }
}

// The pointer serves only as an identity and is never read through.
void SlowMotion::AddTimeLocker(const void* locker) {
    SlowMotionState& state = State();
    if (std::find(state.lockers.begin(), state.lockers.end(), locker) != state.lockers.end()) {
        return;
    }
    state.lockers.push_back(locker);
    // Only the step from none to one acts. With A and B held, releasing A leaves time stopped and
    // releasing B starts it again.
    if (state.lockers.size() == 1) {
        state.tween.SetPauseIfAlive(true);
        Engine::Time::SetScale(0);
    }
}

void SlowMotion::RemoveTimeLocker(const void* locker) {
    SlowMotionState& state = State();
    auto it = std::find(state.lockers.begin(), state.lockers.end(), locker);
    if (it == state.lockers.end()) {
        return;
    }
    state.lockers.erase(it);
    if (state.lockers.empty()) {
        // Without a curve this is the final value; a resumed curve overwrites it with its next
        // update.
        Engine::Time::SetScale(1);
        state.tween.SetPauseIfAlive(false);
    }
}

} // namespace Game::Scripts::Runtime::Slowmo
