#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"

namespace Engine {
class Collider;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {
class WeaponItemComponent;
}

namespace Game::Scripts::Runtime::ExtendedCharacters::Weapons {

// Sits on a weapon beside its weapon item component: asked to attack, it throws a pooled grenade
// along a ballistic arc at a fixed launch angle onto its target.
class GrenadeThrower : public Engine::Component {
public:
    using Grenade = Glider::Grenade;

    void SetTarget(Engine::Transform* target) { m_target.Reset(target); }
    Engine::Transform* Target() const { return m_target.Get(); }
    // The grenade leaves in the next frame; it ignores these colliders (its wielder's).
    void OnAttack(std::span<Engine::Collider* const> projectileIgnoreColliders);
    // The grenades thrown that are not back in their pool.
    const std::vector<Engine::Ref<Grenade>>& ThrownGrenades() const { return m_thrown; }

    float DamageAmount() const { return _damage; }
    // Degrees above the horizontal.
    float Angle() const { return _angle; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // Editor drawing of the arc toward a living wielder's target; nothing in the game.
    void DrawGizmos() const;

    static void Reflect(Engine::TypeBuilder<GrenadeThrower>& type);

private:
    void Throw();
    void OnGrenadeReleased(Grenade* grenade);

    float _damage = 35;
    Tavrin::Pooling::Runtime::PoolObjectReference<Grenade> _grenadesPool;
    /// Launch angle in degrees (0.01 to 89.99).
    float _angle = 45;
    /// Segments of the editor's arc drawing (2 to 64).
    int _gizmosSegments = 12;

    Engine::Ref<Engine::Transform> m_target;
    std::vector<Engine::Ref<Grenade>> m_thrown;
    Engine::Ref<WeaponItemComponent> m_weapon;
    bool m_attackRequested = false;
    std::vector<Engine::Ref<Engine::Collider>> m_ignoreColliders;
    // Reused for every throw.
    std::vector<Engine::Collider*> m_ignoreScratch;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Weapons
