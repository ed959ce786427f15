/*
 * Runs the level's finish: OnCreate checks once whether the path builder can carry the player, the
 * level start freezes the enable switch, and Transition moves the player along the built path.
 * Transition awaits the pattern's opening staging, then the movement, then the closing staging.
 * ValidBehaviour combines the check with the switch, while Transition itself looks only at the
 * check, so a caller has to ask ValidBehaviour first if the switch is to count.
 */
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviorPattern.h"
#include "Game/Scripts/Runtime/Level/Transitions/PlayerTransitionDriver.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

namespace Game::Scripts::Runtime::Level::Finish {

using Transitions::PlayerTransitionDriver;
using Transitions::SectionTransition;
using Transitions::TransitionMotion;
using Transitions::TransitionPath;
using Transitions::TransitionRotation;

void FinishBehaviour::Reflect(Engine::TypeBuilder<FinishBehaviour>& type) {
    type.Name("Game.Scripts.Runtime.Level.Finish.FinishBehaviour")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_isEnable", &FinishBehaviour::_isEnable)
        .Field("_pattern", &FinishBehaviour::_pattern)
        .Field("_gameEvents", &FinishBehaviour::_gameEvents)
        .Field("_transition", &FinishBehaviour::_transition)
        .Field("_rotationOverPath", &FinishBehaviour::_rotationOverPath)
        .Field("_speedOverPath", &FinishBehaviour::_speedOverPath);
}
ENGINE_REFLECT_MEMBER(FinishBehaviour);

// By default the blend keys are 0 at the start and at 0.9, then 1 at the end, so the turn to the
// end rotation falls in the last tenth of the path. The speed curve has 1 at both ends, which
// leaves the builder's speed unscaled.
FinishBehaviour::FinishBehaviour()
    : _rotationOverPath({Engine::Keyframe(0, 0), Engine::Keyframe(0.9f, 0), Engine::Keyframe(1, 1)}),
      _speedOverPath(Engine::AnimationCurve::EaseInOut(0, 1, 1, 1)) {}

FinishBehaviour::~FinishBehaviour() = default;

// False until OnCreate has run the check. The frozen value wins once it exists: a switch on at
// level start and turned off later still counts as on.
bool FinishBehaviour::ValidBehaviour() const {
    return m_carriesThePlayer && m_validOnStart.value_or(_isEnable.Value());
}

void FinishBehaviour::OnCreate() {
    m_carriesThePlayer = CheckCarriesThePlayer();
    // A constant switch has no changes to hear (and throws when asked for them).
    if (_isEnable.InPropertyMode()) {
        _isEnable.ValueChanged().Subscribe<&FinishBehaviour::OnIsEnableChanged>(this);
        m_enableSubscribed = true;
    }
    // Heard even while switched off: a finish left off at the start must stay off for the level.
    try {
        _gameEvents.LevelStarted().Invoked().Subscribe<&FinishBehaviour::OnLevelStarted>(this);
        // Set after subscribing, so a throw leaves it false and OnDestroy does not try to undo a
        // subscription that was never made.
        m_levelStartSubscribed = true;
    } catch (const Engine::NullReferenceError&) {
        Engine::Log::Warning(fmt::format(
            "{0}: the finish has no game events; its switch is read when it runs", Owner().Name()));
    }
}

void FinishBehaviour::OnDestroy() {
    // The models outlive the level; a model already gone holds nothing of ours.
    try {
        if (m_enableSubscribed) {
            _isEnable.ValueChanged().Unsubscribe<&FinishBehaviour::OnIsEnableChanged>(this);
        }
        if (m_levelStartSubscribed) {
            _gameEvents.LevelStarted().Invoked().Unsubscribe<&FinishBehaviour::OnLevelStarted>(this);
        }
    } catch (const Engine::NullReferenceError&) {
    }
}

// Once the start value is frozen, a change can no longer alter ValidBehaviour, so listeners are
// not told.
void FinishBehaviour::OnIsEnableChanged(bool /*previous*/, bool /*value*/) {
    if (!m_validOnStart) {
        onEnableChenged.Raise();
    }
}

// Only the first level start is recorded; a repeated event keeps the earlier value.
void FinishBehaviour::OnLevelStarted() {
    if (!m_validOnStart) {
        m_validOnStart = _isEnable.Value();
    }
}

bool FinishBehaviour::CheckCarriesThePlayer() const {
    if (!_transition) {
        Engine::Log::Error(
            fmt::format("{0}: the finish has no path builder; the level ends without it", Owner().Name()));
        return false;
    }
    if (!_transition->Valid()) {
        Engine::Log::Error(
            fmt::format("{0}: the finish's path builder is missing its points; the level ends without it",
                        Owner().Name()));
        return false;
    }
    // Written as a negation so that a NaN speed is rejected along with zero and negative ones.
    if (!(_transition->Speed() > 0)) {
        Engine::Log::Error(
            fmt::format("{0}: the finish never arrives: its speed is {1}; the level ends without it",
                        Owner().Name(), _transition->Speed()));
        return false;
    }
    if (!_transition->CarriesThePlayer(GetTransform())) {
        Engine::Log::Error(
            fmt::format("{0}: the finish cannot carry the player: its path has no jump start and "
                        "jump ending events; the level ends without it",
                        Owner().Name()));
        return false;
    }
    return true;
}

// Throws without a builder. Transition cannot hit that, because the check in OnCreate has already
// failed for a missing one.
std::shared_ptr<TransitionPath>
FinishBehaviour::CreatePathFromTransition(const Engine::Transform& target) const {
    if (!_transition) {
        throw Engine::InvalidOperationError(
            fmt::format("{0}: the finish has no path builder", Owner().Name()));
    }
    return SectionTransition::CreatePath(GetTransform(), *_transition, target);
}

Engine::Routine FinishBehaviour::Transition(Engine::Ref<Characters::Player> player, bool immediate) {
    // Everything up to the first wait runs at once; afterwards this component may be gone.
    Engine::Ref<FinishBehaviour> self(this);
    if (!player) {
        co_return;
    }
    if (!m_carriesThePlayer) {
        Engine::Log::Error(
            fmt::format("{0}: the finish cannot carry the player and is skipped", Owner().Name()));
        co_return;
    }
    // The path starts from the player's pose at the time of the call, before any staging. This
    // coroutine owns it until the movement is over, which matters to a pattern that keeps only a
    // weak reference.
    std::shared_ptr<TransitionPath> path = CreatePathFromTransition(player->GetTransform());
    TransitionMotion motion;
    motion.speed = _transition->Speed();
    motion.speedOverPath = _speedOverPath;
    motion.rotationOverPath = _rotationOverPath;
    const Engine::Transform* end = _transition->EndPoint();
    // Without an end point the player finishes with the rotation it has now.
    motion.endRotation = end ? end->Rotation() : player->GetTransform().Rotation();
    motion.rotation = TransitionRotation::FlattenedPath;

    Engine::Ref<FinishBehaviorPattern> pattern(_pattern.Get());
    if (pattern) {
        co_await Engine::Wait::RoutineEnd(pattern->StartRoutine(pattern->BeforeMovement(path)));
    }
    // The staging can take seconds, during which this component or the player may be destroyed. A
    // lost pattern does not stop the run, since the player can move without it.
    if (!self || !player) {
        co_return;
    }
    player->OnTransitionStarted(*path);
    co_await PlayerTransitionDriver::Move(player, path, std::move(motion), immediate);
    // The player is not checked here: the closing staging runs even if the player is gone.
    if (self && pattern) {
        co_await Engine::Wait::RoutineEnd(pattern->StartRoutine(pattern->AfterMovement()));
    }
}

} // namespace Game::Scripts::Runtime::Level::Finish
