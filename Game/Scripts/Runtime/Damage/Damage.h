#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime {

class IDamagable;

// One hit, handed to whatever can be hurt.
struct Damage {
    /// Points of health to take, before team multipliers.
    float Amount = 0;
    /// Accepted even while the victim's invulnerability window runs.
    bool BaypassInvulnerabilityDelay = false;
    /// World point of the hit (unit: meters).
    Engine::Vector3 Position{0};
    /// Who deals the hit; its team selects the multiplier. May be null.
    IDamagable* Dealer = nullptr;
    /// Head shots.
    bool IsCritical = false;
    /// The object that carried the hit (a grenade, a drone); filled in by dealers that have one.
    Engine::Ref<Engine::Component> Agent;

    Damage() = default;
    Damage(float amount, bool baypassInvulnerabilityDelay, Engine::Vector3 position, IDamagable* dealer,
           bool isCritical);

    // Each call makes a new value.
    static Damage Default() { return {}; }
    static Damage Zero();
    // Position from the dealer (zero without one).
    static Damage Infinity(IDamagable* damageDealer);
    static Damage Infinity();
    // The agent is not copied.
    static Damage WithPosition(const Damage& damage, Engine::Vector3 position);

    // The agent as a T; true when it is one and still alive.
    template <typename T>
    bool TryGetAgent(T*& agent) const {
        agent = dynamic_cast<T*>(Agent.Get());
        return agent != nullptr;
    }
};

} // namespace Game::Scripts::Runtime
