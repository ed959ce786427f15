/*
 * Builds the ready-made hits. Every factory goes through the five-argument constructor, which
 * leaves Agent empty, so a dealer that has a carrying object assigns it afterwards.
 */
#include "Game/Scripts/Runtime/Damage/Damage.h"

#include <limits>

#include "Game/Scripts/Runtime/Damage/IDamagable.h"

namespace Game::Scripts::Runtime {

Damage::Damage(float amount, bool baypassInvulnerabilityDelay, Engine::Vector3 position, IDamagable* dealer,
               bool isCritical)
    : Amount(amount), BaypassInvulnerabilityDelay(baypassInvulnerabilityDelay), Position(position),
      Dealer(dealer), IsCritical(isCritical) {}

// Bypasses the invulnerability window although it carries no points.
Damage Damage::Zero() {
    return Damage(0, true, Engine::Vector3(0), nullptr, false);
}

Damage Damage::Infinity(IDamagable* damageDealer) {
    const Engine::Vector3 at = damageDealer ? damageDealer->GetDamagablePosition() : Engine::Vector3(0);
    // An infinite amount exceeds any finite health and stays infinite under any positive team
    // multiplier.
    return Damage(std::numeric_limits<float>::infinity(), true, at, damageDealer, false);
}

Damage Damage::Infinity() {
    return Infinity(nullptr);
}

Damage Damage::WithPosition(const Damage& damage, Engine::Vector3 position) {
    return Damage(damage.Amount, damage.BaypassInvulnerabilityDelay, position, damage.Dealer,
                  damage.IsCritical);
}

} // namespace Game::Scripts::Runtime
