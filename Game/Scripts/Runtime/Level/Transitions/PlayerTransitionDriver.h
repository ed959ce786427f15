#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Game/Scripts/Runtime/Level/Transitions/Paths/TransitionPath.h"

namespace Game::Scripts::Runtime::Characters {
class Player;
}

namespace Game::Scripts::Runtime::Level::Transitions {

// How the rotation blended from facing along the path to the end rotation is kept upright.
enum class TransitionRotation {
    // The blend reduced to its turn about the vertical axis (section transitions).
    Heading,
    // The blend from facing along the path flattened to the horizontal plane, kept whole (finish runs).
    FlattenedPath,
};

// How the player is carried along a path.
struct TransitionMotion {
    /// Path units per second.
    float speed = 2;
    /// Speed multiplier over path progress.
    Engine::AnimationCurve speedOverPath = Engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
    /// Blend from facing along the path (0) to the end rotation (1), over path progress.
    Engine::AnimationCurve rotationOverPath{
        {Engine::Keyframe(0, 0), Engine::Keyframe(0.9f, 0), Engine::Keyframe(1, 1)}};
    /// The rotation the player ends with (the end point's).
    Engine::Quaternion endRotation{1, 0, 0, 0};
    TransitionRotation rotation = TransitionRotation::Heading;
};

// The one movement along a transition path: the section transition runs it, and a finish run can too,
// with its own motion.
class PlayerTransitionDriver {
public:
    // Writes the player's targets for time t along the path (the point; the rotation as the motion says),
    // then raises the timed events passed and tells the player the time reached.
    static void SetTargetAt(Characters::Player& player, TransitionPath& path, const TransitionMotion& motion,
                            float t);

    // The whole transition: the player is told it starts, follows the path frame by frame (or is
    // placed at its end at once when immediate), and is told it ended.
    static Engine::Routine Run(Engine::Ref<Characters::Player> player, std::shared_ptr<TransitionPath> path,
                               TransitionMotion motion, bool immediate);
    // The same without telling the player it starts, for callers that do so themselves.
    static Engine::Routine Move(Engine::Ref<Characters::Player> player, std::shared_ptr<TransitionPath> path,
                                TransitionMotion motion, bool immediate);
};

} // namespace Game::Scripts::Runtime::Level::Transitions
