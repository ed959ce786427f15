#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Rigidbody;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Projectiles {

// Launches a projectile from the rig's position onto a target at a set angle; for a developer's button.
class ProjectilesTestRig : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<ProjectilesTestRig>& type);

    void SetTarget(Engine::Transform* target) { _target.Reset(target); }
    void SetProjectile(Engine::Rigidbody* projectile) { _projectile.Reset(projectile); }
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { _angle = degrees; }

    void Shoot();
    // The arc the next shot takes, for the editor's scene view.
    void DrawGizmos() const;

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Rigidbody> _projectile;
    /// Degrees, 0.01 to 89.99.
    float _angle = 45;
    /// 2 to 64.
    int _gizmosSegments = 12;
};

} // namespace Game::Scripts::Runtime::Projectiles
