/*
 * Fires a projectile at a target and draws the matching arc. Shoot and DrawGizmos give
 * ProjectileMath the same start, target and angle, so the preview follows the current settings.
 * The angle is stored in degrees and converted at each call.
 */
#include "Game/Scripts/Runtime/Debug/ProjectilesTestRig.h"

#include <numbers>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Projectiles/ProjectileMath.h"

namespace Game::Scripts::Runtime::Projectiles {

void ProjectilesTestRig::Reflect(Engine::TypeBuilder<ProjectilesTestRig>& type) {
    type.Name("Game.Scripts.Runtime.Projectiles.ProjectilesTestRig")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_target", &ProjectilesTestRig::_target)
        .Field("_projectile", &ProjectilesTestRig::_projectile)
        .Field("_angle", &ProjectilesTestRig::_angle)
        .Field("_gizmosSegments", &ProjectilesTestRig::_gizmosSegments);
}
ENGINE_REFLECT_MEMBER(ProjectilesTestRig);

namespace {
// ProjectileMath is given radians: the default 45 degrees becomes about 0.785.
constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
} // namespace

void ProjectilesTestRig::Shoot() {
    Engine::Transform* target = _target.Get();
    Engine::Rigidbody* projectile = _projectile.Get();
    // Both references must resolve; otherwise nothing moves.
    if (!target || !projectile) {
        return;
    }
    const Engine::Vector3 from = GetTransform().Position();
    const Engine::Vector3 velocity =
        ProjectileMath::GetProjectileVelocity(from, target->Position(), _angle * Deg2Rad);
    // The old motion is cleared before the body is put back at the rig, and the launch velocity
    // comes last, because clearing it later would cancel the shot. The same body can thus be fired
    // repeatedly.
    projectile->SetVelocity(Engine::Vector3{0});
    projectile->SetPosition(from);
    projectile->SetVelocity(velocity);
}

void ProjectilesTestRig::DrawGizmos() const {
    if (Engine::Transform* target = _target.Get()) {
        ProjectileMath::DrawGizmos(GetTransform().Position(), target->Position(), _angle * Deg2Rad,
                                   _gizmosSegments);
    }
}

} // namespace Game::Scripts::Runtime::Projectiles
