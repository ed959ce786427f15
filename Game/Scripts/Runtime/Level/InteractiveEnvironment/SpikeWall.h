#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamagableRef.h"

namespace Engine {
class Rigidbody;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

class DamageDealer;

// Spikes that keep whatever their dealer hurt: every body of each victim is pushed toward the wall's
// plane for good, also after the victim died or left the wall.
class SpikeWall : public Engine::Component {
public:
    // Live victims, in the order they were first hit.
    std::vector<IDamagable*> Victims() const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    // Authoring from code (the editor's fields).
    void SetDamageDealer(DamageDealer* dealer) { _damageDealer.Reset(dealer); }
    void SetNormalPlane(Engine::Transform* plane) { _normalPlane.Reset(plane); }
    void SetAttractForce(float force) { _attractForce = force; }
    void SetForceMode(Engine::ForceMode mode) { _forceMode = mode; }

    static void Reflect(Engine::TypeBuilder<SpikeWall>& type);

private:
    void OnDamagedDealt(const DamageResult& result);

    Engine::Ref<DamageDealer> _damageDealer;
    /// Its forward is the wall's normal, its position a point of the plane.
    Engine::Ref<Engine::Transform> _normalPlane;
    float _attractForce = 100;
    Engine::ForceMode _forceMode = Engine::ForceMode::Force;

    std::vector<DamagableRef> m_victims;
    std::vector<Engine::Rigidbody*> m_bodies;
    Engine::Ref<DamageDealer> m_subscribed;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
