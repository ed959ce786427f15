#pragma once

#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A kinematic trigger that kills whatever damagable enters it, bypassing invulnerability. It has no
// team, and cannot be hurt.
class DeathWall : public Engine::Component, public Engine::PhysicsCallbacks, public IDamagable {
public:
    bool Dead() const override { return false; }
    Team* GetTeam() const override { return nullptr; }
    Engine::Vector3 GetDamagablePosition() const override;
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
    IDamagable* GetDamagable() override { return this; }

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<DeathWall>& type);
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
