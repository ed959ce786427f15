#pragma once

#include <functional>

#include "Game/Scripts/Runtime/Damage/Damage.h"

namespace Game::Scripts::Runtime {

// The answer to a hit.
struct DamageResult {
    using Callback = std::function<void(const DamageResult&)>;

    /// The hit was accepted.
    bool Successful = false;
    /// A copy of the hit.
    Game::Scripts::Runtime::Damage Damage;
    /// This hit brought health to zero.
    bool CauseOfDeath = false;
    /// Who was hit (null on failure).
    IDamagable* Victum = nullptr;
    /// The amount after team multipliers; on failure the hit's own amount.
    float DealtDamageAmount = 0;

    DamageResult() = default;
    DamageResult(bool successful, const Game::Scripts::Runtime::Damage& damage, bool causeOfDeath,
                 IDamagable* victum)
        : Successful(successful), Damage(damage), CauseOfDeath(causeOfDeath), Victum(victum),
          DealtDamageAmount(damage.Amount) {}

    static DamageResult Success(const Game::Scripts::Runtime::Damage& damage, bool causeOfDeath,
                                IDamagable* victum) {
        return DamageResult(true, damage, causeOfDeath, victum);
    }
    static DamageResult Fail(const Game::Scripts::Runtime::Damage& damage) {
        return DamageResult(false, damage, false, nullptr);
    }

    operator bool() const { return Successful; }
};

} // namespace Game::Scripts::Runtime
