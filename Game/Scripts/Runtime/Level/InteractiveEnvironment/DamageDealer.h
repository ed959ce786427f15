#pragma once

#include <limits>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamagableRef.h"

namespace Engine {
class Collider;
class SceneObject;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// Hurts everything that touches it, all at once, every interval of game time. It names itself as the
// dealer of those hits and cannot be hurt.
class DamageDealer : public Engine::Component, public Engine::PhysicsCallbacks, public IDamagable {
public:
    using DamageCallback = Tavrin::Core::Runtime::MulticastEvent<const DamageResult&>;

    /// Raised for every accepted hit of a pass.
    DamageCallback DamagedDealt;

    // Live touching damagables, in the order they first touched.
    std::vector<IDamagable*> CurrentDamagables() const;
    const std::vector<DamageResult>& GetLastDamageResults() const { return m_lastResults; }

    bool Dead() const override { return false; }
    Team* GetTeam() const override { return _team; }
    Engine::Vector3 GetDamagablePosition() const override;
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
    IDamagable* GetDamagable() override { return this; }

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnUpdate() override;

    // Authoring from code (the editor's fields).
    void SetTeam(Team* team) { _team = team; }
    void SetDamageInterval(float seconds) { _damageInterval = seconds; }
    void SetDamage(float damage) { _damage = damage; }
    void SetUseTrigger(bool useTrigger) { _useTrigger = useTrigger; }

    static void Reflect(Engine::TypeBuilder<DamageDealer>& type);

private:
    struct Touch {
        DamagableRef damagable;
        Engine::Vector3 position{0};
    };

    static IDamagable* FindDamagable(const Engine::SceneObject* touching);
    void Enter(const Engine::SceneObject* touching, const Engine::Vector3* contactPoint);
    void Exit(const Engine::SceneObject* touching);
    void DropDestroyed();

    Team* _team = nullptr;
    /// Seconds of game time between passes.
    float _damageInterval = 0.2f;
    float _damage = 100;
    bool _useTrigger = false;

    // A handful of touching characters at most: a list keeps the touch order and allocates only
    // when one more than ever before touches.
    std::vector<Touch> m_touching;
    double m_lastPassTime = std::numeric_limits<float>::lowest();
    std::vector<DamageResult> m_lastResults;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
