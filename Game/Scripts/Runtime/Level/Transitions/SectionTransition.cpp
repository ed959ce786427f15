/*
 * Moves the player along the path to a connected section. Transition starts Run, which has the
 * transition object fill in points and events, samples them into a TransitionPath, gathers speed,
 * curves and end rotation into a TransitionMotion, and awaits PlayerTransitionDriver::Move.
 * onChangedActiveState is raised with true before the move and false after it. At start the
 * component logs setups that could not bring the player across, but changes nothing.
 */
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Curves/BezierPath.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/Transitions/TwoPointTransition.h"

namespace Game::Scripts::Runtime::Level::Transitions {

namespace {
/// Sampling of transition paths: degrees of heading change between vertices, and their spacing.
constexpr float PathMaxAngleError = 0.3f;
constexpr float PathMinVertexSpacing = 0;
} // namespace

void SectionTransition::Reflect(Engine::TypeBuilder<SectionTransition>& type) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.SectionTransition")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_transition", &SectionTransition::_transition)
        .Field("_rotationOverPath", &SectionTransition::_rotationOverPath)
        .Field("_speedOverPath", &SectionTransition::_speedOverPath)
        .Field("_connectedSection", &SectionTransition::_connectedSection);
}
ENGINE_REFLECT_MEMBER(SectionTransition);

// The defaults keep the player facing along the path for the first 0.9 of it, then turn to the end
// rotation over the last tenth; the speed multiplier is 1 at both ends.
SectionTransition::SectionTransition()
    : _transition(std::make_unique<TwoPointTransition>()),
      _rotationOverPath({Engine::Keyframe(0, 0), Engine::Keyframe(0.9f, 0), Engine::Keyframe(1, 1)}),
      _speedOverPath(Engine::AnimationCurve::EaseInOut(0, 1, 1, 1)) {}

SectionTransition::~SectionTransition() = default;

// An inactive connected section makes the transition invalid too, so the answer can change as
// sections are switched on and off.
bool SectionTransition::Valid() const {
    const LevelSection* connected = _connectedSection.Get();
    return _transition && _transition->Valid() && connected && connected->Owner().ActiveInHierarchy();
}

Engine::Bounds SectionTransition::Bounds() const {
    return _transition ? _transition->Bounds()
                       : Engine::Bounds{GetTransform().Position(), Engine::Vector3{0}};
}

void SectionTransition::OverrideConnectedSection(LevelSection* section) {
    _connectedSection.Reset(section);
}

// Takes ownership and destroys the former builder. After a null, Valid returns false and
// CreatePathFromTransition throws.
void SectionTransition::OverrideTransition(std::unique_ptr<TransitionImplBase> transition) {
    _transition = std::move(transition);
}

Engine::VertexPath SectionTransition::CreatePath(const std::vector<Engine::Vector3>& points) const {
    return CreatePath(GetTransform(), points);
}

Engine::VertexPath SectionTransition::CreatePath(const Engine::Transform& space,
                                                 const std::vector<Engine::Vector3>& points) {
    std::vector<Engine::Vector3> local;
    local.reserve(points.size());
    for (const Engine::Vector3& p : points) {
        // The curve is built in the local space of the given transform, so world points are
        // converted first; the same transform then goes to ToVertexPath with the local curve.
        local.push_back(space.InverseTransformPoint(p));
    }
    return Engine::BezierPath(std::move(local)).ToVertexPath(space, PathMaxAngleError, PathMinVertexSpacing);
}

std::shared_ptr<TransitionPath>
SectionTransition::CreatePathFromTransition(const Engine::Transform& target) const {
    if (!_transition) {
        throw Engine::InvalidOperationError(
            fmt::format("{0}: the section transition has no path builder", Owner().Name()));
    }
    return CreatePath(GetTransform(), *_transition, target);
}

std::shared_ptr<TransitionPath> SectionTransition::CreatePath(const Engine::Transform& space,
                                                              const TransitionImplBase& builder,
                                                              const Engine::Transform& target) {
    std::vector<Engine::Vector3> points;
    std::vector<PositionEventDefinition> events;
    // Events are still positions here; the TransitionPath constructor turns them into times, which
    // needs the finished vertex path.
    builder.FillPathData(target, points, events);
    return std::make_shared<TransitionPath>(CreatePath(space, points), events);
}

void SectionTransition::OnStart() {
    CheckCarriesThePlayer();
}

void SectionTransition::CheckCarriesThePlayer() const {
    const LevelSection* connected = _connectedSection.Get();
    // An unset or unconnected transition is not reported. Unlike Valid, this ignores whether the
    // connected section is active, so one that is switched on later is covered as well.
    if (!_transition || !_transition->Valid() || !connected) {
        return;
    }
    // A speed of 0 leaves the driver's distance at 0, so its frame loop would never end. An
    // immediate move does not use the speed.
    if (_transition->Speed() <= 0) {
        Engine::Log::Error(fmt::format("{0}: the transition to {1} never arrives: its speed is {2}",
                                       Owner().Name(), connected->Owner().Name(), _transition->Speed()));
    }
    if (!_transition->CarriesThePlayer(GetTransform())) {
        Engine::Log::Error(fmt::format("{0}: the transition to {1} cannot carry the player: its path has no "
                                       "jump start and jump ending events",
                                       Owner().Name(), connected->Owner().Name()));
    }
}

Engine::Routine SectionTransition::Transition(Characters::Player& player, bool immediate) {
    // Handed on as weak references: the routine starts later, and either may be gone by then.
    return Run(Engine::Ref<SectionTransition>(this), Engine::Ref<Characters::Player>(&player), immediate);
}

Engine::Routine SectionTransition::Run(Engine::Ref<SectionTransition> self,
                                       Engine::Ref<Characters::Player> player, bool immediate) {
    SectionTransition* transition = self.Get();
    Characters::Player* target = player.Get();
    if (!transition || !target) {
        co_return;
    }
    // The path is built from the player's transform at the time the routine runs, not when
    // Transition was called.
    std::shared_ptr<TransitionPath> path = transition->CreatePathFromTransition(target->GetTransform());
    TransitionMotion motion;
    motion.speed = transition->_transition->Speed();
    motion.speedOverPath = transition->_speedOverPath;
    motion.rotationOverPath = transition->_rotationOverPath;
    const Engine::Transform* end = transition->_transition->EndPoint();
    // Without an end point the player ends with the rotation it had at the start.
    motion.endRotation = end ? end->Rotation() : target->GetTransform().Rotation();
    motion.rotation = TransitionRotation::Heading;
    // The start is announced here, so Move is awaited rather than Run, which would announce it a
    // second time. The player hears of the path before the onChangedActiveState listeners are
    // called.
    target->OnTransitionStarted(*path);
    transition->onChangedActiveState.Raise(true);
    co_await PlayerTransitionDriver::Move(player, path, std::move(motion), immediate);
    // The component may be destroyed during the move, and then no false is raised.
    if (SectionTransition* alive = self.Get()) {
        alive->onChangedActiveState.Raise(false);
    }
}

} // namespace Game::Scripts::Runtime::Level::Transitions
