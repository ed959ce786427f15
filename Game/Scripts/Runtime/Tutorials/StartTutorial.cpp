/*
 * Runs a two-stage hint: the level start shows stage 1 and eases game time to a stop, the first
 * shot shows stage 2 and lets time run, and the second shot finishes. The stop has two phases, a
 * slow-motion curve and then the time lock that replaces it. m_slowDown is set only during the
 * first phase, which tells the cancelling code whether there is slow motion to undo.
 */
#include "Game/Scripts/Runtime/Tutorials/StartTutorial.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"

namespace Game::Scripts::Runtime::Tutorials {

void StartTutorial::Reflect(Engine::TypeBuilder<StartTutorial>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.StartTutorial")
        .Module("Game.Scripts.Runtime")
        .Base<ShotTutorial>()
        .Field("_stage1", &StartTutorial::_stage1)
        .Field("_stage2", &StartTutorial::_stage2)
        .Field("_levelNumber", &StartTutorial::_levelNumber)
        .Field("_activeUponLevel", &StartTutorial::_activeUponLevel)
        .Field("_timeStopTweenData", &StartTutorial::_timeStopTweenData);
}
ENGINE_REFLECT_MEMBER(StartTutorial);

void StartTutorial::SetStages(Engine::SceneObject* stage1, Engine::SceneObject* stage2) {
    _stage1.Reset(stage1);
    _stage2.Reset(stage2);
}

void StartTutorial::OnActivation() {
    // With the default limit of 3, the hint runs on level numbers up to 3, and level 4 only closes
    // the menu.
    if (IsActiveAndEnabled() && !m_active && ShowsOn(_activeUponLevel, _levelNumber.Value())) {
        m_active = true;
        ShowStage(Stages(), 1);
        SlowDown();
        return;
    }
    CloseMenu();
}

void StartTutorial::OnShot() {
    if (m_stage == 1) {
        ShowStage(Stages(), 2);
        // A shot during the easing is handled by the cancel, and one after it by the unlock, so
        // both are called.
        CancelSlowDown();
        Unlock();
        return;
    }
    CancelSlowDown();
    Finish(Stages());
}

void StartTutorial::SlowDown() {
    CancelSlowDown();
    const float duration = _timeStopTweenData.duration;
    // With no time to ease over, the game stops at once.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        Lock();
        return;
    }
    // The ease sampled into the slow-motion curve: from the scale now to 0.
    constexpr int kSamples = 16;
    const float from = Engine::Time::Scale();
    const auto ease = _timeStopTweenData.ease.func();
    std::vector<Engine::Keyframe> keys;
    keys.reserve(kSamples + 1);
    // The bound is inclusive, giving 17 keys, so the curve has a key at both 0 and 1.
    for (int i = 0; i <= kSamples; ++i) {
        const float p = static_cast<float>(i) / kSamples;
        // From scale 1 with a linear ease, sample 4 has p = 0.25 and a scale of 0.75. The max
        // keeps an ease that overshoots 1 from giving a negative scale.
        keys.emplace_back(p, std::max(0.0f, from * (1 - ease(p))));
    }
    Game::Scripts::Runtime::Slowmo::SlowmoConfig config;
    config.duration = duration;
    config.timescaleOverDuration = Engine::AnimationCurve(std::move(keys));
    Slowmo::SlowMotion::Start(config);
    m_slowDown = StartRoutine(LockAfter(duration));
}

void StartTutorial::CancelSlowDown() {
    // Without this check, a call with no easing pending would still reset the slow motion.
    if (m_slowDown.IsNone()) {
        return;
    }
    StopRoutine(m_slowDown);
    m_slowDown = {};
    Slowmo::SlowMotion::Reset();
}

Engine::Routine StartTutorial::LockAfter(float seconds) {
    // The wait is in real time because game time is slowing towards 0 and would stretch it.
    co_await Engine::Wait::RealSeconds(seconds);
    // Cleared before locking, so a later shot only unlocks and does not reset slow motion.
    m_slowDown = {};
    Lock();
}

} // namespace Game::Scripts::Runtime::Tutorials
