/*
 * Defines what a hit is delivered to: a dealer obtains the damagable from a provider, calls
 * TakeDamage and reads the outcome from the returned result.
 */
#pragma once

#include "Game/Scripts/Runtime/Damage/DamageResult.h"
#include "Game/Scripts/Runtime/Damage/IDamagableProvider.h"

namespace Game::Scripts::Runtime {

class Team;

// Whatever can be hurt.
class IDamagable : public IDamagableProvider {
public:
    virtual bool Dead() const = 0;
    virtual Team* GetTeam() const = 0;
    virtual Engine::Vector3 GetDamagablePosition() const = 0;
    virtual DamageResult TakeDamage(const Damage& damage) = 0;

    IDamagable* GetDamagable() override { return this; }
};

} // namespace Game::Scripts::Runtime
