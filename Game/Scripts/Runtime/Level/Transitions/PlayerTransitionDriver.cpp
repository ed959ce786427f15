/*
 * Carries a player along a TransitionPath by writing its target position and rotation. Run
 * announces the start and hands over to Move, which steps a distance along the path and passes the
 * resulting time to SetTargetAt. The weak player reference is tested again before use after a
 * wait, because the player may be destroyed while the routine is suspended.
 */
#include "Game/Scripts/Runtime/Level/Transitions/PlayerTransitionDriver.h"

#include "Engine/Core/Time.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"

namespace Game::Scripts::Runtime::Level::Transitions {

namespace {
// The rotation about the vertical axis only.
Engine::Quaternion Heading(const Engine::Quaternion& rotation) {
    Engine::Vector3 forward = rotation * Engine::Vectors::Forward;
    forward.y = 0;
    // A forward that points straight up or down flattens to zero length, which cannot be
    // normalised, so identity stands in.
    return glm::length(forward) > 1e-5f ? Engine::LookRotation(glm::normalize(forward))
                                        : Engine::IdentityRotation();
}
} // namespace

void PlayerTransitionDriver::SetTargetAt(Characters::Player& player, TransitionPath& path,
                                         const TransitionMotion& motion, float t) {
    const Engine::VertexPath& vertices = path.Path();
    player.TargetPosition = vertices.GetPointAtTime(t);
    Engine::Vector3 direction = vertices.GetDirection(t);
    if (motion.rotation == TransitionRotation::FlattenedPath) {
        direction.y = 0;
    }
    const Engine::Quaternion blended = Tavrin::Tweening::Runtime::ModuleMath::SlerpUnclamped(
        Engine::LookRotation(direction), motion.endRotation, motion.rotationOverPath.Evaluate(t));
    player.TargetRotation = motion.rotation == TransitionRotation::Heading ? Heading(blended) : blended;
    // The targets are written first, so listeners of the passed events find them already set for
    // this t.
    path.UpdateEvents(t);
    player.OnTransitionUpdate(t);
}

Engine::Routine PlayerTransitionDriver::Run(Engine::Ref<Characters::Player> player,
                                            std::shared_ptr<TransitionPath> path, TransitionMotion motion,
                                            bool immediate) {
    if (Characters::Player* p = player.Get()) {
        p->OnTransitionStarted(*path);
        co_await Move(player, path, std::move(motion), immediate);
    }
}

Engine::Routine PlayerTransitionDriver::Move(Engine::Ref<Characters::Player> player,
                                             std::shared_ptr<TransitionPath> path, TransitionMotion motion,
                                             bool immediate) {
    if (!player) {
        co_return;
    }
    if (immediate) {
        SetTargetAt(*player, *path, motion, 1);
        // Heading mode strips tilt and the blend curve need not end at 1, so the exact end
        // rotation is set here.
        player->TargetRotation = motion.endRotation;
        player->UpdateTranslation();
        player->EndJump();
        co_await Engine::Wait::NextFrame();
        co_await Engine::Wait::PhysicsStep();
        co_await Engine::Wait::NextFrame();
        if (player) {
            player->OnTransitionEnded();
        }
        co_return;
    }
    const float length = path->Path().Length();
    float distance = 0;
    while (distance <= length) {
        if (!player) {
            co_return;
        }
        const float t = length > 0 ? glm::clamp(distance / length, 0.0f, 1.0f) : 0.0f;
        // The step counts for the next frame, so the first frame uses t = 0. With length 10, speed
        // 2, multiplier 1 and 0.5 s frames, distance goes 0, 1, 2 and t goes 0, 0.1, 0.2.
        distance += motion.speedOverPath.Evaluate(t) * motion.speed * Engine::Time::Delta();
        SetTargetAt(*player, *path, motion, t);
        co_await Engine::Wait::NextFrame();
    }
    if (!player) {
        co_return;
    }
    // The loop stops once distance exceeds length, often without a step at t = 1; this call
    // reaches the end and raises the events left there.
    SetTargetAt(*player, *path, motion, 1);
    player->TargetRotation = motion.endRotation;
    player->OnTransitionEnded();
}

} // namespace Game::Scripts::Runtime::Level::Transitions
