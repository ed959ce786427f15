#pragma once

#include "Game/Scripts/Runtime/Damage/IDamagable.h"

namespace Game::Scripts::Runtime {

// The dealer of damage that comes from nobody in particular (broken bones): team Team::Default, and
// it cannot be hurt itself.
class DefaultDamageDealer final : public IDamagable {
public:
    static DefaultDamageDealer& Instance();

    bool Dead() const override { return false; }
    Team* GetTeam() const override;
    Engine::Vector3 GetDamagablePosition() const override { return Engine::Vector3(0); }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
    IDamagable* GetDamagable() override { return this; }
};

} // namespace Game::Scripts::Runtime
